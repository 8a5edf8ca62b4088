/*
 * Checks the rules for positions, line breaks, selections and colours that a control must keep,
 * whichever implementation is behind the RichEdit interface. Each case takes a control from its
 * subject, sets a text and compares what reads back after selecting, colouring or replacing.
 * Expected positions count one for each character and one for each line break, however many bytes
 * either takes. Cell geometry and undo state are asked of the subject rather than of the control.
 */
#pragma once

// What every rich-edit control promises the dump views and the dump editor, as one typed
// suite: each control's test program instantiates it with a subject class of its own
//   INSTANTIATE_TYPED_TEST_SUITE_P(Name, RichEditContractTest, SubjectClass);
// where SubjectClass is default-constructible and implements RichEditSubject.

#include <gtest/gtest.h>

#include <string>

#include "ui/platform/RichEdit.h"

class RichEditSubject {
 public:
  struct Box {
    int left, top, width, height;  // client pixels
  };

  virtual ~RichEditSubject() = default;
  // False when the control could not be made; the cases then fail with Failure().
  virtual bool Ready() const = 0;
  virtual std::string Failure() const { return "the control could not be made"; }
  // A multi-line control that takes Enter, like the program view.
  virtual RichEdit& Edit() = 0;
  // A one-line control like the user-ID view, or nullptr where the implementation has no
  // such control.
  virtual RichEdit* SingleLine() = 0;
  // The cell of the character at `position` of Edit().
  virtual Box BoxOf(int position) = 0;
  // True when the control holds something the user could undo.
  virtual bool CanUndo() = 0;
};

template <class Subject>
class RichEditContractTest : public testing::Test {
 protected:
  // GoogleTest makes a new fixture, and with it a new subject, for each case. A fatal failure here
  // keeps the case's body from running on a control that could not be made.
  void SetUp() override { ASSERT_TRUE(subject.Ready()) << subject.Failure(); }

  static constexpr RichEdit::Color kRed{255, 0, 0};
  static constexpr RichEdit::Color kBlue{0, 0, 255};
  Subject subject;
};

TYPED_TEST_SUITE_P(RichEditContractTest);

TYPED_TEST_P(RichEditContractTest, TextComesBackWithCrLfWhilePositionsCountOneCharacterPerBreak) {
  // The fixture is a base class that depends on the template parameter, so its members are found
  // only through this->.
  RichEdit& edit = this->subject.Edit();
  // The first line fills positions 0 to 11 and its break is 12; the second line is 13 to 24 with
  // its break at 25; "last" is 26 to 29.
  edit.SetText("0000H : 3FFF\r\n0008H : 0000\r\nlast");
  EXPECT_EQ(edit.Text(), "0000H : 3FFF\r\n0008H : 0000\r\nlast");
  EXPECT_EQ(edit.TextLength(), 12 + 1 + 12 + 1 + 4);
  EXPECT_EQ(edit.LineCount(), 3);
  EXPECT_EQ(edit.LineLength(0), 12);
  EXPECT_EQ(edit.LineLength(2), 4);
  // A line number outside the text, above or below, must give 0.
  EXPECT_EQ(edit.LineLength(9), 0);
  EXPECT_EQ(edit.LineLength(-1), 0);
  EXPECT_EQ(edit.LineFromChar(12), 0) << "the break belongs to its line";
  EXPECT_EQ(edit.LineFromChar(13), 1);
  EXPECT_EQ(edit.LineFromChar(999), 2) << "past the end: the last line";
  EXPECT_EQ(edit.TextRange({11, 14}), "F\r0") << "a break reads as CR";
  EXPECT_EQ(edit.TextRange({25, -1}), "\rlast") << "an open end runs to the text's end";
  EXPECT_EQ(edit.TextRange({28, 100}), "st");
  EXPECT_EQ(edit.TextRange({5, 5}), "");
}

TYPED_TEST_P(RichEditContractTest, EveryKindOfLineBreakSetsOneBreak) {
  RichEdit& edit = this->subject.Edit();
  struct Case {
    const char* text;
    const char* back;
    int length, lines, lastLineLength;
  };
  for (const Case& c :
       {Case{"lf\nonly", "lf\r\nonly", 7, 2, 4}, Case{"cr\ronly", "cr\r\nonly", 7, 2, 4},
        Case{"a\r\n\r\nb", "a\r\n\r\nb", 4, 3, 1}, Case{"ab\r\n", "ab\r\n", 3, 2, 0},
        Case{"", "", 0, 1, 0}}) {
    SCOPED_TRACE(c.back);
    edit.SetText(c.text);
    EXPECT_EQ(edit.Text(), c.back);
    EXPECT_EQ(edit.TextLength(), c.length);
    EXPECT_EQ(edit.LineCount(), c.lines);
    // The last line tells whether a trailing break counts: after "ab" and a break there is a
    // second, empty line, and even an empty text has one line.
    EXPECT_EQ(edit.LineLength(c.lines - 1), c.lastLineLength);
  }
}

TYPED_TEST_P(RichEditContractTest, SelectionReadsBackAndNamesItsLine) {
  RichEdit& edit = this->subject.Edit();
  edit.SetText("abc\r\ndef");
  // The break is position 3, so d, e and f are 4, 5 and 6 and the length is 7, although the text
  // has 8 bytes.
  edit.SetSelection({5, 6});
  EXPECT_EQ(edit.Selection(), (RichEdit::Range{5, 6}));
  EXPECT_EQ(edit.SelectedText(), "e");
  EXPECT_EQ(edit.LineFromChar(-1), 1) << "the line of the selection start";
  edit.SetSelection({2, 100});
  EXPECT_EQ(edit.Selection(), (RichEdit::Range{2, 7})) << "clamped to the text";
  EXPECT_EQ(edit.SelectedText(), "c\rdef");
  edit.SetSelection({0, -1});
  EXPECT_EQ(edit.Selection(), (RichEdit::Range{0, 7})) << "everything";
  EXPECT_EQ(edit.SelectedText(), "abc\rdef");
  edit.SetSelection({7, 7});
  EXPECT_EQ(edit.Selection(), (RichEdit::Range{7, 7}));
  EXPECT_EQ(edit.SelectedText(), "");
  edit.SetText("new");
  EXPECT_EQ(edit.Selection(), (RichEdit::Range{0, 0})) << "a new text starts unselected";
}

TYPED_TEST_P(RichEditContractTest, ReplacementKeepsTheColourSetAndRecordsNoUndo) {
  RichEdit& edit = this->subject.Edit();
  edit.SetText("3FFF 3FFF");
  const RichEdit::Color normal = edit.SelectionColor();
  // Were the default colour red already, the comparisons below could not tell the coloured
  // character from its neighbours.
  ASSERT_NE(normal, this->kRed);
  edit.SetSelection({2, 3});
  edit.SetSelectionColor(this->kRed);
  edit.ReplaceSelection("4");
  EXPECT_EQ(edit.Text(), "3F4F 3FFF");
  EXPECT_EQ(edit.TextLength(), 9);
  EXPECT_EQ(edit.Selection(), (RichEdit::Range{3, 3})) << "the caret follows the new text";
  edit.SetSelection({2, 3});
  EXPECT_EQ(edit.SelectionColor(), this->kRed);
  edit.SetSelection({3, 4});
  EXPECT_EQ(edit.SelectionColor(), normal) << "the neighbour keeps its colour";
  edit.SetSelection({1, 2});
  EXPECT_EQ(edit.SelectionColor(), normal);
  // By now a text has been set, coloured and partly replaced; none of the three may leave an undo
  // step.
  EXPECT_FALSE(this->subject.CanUndo());
  // A new text shows in the default colour again.
  edit.SetText("3FFF 3FFF");
  edit.SetSelection({2, 3});
  EXPECT_EQ(edit.SelectionColor(), normal);
}

TYPED_TEST_P(RichEditContractTest, ColourOfAnEmptySelectionGoesToWhatIsTypedThere) {
  RichEdit& edit = this->subject.Edit();
  edit.SetText("ab");
  const RichEdit::Color normal = edit.SelectionColor();
  edit.SetSelection({1, 1});
  edit.SetSelectionColor(this->kBlue);
  // A caret covers no character, so only the inserted text can show the blue: x and y land on 1
  // and 2, and b moves to 3 with its old colour.
  edit.ReplaceSelection("xy");
  EXPECT_EQ(edit.Text(), "axyb");
  for (int position : {1, 2}) {
    edit.SetSelection({position, position + 1});
    EXPECT_EQ(edit.SelectionColor(), this->kBlue) << position;
  }
  edit.SetSelection({3, 4});
  EXPECT_EQ(edit.SelectionColor(), normal);
  // A new text forgets the colour of the insertion point too.
  edit.SetSelection({1, 1});
  edit.SetSelectionColor(this->kRed);
  edit.SetText("cd");
  edit.SetSelection({2, 2});
  // The insertion is at the text's end, where no following character lends its colour, so a red
  // left over from the old text would show here.
  edit.ReplaceSelection("e");
  edit.SetSelection({2, 3});
  EXPECT_EQ(edit.SelectionColor(), normal);
}

TYPED_TEST_P(RichEditContractTest, ReplacementTakesAnyLineBreakAsOne) {
  RichEdit& edit = this->subject.Edit();
  edit.SetText("ab");
  edit.SetSelection({1, 1});
  edit.ReplaceSelection("x\r\ny\nz");
  EXPECT_EQ(edit.Text(), "ax\r\ny\r\nzb");
  EXPECT_EQ(edit.TextLength(), 7);
  EXPECT_EQ(edit.LineCount(), 3);
  // Five positions go in at 1 (x, break, y, break, z), which puts the caret at 6 and makes the
  // length 2 + 5 = 7.
  EXPECT_EQ(edit.Selection(), (RichEdit::Range{6, 6}));
  edit.SetSelection({0, -1});
  edit.ReplaceSelection("");
  EXPECT_EQ(edit.Text(), "");
  EXPECT_EQ(edit.LineCount(), 1);
}

TYPED_TEST_P(RichEditContractTest, TextBeyondAsciiKeepsItsCharactersOnePositionEach) {
  RichEdit& edit = this->subject.Edit();
  // The literal is split before the e because a hex escape takes in every hex digit that follows
  // it, and e is one.
  const std::string text =
      "Gr\xC3\xBC\xC3\x9F"
      "e \xEF\xBC\xAD\xEF\xBC\xB3\r\n\xE3\x82\xB4";
  edit.SetText(text);  // "Grüße ＭＳ", then "ゴ"
  EXPECT_EQ(edit.Text(), text);
  // The first line's eight characters are 0 to 7, its break is 8 and the last character is 9.
  EXPECT_EQ(edit.TextLength(), 10);
  EXPECT_EQ(edit.LineLength(0), 8);
  EXPECT_EQ(edit.TextRange({2, 4}), "\xC3\xBC\xC3\x9F");
  EXPECT_EQ(edit.TextRange({9, 10}), "\xE3\x82\xB4");
  edit.SetSelection({6, 7});
  EXPECT_EQ(edit.SelectedText(), "\xEF\xBC\xAD");
  // A two-byte character takes the place of a three-byte one, and the length stays 10 because
  // positions do not count bytes.
  edit.ReplaceSelection("\xC3\xA9");
  EXPECT_EQ(edit.TextRange({0, 8}),
            "Gr\xC3\xBC\xC3\x9F"
            "e \xC3\xA9\xEF\xBC\xB3");
  EXPECT_EQ(edit.TextLength(), 10);
}

TYPED_TEST_P(RichEditContractTest, CharFromPointFindsTheCharacterUnderThePoint) {
  RichEdit& edit = this->subject.Edit();
  edit.SetText("0123456789\r\nabc");
  // The digits are 0 to 9 and a to c are 11 to 13. The break at 10 is reached further down, by a
  // point to the right of its line.
  for (int position : {0, 4, 9, 11, 12, 13}) {
    const RichEditSubject::Box box = this->subject.BoxOf(position);
    const int y = box.top + box.height / 2;
    // Both halves of the character's cell give the character.
    EXPECT_EQ(edit.CharFromPoint(box.left + 1, y), position);
    EXPECT_EQ(edit.CharFromPoint(box.left + box.width - 2, y), position);
  }
  const RichEditSubject::Box first = this->subject.BoxOf(0);
  EXPECT_EQ(edit.CharFromPoint(first.left + 25 * first.width, first.top + first.height / 2), 10)
      << "past a line: its break";
  const RichEditSubject::Box last = this->subject.BoxOf(11);
  EXPECT_EQ(edit.CharFromPoint(last.left + 25 * last.width, last.top + last.height / 2),
            edit.TextLength())
      << "past the last line: the text's end";
}

TYPED_TEST_P(RichEditContractTest, SingleLineControlKeepsOneLine) {
  RichEdit* line = this->subject.SingleLine();
  if (line == nullptr) GTEST_SKIP() << "this control has no one-line form";
  // The text is cut at the first break, not joined into one line: 12 characters remain and
  // "second" is gone.
  line->SetText("2000H : 007F\r\nsecond");
  EXPECT_EQ(line->Text(), "2000H : 007F");
  EXPECT_EQ(line->TextLength(), 12);
  EXPECT_EQ(line->LineCount(), 1);
  // A lone LF must cut the text just as CR LF does.
  line->SetText("0\n1");
  EXPECT_EQ(line->Text(), "0");
}

// GoogleTest needs every TYPED_TEST_P case of the suite named here; one that is left out stops the
// program with an error instead of being skipped quietly.
REGISTER_TYPED_TEST_SUITE_P(
    RichEditContractTest, TextComesBackWithCrLfWhilePositionsCountOneCharacterPerBreak,
    EveryKindOfLineBreakSetsOneBreak, SelectionReadsBackAndNamesItsLine,
    ReplacementKeepsTheColourSetAndRecordsNoUndo, ColourOfAnEmptySelectionGoesToWhatIsTypedThere,
    ReplacementTakesAnyLineBreakAsOne, TextBeyondAsciiKeepsItsCharactersOnePositionEach,
    CharFromPointFindsTheCharacterUnderThePoint, SingleLineControlKeepsOneLine);
