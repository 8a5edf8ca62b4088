// The window with the keyboard alone: Tab visits every control in the order of its template,
// Enter clicks the focused button, the port is chosen by Tab and the arrows, and a chip is
// detected, edited, written and read through key events only.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "image/DumpLayout.h"
#include "tests/support/MainWindowFixture.h"
#include "ui/config/ConfEtcDlg.h"
#include "ui/dialogs/PortSettingDlg.h"
#include "ui/dialogs/ProgressDlg.h"
#include "ui/main/MainIds.h"
#include "ui/main/OsccalEntryDlg.h"
#include "ui/platform/RichEditInput.h"
#include "ui/testing/UserInput.h"

namespace {
using namespace main_ids;
using KeyboardTest = MainWindowFixture;

// Runs `keys` on the modal dialog while it is up, then presses its `button`.
ModalReply WithKeys(int button, std::function<void(Dialog&)> keys) {
  ModalReply reply;
  reply.button = button;
  reply.before = std::move(keys);
  return reply;
}

// Presses Tab until control `id` has the focus; false when a whole round never reaches it.
bool TabTo(Dialog& dialog, int id) {
  const size_t round = dialog.Template().controls.size() + 1;
  for (size_t i = 0; i < round && FocusedControl(dialog) != id; ++i) {
    PressKey(dialog, 0, VirtualKey::kTab);
  }
  return FocusedControl(dialog) == id;
}

// The controls Tab visits, one press at a time, from the one with the focus until the focus
// comes back to it.
std::vector<int> TabRound(Dialog& dialog) {
  std::vector<int> visited{FocusedControl(dialog)};
  for (size_t i = 0; i < dialog.Template().controls.size(); ++i) {
    PressKey(dialog, 0, VirtualKey::kTab);
    if (FocusedControl(dialog) == visited.front()) break;
    visited.push_back(FocusedControl(dialog));
  }
  return visited;
}

bool TakesFocus(ControlKind kind) {
  switch (kind) {
    case ControlKind::PushButton:
    case ControlKind::DefPushButton:
    case ControlKind::CheckBox:
    case ControlKind::Edit:
    case ControlKind::UpperCaseEdit:
    case ControlKind::DropList:
    case ControlKind::RichEdit:
    case ControlKind::RadioButton:
      return true;
    default:
      return false;
  }
}

// The order of the template: every enabled, shown control that takes the focus, and each
// group of radio buttons once, at its checked button (its first while none is checked).
std::vector<int> TemplateTabOrder(const Dialog& dialog) {
  std::vector<int> order;
  const std::vector<ControlTemplate>& controls = dialog.Template().controls;
  for (size_t i = 0; i < controls.size(); ++i) {
    const ControlTemplate& item = controls[i];
    const Control* control = dialog.Item(item.id);
    if (!TakesFocus(item.kind) || !control || !control->IsEnabled() || !control->IsVisible())
      continue;
    if (item.kind != ControlKind::RadioButton) {
      order.push_back(item.id);
      continue;
    }
    const bool opensGroup = i == 0 || controls[i - 1].kind != ControlKind::RadioButton ||
                            (item.style & ControlStyle::GroupStart);
    if (!opensGroup) continue;
    int stop = item.id;
    for (size_t j = i; j < controls.size() && controls[j].kind == ControlKind::RadioButton &&
                       (j == i || !(controls[j].style & ControlStyle::GroupStart));
         ++j) {
      const Button* radio = dialog.ButtonItem(controls[j].id);
      if (radio && radio->GetCheck() == Button::kChecked) stop = controls[j].id;
    }
    order.push_back(stop);
  }
  return order;
}

// Tab from the template's first stop goes round the template's order and back.
void ExpectTabOrderOfTemplate(Dialog& dialog) {
  ActivateWindow(dialog);
  const std::vector<int> expected = TemplateTabOrder(dialog);
  ASSERT_FALSE(expected.empty());
  dialog.Item(expected.front())->SetFocus();
  EXPECT_EQ(TabRound(dialog), expected) << "dialog " << dialog.Template().id;
}

TEST_F(KeyboardTest, TabFollowsTheTemplateInEveryDialog) {
  SetSetting("port", "COM2");
  Start();
  ExpectTabOrderOfTemplate(*dlg);

  answerer.Reply(WithKeys(kIdCancel, [](Dialog& d) { ExpectTabOrderOfTemplate(d); }));
  Click(kPortSetting);
  answerer.Reply(WithKeys(kIdOk, [](Dialog& d) { ExpectTabOrderOfTemplate(d); }));
  dlg->OnSysCommand(kVersionCommand);
  for (const int device : {k16F877A, k16F84}) {
    ASSERT_TRUE(ChooseItem(*dlg, kDeviceCombo, device));
    answerer.Reply(WithKeys(kIdCancel, [](Dialog& d) { ExpectTabOrderOfTemplate(d); }));
    Click(kConfigSetting);
  }
  EXPECT_EQ(answerer.PendingReplies(), 0u);
  for (const ModalSeen& seen : answerer.Seen()) EXPECT_FALSE(seen.unexpected) << seen.title;
}

// The dialogs the window opens only on the way of a command: the hexadecimal configuration
// entry, the OSCCAL entry before an erase, the progress window of the calibration.
TEST_F(KeyboardTest, TabFollowsTheTemplateInTheCommandsDialogs) {
  Start();
  uint16_t word = 0x3FFF;
  CConfEtcDlg entry;
  entry.SetTarget(word);
  answerer.Reply(WithKeys(kIdCancel, [](Dialog& d) { ExpectTabOrderOfTemplate(d); }));
  entry.DoModal(dlg.get());
  OsccalEntryDlg osccal("OSCCAL", 0x3480);
  answerer.Reply(WithKeys(kIdCancel, [](Dialog& d) { ExpectTabOrderOfTemplate(d); }));
  osccal.DoModal(dlg.get());
  EXPECT_EQ(answerer.PendingReplies(), 0u);
  for (const ModalSeen& seen : answerer.Seen()) EXPECT_FALSE(seen.unexpected) << seen.title;

  CProgressDlg progress;
  ASSERT_EQ(progress.CreateModeless(dlg.get()), 1);
  ExpectTabOrderOfTemplate(progress);
  progress.DestroyWindow();
}

// Enter on a button that Tab brought the focus to clicks it, whether or not the dialog has a
// default button; elsewhere it goes to the default button.
TEST_F(KeyboardTest, EnterClicksTheFocusedButton) {
  std::vector<std::string> opened;
  ui::SetShellOpener([&](const std::string& path) { opened.push_back(path); });
  Start();
  ActivateWindow(*dlg);
  ASSERT_TRUE(TabTo(*dlg, kHelp));
  PressKey(*dlg, 0, VirtualKey::kReturn);
  EXPECT_EQ(opened.size(), 1u) << "HELP reached by Tab";
  // A focus the program gave, as at the start, makes no button the default: Enter clicks none.
  dlg->Item(kHexOpen)->SetFocus();
  PressKey(*dlg, 0, VirtualKey::kReturn);
  EXPECT_TRUE(answerer.Seen().empty()) << "no file dialog";
  ui::SetShellOpener({});

  // In the version box, Enter on its only button (the default) closes it.
  answerer.Reply(WithKeys(kIdCancel, [](Dialog& d) {
    ActivateWindow(d);
    PressKey(d, 0, VirtualKey::kReturn);
  }));
  dlg->OnSysCommand(kVersionCommand);
  ASSERT_EQ(answerer.Seen().size(), 1u);
  EXPECT_FALSE(answerer.Seen().front().unexpected);
}

// Tab into the port choice lands on the checked port and the arrows choose the next one; Enter
// there sets it.
TEST_F(KeyboardTest, PortChosenByTabAndArrows) {
  SetSetting("port", "COM2");
  Start();
  std::vector<int> focused;
  answerer.Reply(WithKeys(CPortSettingDlg::kSetButtonId, [&](Dialog& d) {
    ActivateWindow(d);
    d.Item(CPortSettingDlg::kSetButtonId)->SetFocus();
    PressKey(d, 0, VirtualKey::kTab);
    focused.push_back(FocusedControl(d));
    PressKey(d, 0, VirtualKey::kDown);
    focused.push_back(FocusedControl(d));
    PressKey(d, 0, VirtualKey::kUp);
    PressKey(d, 0, VirtualKey::kUp);
    focused.push_back(FocusedControl(d));
    for (const int id : {1001, 1004, 1005, 1006, 1007, 1008}) {
      EXPECT_EQ(d.ButtonItem(id)->GetCheck(), Button::kUnchecked) << id;
    }
    EXPECT_EQ(d.ButtonItem(1003)->GetCheck(), Button::kChecked) << "COM1";
  }));
  Click(kPortSetting);
  EXPECT_EQ(focused, (std::vector<int>{1006, 1007, 1003})) << "COM2, COM3, COM1";
  EXPECT_EQ(TextOf(kPortLabel), "COM1(3F8H)");
}

// A user without a mouse: the chip detected, a program word typed over, written and read
// back, every step a key press.
TEST_F(KeyboardTest, DetectEditWriteAndReadWithKeysAlone) {
  SetSetting("selectDevice", std::to_string(k16F84));
  Start();
  ActivateWindow(*dlg);

  ASSERT_TRUE(TabTo(*dlg, kAutoDetect));
  PressKey(*dlg, 0, VirtualKey::kReturn);
  EXPECT_EQ(SelectedItem(*dlg, kDeviceCombo), "PIC16F877A");

  ASSERT_TRUE(TabTo(*dlg, kProgramView));
  RichEdit& view = *dlg->RichEditItem(kProgramView);
  const int firstDigit = kProgramDump.DigitsColumn(0);
  EXPECT_EQ(view.Selection(), (RichEdit::Range{firstDigit, firstDigit + 1}))
      << "the cursor sits on the first digit";
  TypeText(view, "0123");
  EXPECT_EQ(FirstLine(view.Text()).substr(0, 12), "0000H : 0123");

  answerer.Ok();  // 書込みますがよろしいですか?
  answerer.Ok();  // the closing message
  ASSERT_TRUE(TabTo(*dlg, kWrite));
  PressKey(*dlg, 0, VirtualKey::kReturn);
  EXPECT_EQ(dlg->Image().program[0], 0x0123);
  // The window manager activates the window again once the boxes are gone, and the window
  // gives the focus back to the button; the offscreen platform leaves the activation to us.
  ActivateWindow(*dlg);
  EXPECT_EQ(FocusedControl(*dlg), kWrite);

  answerer.Ok();  // 読み込みますがよろしいですか?
  answerer.Ok();
  ASSERT_TRUE(TabTo(*dlg, kRead));
  PressKey(*dlg, 0, VirtualKey::kReturn);
  EXPECT_EQ(answerer.PendingReplies(), 0u);
  EXPECT_EQ(dlg->Image().program[0], 0x0123);
  view.SetSelection({firstDigit, firstDigit + 4});
  EXPECT_NE(view.SelectionColor(), CDumpEdit::kEditedColor) << "the view shows what was read";
  for (const ModalSeen& seen : answerer.Seen()) EXPECT_FALSE(seen.unexpected) << seen.text;
}

// A view reached by Tab a second time keeps the cursor it had.
TEST_F(KeyboardTest, ViewKeepsItsCursorAcrossTab) {
  Start();
  ActivateWindow(*dlg);
  ASSERT_TRUE(TabTo(*dlg, kDataView));
  RichEdit& view = *dlg->RichEditItem(kDataView);
  PressKey(*dlg, 0, VirtualKey::kDown);
  PressKey(*dlg, 0, VirtualKey::kRight);
  const RichEdit::Range placed = view.Selection();
  ASSERT_EQ(placed.end - placed.start, 1);
  ASSERT_TRUE(TabTo(*dlg, kUserIdView));
  ASSERT_TRUE(TabTo(*dlg, kDataView));
  EXPECT_EQ(view.Selection(), placed);
  TypeText(view, "A");
  EXPECT_EQ(view.TextRange(placed), "A");
}
}  // namespace
