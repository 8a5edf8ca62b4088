// The input of a dialog's rich-edit control reaches the handler attached to it, on every
// backend.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/LayerUser.h"
#include "tests/support/RichEditInputFixture.h"

namespace {
using LayerRichEditInputTest = RichEditInputFixture;

TEST_F(LayerRichEditInputTest, MouseEventsArriveWithClientPoints) {
  layer_user::ClickAt(*edit, 20, 7);
  layer_user::DoubleClickAt(*edit, 21, 8);
  // Guards the indexing below. The double click is searched for and not expected at a fixed index,
  // since other mouse events may come before it.
  ASSERT_GE(recorder.events.size(), 3u);
  EXPECT_EQ(recorder.events[0], "down 20,7");
  EXPECT_EQ(recorder.events[1], "up 20,7");
  EXPECT_EQ(recorder.seen, edit);
  EXPECT_NE(std::find(recorder.events.begin(), recorder.events.end(), "dbl 21,8"),
            recorder.events.end());
}

TEST_F(LayerRichEditInputTest, KeysArriveAsKeyDownThenCharacterAndAreConsumedUnlessPassedOn) {
  layer_user::PressKeyOn(*edit, VirtualKey::kRight);
  layer_user::PressKeyOn(*edit, 'A');
  layer_user::PressKeyOn(*edit, VirtualKey::kBack);
  // The arrow gives a key event only, while 'A' gives key 65 and then the unshifted character 97,
  // 'a'. Backspace gives 8 both as key and as character.
  const std::vector<std::string> expected = {"key 39", "key 65", "char 97", "key 8", "char 8"};
  EXPECT_EQ(recorder.events, expected);
  EXPECT_EQ(edit->Text(), "0000H : 3FFF") << "nothing reached the text";
  EXPECT_EQ(edit->Selection(), (RichEdit::Range{8, 9})) << "the arrow did not move the cursor";

  recorder.passOn = true;
  // Position 8 lies just after "0000H : ", so the passed-on key puts its 'x' before "3FFF". A
  // second 'x' would mean that the key and the character were both typed.
  edit->SetSelection({8, 8});
  layer_user::PressKeyOn(*edit, 'X');
  EXPECT_EQ(edit->Text(), "0000H : x3FFF") << "the standard handling typed the character once";
}

TEST_F(LayerRichEditInputTest, DetachedControlHandlesInputItself) {
  // A null handler detaches the recorder from control 30, and typing then edits the text directly.
  dlg.AttachInput(30, nullptr);
  edit->SetSelection({0, 0});
  layer_user::PressKeyOn(*edit, 'Z');
  EXPECT_TRUE(recorder.events.empty());
  EXPECT_EQ(edit->Text(), "z0000H : 3FFF");
}
}  // namespace
