/*
 * Shows real system message boxes through ui::ShowMessageBox and checks their title, text, icon,
 * owner and the id returned. ShowMessageBox blocks in the box's own modal loop, so a test queues
 * its answers in a ThreadBoxAnswerer first and the answerer's timer presses the buttons from
 * inside that loop. The answerer records a box as it answers it, which is why the expectations
 * read Boxes() after the calls have returned. Application and Dialog objects come in where the
 * default title or the owner window is the point.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include "tests/ui/win32/ThreadBoxAnswerer.h"
#include "ui/platform/Application.h"
#include "ui/platform/Dialog.h"
#include "ui/platform/DialogTemplate.h"
#include "ui/platform/Platform.h"

namespace {
using Action = ThreadBoxAnswerer::Action;

class NamedApplication final : public Application {
 public:
  NamedApplication() : Application("書込みツール") {}

 protected:
  bool InitInstance() override { return false; }
};

TEST(MessageBoxesTest, ShowsTheTextWithTheExclamationIconUnderTheApplicationsName) {
  // Nothing below refers to app: its being alive is enough to make its name the title of the first
  // box, which passes no title of its own.
  const NamedApplication app;
  ThreadBoxAnswerer answerer;
  answerer.Queue(Action::Ok);
  answerer.Queue(Action::Ok);
  EXPECT_EQ(ui::ShowMessageBox("消去完了!"), kIdOk);
  EXPECT_EQ(ui::ShowMessageBox("ベリファイエラー", ui::MessageButtons::Ok, "題"), kIdOk);
  // An assertion that stops the test, since the indexing below would run past the end of the
  // vector if a box had gone unrecorded.
  ASSERT_EQ(answerer.Boxes().size(), 2u);
  EXPECT_EQ(answerer.Boxes()[0].title, "書込みツール");
  EXPECT_EQ(answerer.Boxes()[0].text, "消去完了!");
  EXPECT_TRUE(answerer.Boxes()[0].exclamationIcon);
  EXPECT_EQ(answerer.Boxes()[1].title, "題");
  EXPECT_EQ(answerer.Boxes()[1].text, "ベリファイエラー");
}

// Relies on an application made by an earlier test no longer counting once it has been destroyed.
TEST(MessageBoxesTest, WithoutAnApplicationTheTitleIsTesvo) {
  ThreadBoxAnswerer answerer;
  answerer.Queue(Action::Ok);
  ui::ShowMessageBox("?");
  ASSERT_EQ(answerer.Boxes().size(), 1u);
  EXPECT_EQ(answerer.Boxes()[0].title, "Tesvo");
}

// Ties the template's button, the OnClicked handler and the GetDlgItem lookup together.
constexpr int kAskButton = 100;

DialogTemplate SmallDialog(const std::string& title) {
  return {.id = 0,
          .title = title,
          .fontName = "ＭＳ Ｐゴシック",
          .pointSize = 9,
          .width = 120,
          .height = 40,
          .style = DialogStyle::SystemMenu,
          .controls = {{.id = kAskButton,
                        .kind = ControlKind::PushButton,
                        .text = "?",
                        .x = 10,
                        .y = 10,
                        .width = 40,
                        .height = 14,
                        .style = ControlStyle::None}},
          .stretchLines = {}};
}

// A modal dialog that, once up, shows a message box from its button and then ends.
class AskingDialog final : public Dialog {
 public:
  AskingDialog() : Dialog(SmallDialog("確認")) {
    OnClicked(kAskButton, [this] {
      // Saved while the window exists, because the test compares it after DoModal has returned.
      window = static_cast<HWND>(NativeHandle());
      // Blocks until the answerer has pressed OK. EndDialog comes after it, so the dialog is still
      // up as the owner of the box.
      ui::ShowMessageBox("ベリファイエラー");
      EndDialog(kIdOk);
    });
  }
  HWND window = nullptr;

 protected:
  bool OnInitDialog() override {
    // Posted, not sent: the click waits until the modal loop runs. Sent, it would open the message
    // box in the middle of the dialog's initialization.
    PostMessageW(GetDlgItem(static_cast<HWND>(NativeHandle()), kAskButton), BM_CLICK, 0, 0);
    return Dialog::OnInitDialog();
  }
};

TEST(MessageBoxesTest, AreModalToTheMainWindowOrToTheModalDialogOverIt) {
  NamedApplication app;
  Dialog mainWindow(SmallDialog("主"));
  ASSERT_TRUE(mainWindow.Create(nullptr));
  app.SetMainWindow(&mainWindow);
  const auto main = static_cast<HWND>(mainWindow.NativeHandle());
  ThreadBoxAnswerer answerer;
  answerer.Queue(Action::Ok);
  answerer.Queue(Action::Ok);

  ui::ShowMessageBox("消去完了!");
  AskingDialog modal;
  EXPECT_EQ(modal.DoModal(), kIdOk);

  ASSERT_EQ(answerer.Boxes().size(), 2u);
  EXPECT_EQ(answerer.Boxes()[0].owner, main);
  EXPECT_FALSE(answerer.Boxes()[0].ownerEnabled) << "the main window waits for the box";
  EXPECT_EQ(answerer.Boxes()[1].owner, modal.window) << "not the main window under it";
  EXPECT_FALSE(answerer.Boxes()[1].ownerEnabled);
  EXPECT_TRUE(IsWindowEnabled(main)) << "usable again once the boxes are gone";
  // mainWindow is destroyed before app, being declared after it, so the application must let go of
  // the pointer first.
  app.SetMainWindow(nullptr);
  mainWindow.Destroy();
}

struct AnswerCase {
  const char* name;
  ui::MessageButtons buttons;
  Action action;
  int expected;
};

TEST(MessageBoxesTest, ReturnsTheButtonPressedAndEscapeOrCloseCancelsUnlessOkIsAlone) {
  // The same Escape or close box gives kIdCancel when there is a Cancel button and kIdOk when OK
  // stands alone.
  const AnswerCase cases[] = {
      {.name = "OK of two",
       .buttons = ui::MessageButtons::OkCancel,
       .action = Action::Ok,
       .expected = kIdOk},
      {.name = "Cancel",
       .buttons = ui::MessageButtons::OkCancel,
       .action = Action::Cancel,
       .expected = kIdCancel},
      {.name = "Escape with Cancel",
       .buttons = ui::MessageButtons::OkCancel,
       .action = Action::Escape,
       .expected = kIdCancel},
      {.name = "close box with Cancel",
       .buttons = ui::MessageButtons::OkCancel,
       .action = Action::CloseBox,
       .expected = kIdCancel},
      {.name = "lone OK",
       .buttons = ui::MessageButtons::Ok,
       .action = Action::Ok,
       .expected = kIdOk},
      {.name = "Escape on a lone OK",
       .buttons = ui::MessageButtons::Ok,
       .action = Action::Escape,
       .expected = kIdOk},
      {.name = "close box on a lone OK",
       .buttons = ui::MessageButtons::Ok,
       .action = Action::CloseBox,
       .expected = kIdOk},
  };
  for (const AnswerCase& c : cases) {
    // A new answerer for each case, so Boxes() starts empty and index 0 is this case's box.
    ThreadBoxAnswerer answerer;
    answerer.Queue(c.action);
    EXPECT_EQ(ui::ShowMessageBox("書込みますがよろしいですか?", c.buttons), c.expected) << c.name;
    ASSERT_EQ(answerer.Boxes().size(), 1u) << c.name;
    // The return value can't show this for the kIdCancel cases: the answerer also cancels a box it
    // has no answer for.
    EXPECT_FALSE(answerer.Boxes()[0].unexpected) << c.name;
  }
}
}  // namespace
