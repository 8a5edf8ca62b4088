/*
 * Tests how mouse and key events of the rich-edit control reach an attached input handler, and
 * that the handler decides whether the control acts on them. Each handler method receives the
 * standard handling as a callable; if it does not call it, the event ends there. The recorder
 * writes each event down as a short string, so a test can compare the order of events as well as
 * the effect on the text.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "tests/ui/LayerTestDialogs.h"
#include "tests/ui/RichEditDialog.h"
#include "ui/qt/QtRichEdit.h"

namespace {
// Records what arrives; runs the standard handling only when told to.
class Recorder final : public RichEditInput {
 public:
  std::vector<std::string> events;
  // False swallows the events, which is how each test starts.
  bool passOn = false;
  RichEdit* seen = nullptr;

  void OnLButtonDown(RichEdit& e, int x, int y, const Standard& s) override {
    Note(e, "down", x, y, s);
  }
  void OnLButtonUp(RichEdit& e, int x, int y, const Standard& s) override {
    Note(e, "up", x, y, s);
  }
  void OnLButtonDblClk(RichEdit& e, int x, int y, const Standard& s) override {
    Note(e, "dbl", x, y, s);
  }
  void OnChar(RichEdit& e, char32_t ch, const Standard& s) override {
    seen = &e;
    // The code is written as a number, so that control characters such as backspace stay readable.
    events.push_back("char " + std::to_string(static_cast<int>(ch)));
    if (passOn) s();
  }
  void OnKeyDown(RichEdit& e, int key, const Standard& s) override {
    seen = &e;
    events.push_back("key " + std::to_string(key));
    if (passOn) s();
  }

 private:
  void Note(RichEdit& e, const char* what, int x, int y, const Standard& s) {
    seen = &e;
    events.push_back(std::string(what) + " " + std::to_string(x) + "," + std::to_string(y));
    if (passOn) s();
  }
};

class RichEditInputTest : public testing::Test {
 protected:
  void SetUp() override {
    // Attached before Create, so the handler has to be kept until the control exists.
    dlg.AttachInput(30, &recorder);
    ASSERT_TRUE(dlg.Create(nullptr));
    edit = dlg.RichEditItem(30);
    widget = dynamic_cast<QtRichEdit*>(edit);
    ASSERT_NE(widget, nullptr);
    edit->SetText("0000H : 3FFF");
    // Selects the "3" after the colon; a key that got through would replace it or move the
    // selection.
    edit->SetSelection({8, 9});
  }
  Dialog dlg{RichEditTemplate()};
  Recorder recorder;
  RichEdit* edit = nullptr;
  QtRichEdit* widget = nullptr;
};

TEST_F(RichEditInputTest, MouseEventsArriveWithClientPoints) {
  // Sent to the viewport, whose coordinates are the ones the handler receives.
  QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, QPoint(20, 7));
  QTest::mouseDClick(widget->viewport(), Qt::LeftButton, {}, QPoint(21, 8));
  ASSERT_GE(recorder.events.size(), 3u);
  EXPECT_EQ(recorder.events[0], "down 20,7");
  EXPECT_EQ(recorder.events[1], "up 20,7");
  EXPECT_EQ(recorder.seen, edit);
  // The events that mouseDClick sends around the double click are not fixed here, so the entry is
  // searched for instead of expected at an index.
  EXPECT_NE(std::find(recorder.events.begin(), recorder.events.end(), "dbl 21,8"),
            recorder.events.end());
}

TEST_F(RichEditInputTest, KeysArriveAsKeyDownThenCharacterAndAreConsumedUnlessPassedOn) {
  QTest::keyClick(widget, Qt::Key_Right);
  QTest::keyClick(widget, Qt::Key_A);
  QTest::keyClick(widget, Qt::Key_Backspace);
  // The arrow gives a key code only. The letter gives key 65, the code of "A", then character 97,
  // "a", as Shift is not down. Backspace arrives as 8 in both forms.
  const std::vector<std::string> expected = {"key 39", "key 65", "char 97", "key 8", "char 8"};
  EXPECT_EQ(recorder.events, expected);
  EXPECT_EQ(edit->Text(), "0000H : 3FFF") << "nothing reached the text";
  EXPECT_EQ(edit->Selection(), (RichEdit::Range{8, 9})) << "the arrow did not move the cursor";

  recorder.passOn = true;
  // An empty selection before the "3", so the typed letter is inserted and replaces nothing.
  edit->SetSelection({8, 8});
  QTest::keyClick(widget, Qt::Key_X);
  // Key-down and character are both passed on; if each of them typed, the text would hold "xx".
  EXPECT_EQ(edit->Text(), "0000H : x3FFF") << "the standard handling typed the character once";
}

TEST_F(RichEditInputTest, PasteShortcutIsAKeyLikeAnyOther) {
  // Gives 17 for Ctrl and 86 for "V" but no character, and as the recorder consumes both, nothing
  // is pasted.
  QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
  // The modifier is a key press of its own, as on the platform.
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"key 17", "key 86"}));
  EXPECT_EQ(edit->Text(), "0000H : 3FFF");
}

TEST_F(RichEditInputTest, DetachedControlHandlesInputItself) {
  // Null detaches the recorder, and the control goes back to handling its events directly.
  dlg.AttachInput(30, nullptr);
  edit->SetSelection({0, 0});
  QTest::keyClick(widget, Qt::Key_Z);
  EXPECT_TRUE(recorder.events.empty());
  EXPECT_EQ(edit->Text(), "z0000H : 3FFF");
}

TEST(VirtualKeys, QtKeysMapToThePlatformCodes) {
  struct Case {
    int qt;
    int vk;
  };
  // Letters and digits map to their ASCII codes. The last row shows that a key without a mapping
  // gives 0.
  const Case cases[] = {{Qt::Key_Left, 0x25}, {Qt::Key_Up, 0x26},     {Qt::Key_Right, 0x27},
                        {Qt::Key_Down, 0x28}, {Qt::Key_Delete, 0x2E}, {Qt::Key_Backspace, 0x08},
                        {Qt::Key_A, 'A'},     {Qt::Key_7, '7'},       {Qt::Key_F1, 0}};
  for (const Case& c : cases) EXPECT_EQ(VirtualKeyOf(c.qt), c.vk) << c.qt;
}
}  // namespace
