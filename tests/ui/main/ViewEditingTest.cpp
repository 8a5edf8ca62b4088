// The dump views edited through the window: clicks and keys reach the dump editor, and the
// commands take the edited text back.
#include <algorithm>

#include "tests/support/MainWindowFixture.h"
#include "ui/main/MainIds.h"
#include "ui/testing/UserInput.h"

namespace {
using namespace main_ids;
using ViewEditingTest = MainWindowFixture;

constexpr RichEdit::Color kRed{255, 0, 0};

TEST_F(ViewEditingTest, TypedDigitsTurnRedAndAreWrittenFromTheView) {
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

TEST_F(ViewEditingTest, RefreshDropsPendingEditsAndTheirColour) {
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

// Characters typed over a view are red until the view is rebuilt from the image, also when
// the chip read back holds just what was typed and the text does not change.
TEST_F(ViewEditingTest, AReadShowsEveryCharacterInTheDefaultColourEvenWhereTheTextIsUnchanged) {
  struct Case {
    const char* view;
    int id;
    int position;  // of the first digit typed over
  };
  const Case cases[] = {
      {.view = "program", .id = kProgramView, .position = 8},
      {.view = "data", .id = kDataView, .position = 11},
      {.view = "user ID", .id = kUserIdView, .position = 13},
  };
  Start();
  for (int i = 0; i < 2; ++i) answerer.Ok();
  Click(kRead);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    RichEdit* view = dlg->RichEditItem(c.id);
    ASSERT_NE(view, nullptr);
    const std::string read = view->Text();
    ClickCharacter(*view, c.position);
    ASSERT_EQ(view->Selection(), (RichEdit::Range{c.position, c.position + 1}));
    TypeText(*view, read.substr(c.position, 2));  // a whole byte: its mirror is written too
    ASSERT_EQ(view->Text(), read);
    view->SetSelection({c.position, c.position + 1});
    ASSERT_EQ(view->SelectionColor(), kRed);
  }
  // The read may ask about the pending edits before its own question: OK to every box.
  for (int i = 0; i < 3; ++i) answerer.Ok();
  Click(kRead);
  EXPECT_EQ(Messages().back(), "読み込み完了");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    RichEdit* view = dlg->RichEditItem(c.id);
    const std::string line = FirstLine(view->Text());
    for (int position = 0; position < static_cast<int>(line.size()); ++position) {
      view->SetSelection({position, position + 1});
      EXPECT_NE(view->SelectionColor(), kRed) << "column " << position;
    }
  }
}

TEST_F(ViewEditingTest, DialogButtonsOpenTheirDialogs) {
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
