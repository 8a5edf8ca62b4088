// The dump views edited through the window: clicks and keys reach the dump editor, and the
// commands take the edited text back.
#include <algorithm>

#include "tests/ui/MainWindowFixture.h"
#include "ui/main/MainIds.h"
#include "ui/testing/UserInput.h"

namespace {
using namespace main_ids;
using ViewEditing = MainWindowFixture;

constexpr RichEdit::Color kRed{255, 0, 0};

TEST_F(ViewEditing, TypedDigitsTurnRedAndAreWrittenFromTheView) {
  Start();
  RichEdit* view = dlg->RichEditItem(kProgramView);
  ASSERT_NE(view, nullptr);
  ClickCharacter(*view, 3);  // the address field: the cursor goes to the first digit
  EXPECT_EQ(view->Selection(), (RichEdit::Range{8, 9}));
  TypeText(*view, "12a");
  EXPECT_EQ(FirstLine(view->Text()).substr(0, 12), "0000H : 12AF");
  view->SetSelection({8, 9});
  EXPECT_EQ(view->SelectionColor(), kRed);
  EXPECT_EQ(dlg->Image().program[0], 0x3FFF) << "the image learns of edits only when taken back";

  answerer.Ok();
  answerer.Ok();
  Click(kProgWrite);
  EXPECT_EQ(dlg->Image().program[0], 0x12AF);
  answerer.Clear();
  for (int i = 0; i < 4; ++i) answerer.Ok();
  Click(kVerify);
  // Only the program area was written; it alone must match.
  const std::vector<std::string> messages = Messages();
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back(), "べりファイ完了");
  EXPECT_EQ(std::count(messages.begin(), messages.end(), "プログラム領域べりファイ失敗"), 0);
}

TEST_F(ViewEditing, RefreshDropsPendingEditsAndTheirColour) {
  Start();
  RichEdit* view = dlg->RichEditItem(kUserIdView);
  ASSERT_NE(view, nullptr);
  ClickCharacter(*view, 8);
  TypeText(*view, "5");
  EXPECT_EQ(view->Text(), "2000H : 507F 007F 007F 007F  P.......");
  dlg->RefreshUserIdView();
  EXPECT_EQ(view->Text(), "2000H : 007F 007F 007F 007F  ........");
  view->SetSelection({8, 9});
  EXPECT_NE(view->SelectionColor(), kRed);
}

TEST_F(ViewEditing, DialogButtonsOpenTheirDialogs) {
  Start();
  answerer.Cancel();
  Click(kPortSetting);
  answerer.Cancel();
  Click(kConfigSetting);
  answerer.Cancel();
  Click(kAdjust);
  ASSERT_EQ(answerer.Seen().size(), 3u);
  EXPECT_EQ(answerer.Seen()[0].kind, ModalSeen::Kind::Dialog);
  EXPECT_EQ(answerer.Seen()[0].title, "ポートの設定");
  EXPECT_EQ(answerer.Seen()[1].kind, ModalSeen::Kind::Dialog) << "the configuration editor";
  EXPECT_EQ(answerer.Seen()[2].kind, ModalSeen::Kind::MessageBox) << "the calibration asks first";
  for (const ModalSeen& seen : answerer.Seen()) EXPECT_FALSE(seen.unexpected);
  EXPECT_EQ(TextOf(kPortLabel), "LPT1(378H)") << "a cancelled port dialog changes nothing";
  EXPECT_EQ(TextOf(kConfigDisplay), "3FFFH");
}
}  // namespace
