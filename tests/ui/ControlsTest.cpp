/*
 * Builds one dialog from a template with a sample of each control kind under test and drives it
 * from two sides: through the platform-neutral control interfaces, and through the Qt widgets
 * behind them as a user would. Comparing the two shows which changes notify the dialog and how
 * values are limited or converted. Each test creates its own dialog, because controls exist only
 * after Create, while handlers are registered before it.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "tests/ui/LayerTestDialogs.h"
#include "ui/platform/Dialog.h"

namespace {
using K = ControlKind;
namespace S = ControlStyle;

DialogTemplate ControlsTemplate() {
  DialogTemplate t;
  t.id = 501;
  t.title = "controls";
  t.fontName = "ＭＳ ゴシック";
  t.pointSize = 11;
  t.width = 300;
  t.height = 200;
  // The two GroupStart styles split the four radio buttons into the groups 21-22 and 23-24. The
  // drop lists 20 and 28 differ in Sorted, so one keeps the order of adding and the other does
  // not.
  t.controls = {
      {20, K::DropList, "", 5, 5, 60, 80, S::VScroll},
      {21, K::RadioButton, "a", 5, 30, 40, 10, S::GroupStart},
      {22, K::RadioButton, "b", 5, 42, 40, 10, S::None},
      {23, K::RadioButton, "c", 5, 54, 40, 10, S::GroupStart},
      {24, K::RadioButton, "d", 5, 66, 40, 10, S::None},
      {25, K::UpperCaseEdit, "", 80, 5, 60, 12, S::None},
      {26, K::ProgressBar, "", 80, 30, 100, 10, S::None},
      {27, K::PushButton, "HEX 開く", 80, 50, 25, 25, S::TwoLineLabel},
      {28, K::DropList, "", 150, 5, 60, 80, S::Sorted},
  };
  return t;
}

TEST(Controls, DropListSelectsWithoutNotifyingAndNotifiesOnUserChoice) {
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
  // With three items the last index is 2, so 3 is refused.
  EXPECT_FALSE(combo->SetCurSel(3));
  // Selects item 1 again, so that the Down key below starts from a known place whatever the
  // refused call left.
  EXPECT_TRUE(combo->SetCurSel(1));
  // Selections made by the program do not call the handler; the key press further down does.
  EXPECT_EQ(notified, 0);
  // Takes the first combo box found for control 20, the earlier of the two drop lists in the
  // template. Another drop list put before it would send the key to the wrong one.
  auto* widget = static_cast<QComboBox*>(WindowOf(dlg)->findChildren<QComboBox*>()[0]);
  QTest::keyClick(widget, Qt::Key_Down);
  EXPECT_EQ(combo->GetCurSel(), 2);
  EXPECT_EQ(notified, 1);
  EXPECT_EQ(combo->ItemText(2), "PIC16F877A");
  combo->ResetContent();
  EXPECT_EQ(combo->GetCount(), 0);
  EXPECT_EQ(combo->GetCurSel(), ComboBox::kNone);
}

TEST(Controls, SortedDropListInsertsInOrder) {
  Dialog dlg(ControlsTemplate());
  ASSERT_TRUE(dlg.Create(nullptr));
  ComboBox* combo = dlg.ComboItem(28);
  combo->AddString("LPT2");
  // AddString returns the place where the item went, not the count: "COM1" goes to 0 and "LPT1" to
  // 1, which moves "LPT2" from 0 to 2.
  EXPECT_EQ(combo->AddString("COM1"), 0);
  EXPECT_EQ(combo->AddString("LPT1"), 1);
  EXPECT_EQ(combo->ItemText(2), "LPT2");
}

TEST(Controls, RadioButtonsAreExclusiveWithinTheirGroupOnly) {
  Dialog dlg(ControlsTemplate());
  ASSERT_TRUE(dlg.Create(nullptr));
  dlg.ButtonItem(21)->Click();
  dlg.ButtonItem(23)->Click();
  // Both stay checked, since the second click fell into the other group.
  EXPECT_EQ(dlg.ButtonItem(21)->GetCheck(), Button::kChecked);
  EXPECT_EQ(dlg.ButtonItem(23)->GetCheck(), Button::kChecked);
  dlg.ButtonItem(22)->Click();
  EXPECT_EQ(dlg.ButtonItem(21)->GetCheck(), Button::kUnchecked);
  EXPECT_EQ(dlg.ButtonItem(23)->GetCheck(), Button::kChecked);
  // Checking from the program clears the rest of the group just as a click does.
  dlg.ButtonItem(24)->SetCheck(Button::kChecked);
  EXPECT_EQ(dlg.ButtonItem(23)->GetCheck(), Button::kUnchecked);
}

TEST(Controls, UpperCaseEditTurnsTypedLettersToUpperCase) {
  Dialog dlg(ControlsTemplate());
  int changes = 0;
  dlg.OnTextChange(25, [&] { ++changes; });
  ASSERT_TRUE(dlg.Create(nullptr));
  auto* edit = WindowOf(dlg)->findChild<QLineEdit*>();
  QTest::keyClicks(edit, "3f0a");
  EXPECT_EQ(dlg.Item(25)->Text(), "3F0A");
  // Four keys give four notifications, digits included; turning a letter into upper case must not
  // add one of its own.
  EXPECT_EQ(changes, 4);
  // The conversion also applies to text set by the program, not just to typed keys.
  dlg.Item(25)->SetText("abc");
  EXPECT_EQ(dlg.Item(25)->Text(), "ABC");
}

TEST(Controls, ProgressBarReturnsThePreviousPositionAndStaysInRange) {
  Dialog dlg(ControlsTemplate());
  ASSERT_TRUE(dlg.Create(nullptr));
  ProgressBar* bar = dlg.ProgressItem(26);
  ASSERT_NE(bar, nullptr);
  bar->SetRange(0, 100);
  EXPECT_EQ(bar->SetPos(40), 0);
  // SetPos returns the position before the call, here 40, and the 150 is then limited to the end
  // of the range, 100.
  EXPECT_EQ(bar->SetPos(150), 40);
  EXPECT_EQ(bar->Pos(), 100);
  // A new range pulls the position in with it: 100 lies above 10 and becomes 10.
  bar->SetRange(-10, 10);
  EXPECT_EQ(bar->Pos(), 10);
  bar->SetStep(5);
  EXPECT_EQ(bar->SetPos(0), 10);
  // StepIt too returns the old position, 0, and moves on by the step to 5.
  EXPECT_EQ(bar->StepIt(), 0);
  EXPECT_EQ(bar->Pos(), 5);
}

TEST(Controls, TwoLineLabelBreaksButKeepsItsText) {
  Dialog dlg(ControlsTemplate());
  ASSERT_TRUE(dlg.Create(nullptr));
  Button* button = dlg.ButtonItem(27);
  EXPECT_EQ(button->Text(), "HEX 開く");
  QPushButton* widget = nullptr;
  // The loop ends on the last push button found; control 27 is the only one in the template, so it
  // must be that one.
  for (QPushButton* b : WindowOf(dlg)->findChildren<QPushButton*>()) widget = b;
  ASSERT_NE(widget, nullptr);
  // The space becomes a line break in the widget alone; Text() above still gives the label as the
  // template has it.
  EXPECT_EQ(widget->text().toStdString(), "HEX\n開く");
}

TEST(Controls, ClickOnADisabledButtonDoesNothing) {
  Dialog dlg(ControlsTemplate());
  int clicks = 0;
  dlg.OnClicked(27, [&] { ++clicks; });
  ASSERT_TRUE(dlg.Create(nullptr));
  dlg.ButtonItem(27)->Click();
  dlg.ButtonItem(27)->Enable(false);
  dlg.ButtonItem(27)->Click();
  // The click before Enable(false) counted and the one after it did not.
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(dlg.ButtonItem(27)->IsEnabled());
}
}  // namespace
