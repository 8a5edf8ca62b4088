#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include "tests/ui/LayerTestDialogs.h"
#include "tests/ui/RichEditDialog.h"
#include "ui/qt/QtRichEdit.h"

namespace {
constexpr RichEdit::Color kRed{255, 0, 0};

class RichEditTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dlg.Create(nullptr));
    edit = dlg.RichEditItem(30);
    ASSERT_NE(edit, nullptr);
    widget = dynamic_cast<QtRichEdit*>(edit);
    ASSERT_NE(widget, nullptr);
  }
  Dialog dlg{RichEditTemplate()};
  RichEdit* edit = nullptr;
  QtRichEdit* widget = nullptr;
};

TEST_F(RichEditTest, TextComesBackWithCrLfWhilePositionsCountOneCharacterPerBreak) {
  edit->SetText("0000H : 3FFF\r\n0008H : 0000\r\nlast");
  EXPECT_EQ(edit->Text(), "0000H : 3FFF\r\n0008H : 0000\r\nlast");
  EXPECT_EQ(edit->TextLength(), 12 + 1 + 12 + 1 + 4);
  EXPECT_EQ(edit->LineCount(), 3);
  EXPECT_EQ(edit->LineLength(0), 12);
  EXPECT_EQ(edit->LineLength(2), 4);
  EXPECT_EQ(edit->LineLength(9), 0);
  EXPECT_EQ(edit->LineFromChar(12), 0) << "the break belongs to its line";
  EXPECT_EQ(edit->LineFromChar(13), 1);
  EXPECT_EQ(edit->TextRange({11, 14}), "F\r0");
  EXPECT_EQ(dlg.Item(30)->Text(), edit->Text()) << "the window text is the same text";
  edit->SetText("lf\nonly");
  EXPECT_EQ(edit->Text(), "lf\r\nonly");
}

TEST_F(RichEditTest, SelectionReadsBackAndNamesItsLine) {
  edit->SetText("abc\r\ndef");
  edit->SetSelection({5, 6});
  EXPECT_EQ(edit->Selection(), (RichEdit::Range{5, 6}));
  EXPECT_EQ(edit->SelectedText(), "e");
  EXPECT_EQ(edit->LineFromChar(-1), 1);
  edit->SetSelection({2, 100});
  EXPECT_EQ(edit->Selection(), (RichEdit::Range{2, 7}));
  edit->SetSelection({0, -1});
  EXPECT_EQ(edit->SelectedText(), "abc\rdef");
}

TEST_F(RichEditTest, ReplacementKeepsTheColourSetAndRecordsNoUndo) {
  edit->SetText("3FFF 3FFF");
  const RichEdit::Color normal = edit->SelectionColor();
  edit->SetSelection({2, 3});
  edit->SetSelectionColor(kRed);
  edit->ReplaceSelection("4");
  EXPECT_EQ(edit->Text(), "3F4F 3FFF");
  EXPECT_EQ(edit->TextLength(), 9);
  edit->SetSelection({2, 3});
  EXPECT_EQ(edit->SelectionColor(), kRed);
  edit->SetSelection({3, 4});
  EXPECT_EQ(edit->SelectionColor(), normal) << "the neighbour keeps its colour";
  EXPECT_FALSE(widget->document()->isUndoAvailable());
  // A new text shows in the default colour again.
  edit->SetText("3FFF 3FFF");
  edit->SetSelection({2, 3});
  EXPECT_EQ(edit->SelectionColor(), normal);
}

TEST_F(RichEditTest, CharFromPointFindsTheCharacterUnderThePoint) {
  edit->SetText("0123456789\r\nabc");
  widget->ensurePolished();
  QTextCursor cursor(widget->document());
  for (int position : {0, 4, 9, 12, 13}) {
    cursor.setPosition(position);
    const QRect caret = widget->cursorRect(cursor);
    const int width = widget->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    // Both halves of the character's cell give the character.
    EXPECT_EQ(edit->CharFromPoint(caret.left() + 1, caret.center().y()), position);
    EXPECT_EQ(edit->CharFromPoint(caret.left() + width - 2, caret.center().y()), position);
  }
  cursor.setPosition(0);
  const QRect first = widget->cursorRect(cursor);
  EXPECT_EQ(edit->CharFromPoint(first.left() + 250, first.center().y()), 10)
      << "past a line: its break";
  cursor.setPosition(12);
  const QRect last = widget->cursorRect(cursor);
  EXPECT_EQ(edit->CharFromPoint(last.left() + 250, last.center().y()), edit->TextLength());
}

TEST_F(RichEditTest, SingleLineControlKeepsOneLine) {
  RichEdit* line = dlg.RichEditItem(31);
  ASSERT_NE(line, nullptr);
  line->SetText("2000H : 007F\r\nsecond");
  EXPECT_EQ(line->Text(), "2000H : 007F");
  EXPECT_EQ(line->LineCount(), 1);
  line->SetReadOnly(true);
  EXPECT_TRUE(dynamic_cast<QtRichEdit*>(line)->isReadOnly());
}
}  // namespace
