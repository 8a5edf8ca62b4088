/*
 * Runs the dump editor without a window. A driver feeds it mouse and key events by hand and keeps
 * the text, selection and colours in a plain control that the editor changes through the rich-edit
 * interface. The shared table of sequences runs on that driver. Further tests compare the editor's
 * columns with the lines the image's view builders write, type across line ends, and take edited
 * text back into a memory image. In each use the view kind is set before any event, because the
 * columns depend on it, and Load does both that and the text.
 */
#include <gtest/gtest.h>

#include "image/DumpViews.h"
#include "image/MemoryImage.h"
#include "image/ParseHex.h"
#include "tests/support/PlainRichEdit.h"
#include "tests/ui/dumpedit/DumpEditCaseRunner.h"

namespace {

// Drives the editor the way a hosting control does, with the plain control playing the
// platform's own share of each event: placing the caret on a press, extending a drag,
// selecting a word on a double-click. Standard key and character handling must never run.
class PlainDriver : public DumpEditDriver {
 public:
  void Load(int32_t kind, const std::string& text) override {
    ASSERT_TRUE(editor_.SetViewKind(kind));
    edit_.SetText(text);
  }
  void Click(int line, int column) override {
    Press(line, column);
    Release();
  }
  // The second press arrives as a double-click after one full click, so the editor sees down, up,
  // double-click, up. The word selection is handed over as the platform's standard action, for the
  // editor to run.
  void DoubleClick(int line, int column) override {
    Click(line, column);
    const int x = PlainRichEdit::PointX(column), y = PlainRichEdit::PointY(line);
    editor_.OnLButtonDblClk(edit_, x, y, [&] { SelectWordAt(edit_.CharFromPoint(x, y)); });
    Release();
  }
  void DragWithoutRelease(int line, int from, int to) override {
    Press(line, from);
    const int stride = edit_.LineLength(0) + 1;
    edit_.SetSelection({line * stride + from, line * stride + to});
  }
  void Release() override {
    editor_.OnLButtonUp(edit_, 0, 0, [] {});
  }
  void Key(int virtualKey) override { editor_.OnKeyDown(edit_, virtualKey, StandardKeys()); }
  void Type(char32_t character) override {
    int key = VirtualKey::kOther;
    if (character == U'\b') key = VirtualKey::kBack;
    // A letter's virtual key is its capital, so 'a' and 'A' both send 0x41; the case reaches the
    // editor only through OnChar. Characters without a key here go as kOther.
    if (character >= U'a' && character <= U'z') key = static_cast<int>(character - U'a' + U'A');
    if ((character >= U'A' && character <= U'Z') || (character >= U'0' && character <= U'9'))
      key = static_cast<int>(character);
    editor_.OnKeyDown(edit_, key, StandardKeys());
    editor_.OnChar(edit_, character, StandardKeys());
  }
  RichEdit& Edit() override { return edit_; }
  bool IsRed(int position) override { return edit_.ColorAt(position) == CDumpEdit::kEditedColor; }

  const PlainRichEdit& Plain() const { return edit_; }
  bool StandardKeyHandlingRan() const { return standardKeyHandlingRan_; }

 private:
  void Press(int line, int column) {
    const int x = PlainRichEdit::PointX(column), y = PlainRichEdit::PointY(line);
    editor_.OnLButtonDown(edit_, x, y, [&] {
      const int at = edit_.CharFromPoint(x, y);
      edit_.SetSelection({at, at});
    });
  }
  // The flag is only ever set, so one standard action anywhere in a sequence still shows at its
  // end.
  RichEditInput::Standard StandardKeys() {
    return [this] { standardKeyHandlingRan_ = true; };
  }
  // Widens from the position to the nearest blank or line end on both sides. In "3FFF 3FFF",
  // position 6 selects 5 to 9; position 4, the blank itself, selects the word before it, 0 to 4.
  // The empty range past the text's end counts as no word.
  void SelectWordAt(int at) {
    auto isWord = [&](int position) {
      const std::string c = edit_.TextRange({position, position + 1});
      return !c.empty() && c[0] != ' ' && c[0] != '\r';
    };
    int start = at, end = at;
    while (start > 0 && isWord(start - 1)) --start;
    while (end < edit_.TextLength() && isWord(end)) ++end;
    edit_.SetSelection({start, end});
  }

  PlainRichEdit edit_;
  CDumpEdit editor_;
  bool standardKeyHandlingRan_ = false;
};

class DumpEditTableTest : public testing::TestWithParam<dumpcases::Case> {};

TEST_P(DumpEditTableTest, OnPlainControl) {
  PlainDriver driver;
  driver.Load(GetParam().kind, GetParam().text);
  dumpcases::ExpectCase(driver, GetParam());
  EXPECT_FALSE(driver.Plain().ColouredWithFontSwitching())
      << "colours are set with automatic font switching off";
  EXPECT_FALSE(driver.StandardKeyHandlingRan()) << "keys and characters are all consumed";
}

INSTANTIATE_TEST_SUITE_P(Sequences, DumpEditTableTest, testing::ValuesIn(dumpcases::All()),
                         dumpcases::CaseName);

// The editor's columns, found in the first line of each view the image builds from cells
// whose digits and characters all differ: the cells sit one width apart from the blank that
// opens the first, two blanks follow, and the character column shows each cell's bytes.
TEST(DumpEditViewKindTest, FollowsTheColumnsOfEachViewAndRefusesOtherKinds) {
  MemoryImage image = dumptext::ImageOf(8, 8, 0x2000);
  for (int i = 0; i < 8; ++i) {
    // Word 0 is 0x4142, shown as "AB", and word 7 is 0x4F50, shown as "OP"; no byte repeats, so a
    // column off by one cannot match.
    image.program[static_cast<size_t>(i)] =
        static_cast<uint16_t>((0x41 + 2 * i) << 8 | (0x42 + 2 * i));
    image.data[static_cast<size_t>(i)] = static_cast<uint16_t>(0x61 + i);
  }
  for (int i = 0; i < 4; ++i)
    image.userId[static_cast<size_t>(i)] =
        static_cast<uint16_t>((0x30 + 2 * i) << 8 | (0x31 + 2 * i));

  struct View {
    int32_t kind;
    std::string line;
    std::vector<uint16_t> cells;
    int charsPerCell;
  };
  const std::vector<uint16_t> program(image.program.begin(), image.program.begin() + 8);
  const std::vector<uint16_t> data(image.data.begin(), image.data.begin() + 8);
  const std::vector<uint16_t> userId(image.userId.begin(), image.userId.end());
  for (const View& view : {View{CDumpEdit::kProgramWords, BuildProgramView(image), program, 2},
                           View{CDumpEdit::kDataBytes, BuildDataView(image), data, 1},
                           View{CDumpEdit::kUserIdWords, BuildUserIdView(image), userId, 2}}) {
    SCOPED_TRACE(view.kind);
    CDumpEdit editor;
    ASSERT_TRUE(editor.SetViewKind(view.kind));
    EXPECT_EQ(editor.viewKind(), view.kind);
    const std::string& line = view.line;
    // Fatal, since the indexing below relies on the line reaching asciiEnd.
    ASSERT_EQ(static_cast<size_t>(editor.asciiEnd()), line.size());
    const int cells = static_cast<int>(view.cells.size());
    EXPECT_EQ(editor.hexEnd() - editor.hexStart(), cells * editor.cellWidth());
    for (int j = 0; j < cells; ++j) {
      // A cell begins with its blank: with a program cell 5 wide starting at column 7, word 1 has
      // its blank at 12 and its digits at 13 to 16.
      const size_t blank = static_cast<size_t>(editor.hexStart() + j * editor.cellWidth());
      EXPECT_EQ(line[blank], ' ') << "cell " << j;
      EXPECT_EQ(ParseHex(line.substr(blank + 1, static_cast<size_t>(editor.cellWidth() - 1))),
                view.cells[static_cast<size_t>(j)])
          << "cell " << j;
      for (int b = 0; b < view.charsPerCell; ++b) {
        // The high byte comes first: a two-character cell shifts by 8, then 0, so 0x4142 gives
        // 'A', then 'B'. A data byte has the single shift 0.
        const int shift = 8 * (view.charsPerCell - 1 - b);
        EXPECT_EQ(line[static_cast<size_t>(editor.asciiStart() + j * view.charsPerCell + b)],
                  static_cast<char>((view.cells[static_cast<size_t>(j)] >> shift) & 0xFF))
            << "character " << b << " of cell " << j;
      }
    }
    EXPECT_EQ(line.substr(static_cast<size_t>(editor.hexEnd()),
                          static_cast<size_t>(editor.asciiStart() - editor.hexEnd())),
              "  ");
  }
  CDumpEdit editor;
  ASSERT_TRUE(editor.SetViewKind(CDumpEdit::kDataBytes));
  // A refused kind must leave both the former kind and its columns in force.
  const int32_t dataHexEnd = editor.hexEnd();
  EXPECT_FALSE(editor.SetViewKind(3));
  EXPECT_FALSE(editor.SetViewKind(-1));
  EXPECT_EQ(editor.viewKind(), CDumpEdit::kDataBytes);
  EXPECT_EQ(editor.hexEnd(), dataHexEnd);
}

TEST(DumpEditEntryTest, EditsOnEveryLineOfALargeDumpKeepItsLength) {
  PlainDriver driver;
  driver.Load(CDumpEdit::kProgramWords, dumptext::Program(dumpcases::Blank(24, 0x3FFF)));
  const std::string before = driver.Edit().Text();
  driver.Click(0, 8);
  for (int i = 0; i < 3 * 32; ++i) driver.Type(U'0' + static_cast<char32_t>(i % 10));
  EXPECT_EQ(driver.Edit().Text().size(), before.size());
  EXPECT_EQ(driver.Edit().TextRange({2 * 66 + 8, 2 * 66 + 12}), "4567");
}

}  // namespace

namespace {

// The views' own texts: what the editor leaves behind must take back into the image.
TEST(DumpEditTakeBackTest, EditedViewsTakeBackIntoTheImage) {
  MemoryImage image;
  image.AddDevice({"16F84A", 0x2B, 1020, 64, 0x2000, 0x2007, 0x2100, 0, 0, 0, 0});
  ASSERT_TRUE(image.SetCurrentDevice(0));

  PlainDriver program;
  program.Load(CDumpEdit::kProgramWords, BuildProgramView(image));
  // Word 0 has its digits in columns 8 to 11, so column 10 replaces only the last two: 3FFF
  // becomes 3F41.
  program.Click(0, 10);
  for (char32_t c : {U'4', U'1'}) program.Type(c);
  program.Click(127, 8);  // the shorter last line: words 1016 to 1019
  for (char32_t c : {U'f', U'0', U'0', U'0'}) program.Type(c);
  ASSERT_TRUE(TakeBackProgramView(program.Edit().Text(), image).Complete());
  EXPECT_EQ(image.program[0], 0x3F41);
  EXPECT_EQ(image.program[1016], 0x3000);  // the word limit applies on take-back
  EXPECT_EQ(image.program[1017], 0x3FFF);

  PlainDriver data;
  data.Load(CDumpEdit::kDataBytes, BuildDataView(image));
  // Data characters stand in columns 33 to 40, so this is the last one: byte 7 * 8 + 7 = 63.
  data.Click(7, 40);
  data.Type(U'J');
  ASSERT_TRUE(TakeBackDataView(data.Edit().Text(), image).Complete());
  EXPECT_EQ(image.data[63], 0x4A);

  PlainDriver userId;
  userId.Load(CDumpEdit::kUserIdWords, BuildUserIdView(image));
  userId.Click(0, 32);  // the low byte of word 1
  userId.Type(U'z');
  ASSERT_TRUE(TakeBackUserIdView(userId.Edit().Text(), image).Complete());
  EXPECT_EQ(image.userId[1], 0x007A);
}

}  // namespace
