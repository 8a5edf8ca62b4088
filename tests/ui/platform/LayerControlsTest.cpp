// The controls' behaviour through the layer, on every backend.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/LayerDialogs.h"
#include "tests/support/LayerUser.h"
#include "ui/platform/ButtonLabel.h"
#include "ui/platform/Dialog.h"
#include "ui/platform/RichEditInput.h"

namespace {
using K = ControlKind;
namespace S = ControlStyle;

// Exercises drop lists, radio buttons, edits, progress bars, push buttons and rich edits through
// the common Dialog interface. The dialog tests follow one path: build a Dialog from the shared
// template, register handlers, call Create, then fetch the controls by id and act on them. Calls
// made by the program and actions made through layer_user are kept apart, because several tests
// count notifications and expect them for the user's actions only. The label test needs no dialog
// and calls the line-breaking function directly.
TEST(LayerControlsTest, DropListSelectsWithoutNotifyingAndNotifiesOnUserChoice) {
  Dialog dlg(ControlsTemplate());
  int notified = 0;
  dlg.OnSelChange(20, [&] { ++notified; });
  ASSERT_TRUE(dlg.Create(nullptr));
  ComboBox* combo = dlg.ComboItem(20);
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(dlg.ComboItem(21), nullptr) << "a radio button is no combo box";
  EXPECT_EQ(combo->GetCurSel(), ComboBox::kNone);
  EXPECT_EQ(combo->AddString("PIC16F84"), 0);
  EXPECT_EQ(combo->AddString("PIC16F628"), 1);
  EXPECT_EQ(combo->AddString("PIC16F877A"), 2);
  EXPECT_EQ(combo->GetCurSel(), ComboBox::kNone) << "adding selects nothing";
  EXPECT_TRUE(combo->SetCurSel(1));
  EXPECT_FALSE(combo->SetCurSel(3));
  EXPECT_EQ(combo->GetCurSel(), ComboBox::kNone) << "outside the list clears the selection";
  EXPECT_FALSE(combo->SetCurSel(-2));
  EXPECT_TRUE(combo->SetCurSel(1));
  combo->SetText("PIC16F84");
  EXPECT_EQ(combo->GetCurSel(), 0);
  EXPECT_EQ(combo->Text(), "PIC16F84");
  combo->SetText("pic16f84");
  EXPECT_EQ(combo->GetCurSel(), ComboBox::kNone) << "only the item that reads so";
  combo->SetCurSel(1);
  EXPECT_EQ(notified, 0);
  layer_user::StepDownList(dlg, 20);
  EXPECT_EQ(combo->GetCurSel(), 2);
  EXPECT_EQ(notified, 1);
  EXPECT_EQ(combo->ItemText(2), "PIC16F877A");
  EXPECT_EQ(combo->ItemText(3), "");
  combo->ResetContent();
  EXPECT_EQ(combo->GetCount(), 0);
  EXPECT_EQ(combo->GetCurSel(), ComboBox::kNone);
}

TEST(LayerControlsTest, SortedDropListInsertsInOrder) {
  Dialog dlg(ControlsTemplate());
  ASSERT_TRUE(dlg.Create(nullptr));
  ComboBox* combo = dlg.ComboItem(28);
  // The item that sorts last goes in first, so both later ones have to be placed before it: COM1
  // at 0, then LPT1 between them at 1, which leaves LPT2 at 2.
  combo->AddString("LPT2");
  EXPECT_EQ(combo->AddString("COM1"), 0);
  EXPECT_EQ(combo->AddString("LPT1"), 1);
  EXPECT_EQ(combo->ItemText(2), "LPT2");
}

TEST(LayerControlsTest, RadioButtonsAreExclusiveWithinTheirGroupOnly) {
  Dialog dlg(ControlsTemplate());
  std::vector<int> clicked;
  // The id is captured by value because the loop variable is gone by the time a click runs the
  // handler.
  for (int id : {21, 22, 23, 24, 29}) dlg.OnClicked(id, [&clicked, id] { clicked.push_back(id); });
  ASSERT_TRUE(dlg.Create(nullptr));
  dlg.ButtonItem(21)->Click();
  dlg.ButtonItem(23)->Click();
  dlg.ButtonItem(29)->Click();
  EXPECT_EQ(dlg.ButtonItem(21)->GetCheck(), Button::kChecked);
  EXPECT_EQ(dlg.ButtonItem(23)->GetCheck(), Button::kChecked);
  EXPECT_EQ(dlg.ButtonItem(29)->GetCheck(), Button::kChecked) << "a group of its own";
  dlg.ButtonItem(22)->Click();
  EXPECT_EQ(dlg.ButtonItem(21)->GetCheck(), Button::kUnchecked);
  EXPECT_EQ(dlg.ButtonItem(23)->GetCheck(), Button::kChecked);
  // Setting a check from the program clears the rest of the group just as a click does: 23 goes
  // off, while 22 and 29 in the other groups stay on.
  dlg.ButtonItem(24)->SetCheck(Button::kChecked);
  EXPECT_EQ(dlg.ButtonItem(23)->GetCheck(), Button::kUnchecked);
  EXPECT_EQ(dlg.ButtonItem(22)->GetCheck(), Button::kChecked);
  EXPECT_EQ(dlg.ButtonItem(29)->GetCheck(), Button::kChecked);
  EXPECT_EQ(clicked, (std::vector<int>{21, 23, 29, 22})) << "setting a check is no click";
}

TEST(LayerControlsTest, UpperCaseEditReportsOnlyTheUsersChanges) {
  Dialog dlg(ControlsTemplate());
  int changes = 0;
  dlg.OnTextChange(25, [&] { ++changes; });
  ASSERT_TRUE(dlg.Create(nullptr));
  // Four characters give four notifications, one for each key, and the letters are already upper
  // case when read back.
  layer_user::TypeInto(dlg, 25, "3f0a");
  EXPECT_EQ(dlg.Item(25)->Text(), "3F0A");
  EXPECT_EQ(changes, 4);
  dlg.Item(25)->SetText("abc");
  EXPECT_EQ(dlg.Item(25)->Text(), "ABC");
  EXPECT_EQ(changes, 4) << "the program's own text is no edit";
}

TEST(LayerControlsTest, ProgressBarReturnsThePreviousPositionAndStaysInRange) {
  Dialog dlg(ControlsTemplate());
  ASSERT_TRUE(dlg.Create(nullptr));
  ProgressBar* bar = dlg.ProgressItem(26);
  ASSERT_NE(bar, nullptr);
  bar->SetRange(0, 100);
  EXPECT_EQ(bar->SetPos(40), 0);
  // The return value is the position before the call, here 40, while the new position is cut from
  // 150 to the upper end, 100.
  EXPECT_EQ(bar->SetPos(150), 40);
  EXPECT_EQ(bar->Pos(), 100);
  // Narrowing the range pulls the position in with it, from 100 to 10.
  bar->SetRange(-10, 10);
  EXPECT_EQ(bar->Pos(), 10);
  bar->SetStep(5);
  EXPECT_EQ(bar->SetPos(0), 10);
  EXPECT_EQ(bar->StepIt(), 0);
  EXPECT_EQ(bar->Pos(), 5);
  EXPECT_EQ(bar->SetPos(-4), 5);
  EXPECT_EQ(bar->Pos(), -4) << "a negative lower end stays negative";
  // StepIt also returns the old position: from -4 a step of 5 leads to 1.
  EXPECT_EQ(bar->StepIt(), -4);
  EXPECT_EQ(bar->Pos(), 1);
  EXPECT_EQ(bar->Text(), "");
}

TEST(LayerControlsTest, ButtonKeepsItsTextAndTakesNoClickWhileDisabled) {
  Dialog dlg(ControlsTemplate());
  int clicks = 0;
  dlg.OnClicked(27, [&] { ++clicks; });
  ASSERT_TRUE(dlg.Create(nullptr));
  Button* button = dlg.ButtonItem(27);
  EXPECT_EQ(button->Text(), "HEX 開く") << "however the control breaks the line";
  button->SetText("Prog書き込み");
  EXPECT_EQ(button->Text(), "Prog書き込み");
  button->Click();
  button->Enable(false);
  // The count of 1 below stands for the click made while the button was enabled; this one must add
  // nothing.
  button->Click();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button->IsEnabled());
  button->Show(false);
  EXPECT_FALSE(button->IsVisible());
  button->Show(true);
  EXPECT_TRUE(button->IsVisible());
}

TEST(LayerControlsTest, TwoLineLabelsBreakWhereTheLatinPartMeetsTheJapanese) {
  struct Case {
    const char* label;
    std::vector<std::string> lines;
  };
  // The break falls where the script changes, in either order, and blanks at the break and at the
  // ends are dropped. A label in one script stays on one line, so "Write all" keeps its blank, and
  // an empty label still gives one empty line rather than none.
  const Case cases[] = {
      {.label = "HEX 開く", .lines = {"HEX", "開く"}},
      {.label = "Prog書き込み", .lines = {"Prog", "書き込み"}},
      {.label = "書き込みProg", .lines = {"書き込み", "Prog"}},
      {.label = " Conf  書き込み ", .lines = {"Conf", "書き込み"}},
      {.label = "消去", .lines = {"消去"}},
      {.label = "HELP", .lines = {"HELP"}},
      {.label = "Write all", .lines = {"Write all"}},
      {.label = "", .lines = {""}},
  };
  for (const Case& c : cases) EXPECT_EQ(ButtonLabelLines(c.label), c.lines) << c.label;
}

// Takes the characters typed into a view and keeps them from the control.
class TypedKeys final : public RichEditInput {
 public:
  // The Standard argument is left unused, so the character is recorded here and the view's text
  // stays as it was.
  void OnChar(RichEdit&, char32_t ch, const Standard&) override { typed.push_back(ch); }
  std::u32string typed;
};

TEST(LayerControlsTest, RichEditHasItsTextAndItsInputHandler) {
  DialogTemplate t = ControlsTemplate();
  // WantReturn is the style under test: it lets the view have Enter instead of the default button.
  t.controls.push_back({50, K::RichEdit, "from the template", 80, 80, 150, 40,
                        S::Multiline | S::VScroll | S::WantReturn | S::Border});
  // Without a default button Enter would have nothing to click, and the zero count at the end
  // would prove nothing.
  t.controls.push_back({kIdOk, K::DefPushButton, "OK", 240, 180, 50, 14, S::None});
  Dialog dlg(t);
  TypedKeys keys;
  int changes = 0, okClicks = 0;
  dlg.OnTextChange(50, [&] { ++changes; });
  dlg.OnClicked(kIdOk, [&] { ++okClicks; });
  dlg.AttachInput(50, &keys);
  ASSERT_TRUE(dlg.Create(nullptr));
  RichEdit* edit = dlg.RichEditItem(50);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(dlg.ButtonItem(50), nullptr);
  EXPECT_EQ(edit->Text(), "from the template");
  // Text set through the general Item interface must read the same through RichEditItem, as both
  // reach one control.
  dlg.Item(50)->SetText("0000 3FFF");
  EXPECT_EQ(edit->Text(), "0000 3FFF");
  EXPECT_EQ(dlg.Item(50)->Text(), "0000 3FFF");
  layer_user::TypeInto(dlg, 50, "7");
  EXPECT_EQ(keys.typed, U"7");
  EXPECT_EQ(edit->Text(), "0000 3FFF") << "the handler kept the key";
  dlg.Item(50)->SetFocus();
  layer_user::PressKey(dlg, VirtualKey::kReturn);
  // Pending events are run before the count is read, so that a click still waiting in the queue
  // would be noticed.
  layer_user::HandlePendingEvents();
  EXPECT_EQ(okClicks, 0) << "Enter belongs to a view that wants it";
  // Neither the program's SetText nor the key the handler kept counts as a change by the user.
  EXPECT_EQ(changes, 0);
}
}  // namespace
