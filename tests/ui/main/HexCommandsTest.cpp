/*
 * Opens and saves Intel HEX files through the window's buttons and checks messages, image, views
 * and the bytes on disk. The tests write small files into the fixture's folder, let the answerer
 * choose them in the dialog and queue an OK for each message expected. Addresses in the records
 * count bytes, two to a program word with the low byte first, so 0x400E is the configuration word
 * 0x2007 and 0x4200 is data byte 0.
 */
#include <fstream>
#include <sstream>

#include "tests/support/MainWindowFixture.h"
#include "ui/main/MainIds.h"

namespace {
using namespace main_ids;
using HexCommandsTest = MainWindowFixture;

std::string Slurp(const std::filesystem::path& path) {
  // Binary mode keeps the line ends as they are on disk, which the save test compares.
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Returns the path so that the call can stand inside ChooseFile. The temporary stream closes at
// the end of its statement, so the file is complete by then.
std::filesystem::path Write(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// Program words 0 and 1 (0x2805, 0x3FFF), the configuration word 0x3F32 and data byte 0 0x41.
constexpr const char* kGoodHex =
    ":020000040000FA\r\n"
    ":040000000528FF3F91\r\n"
    ":02400E00323F3F\r\n"
    ":0242000041007B\r\n"
    ":00000001FF\r\n";

TEST_F(HexCommandsTest, OpenRefreshesTheViewsFromTheFile) {
  Start();
  answerer.ChooseFile(Write(Folder() / "good.hex", kGoodHex).string());
  Click(kHexOpen);
  EXPECT_TRUE(Messages().empty());
  // Seventeen characters cover the address and the first two words.
  EXPECT_EQ(FirstLine(dlg->ProgramViewText()).substr(0, 17), "0000H : 2805 3FFF");
  EXPECT_EQ(TextOf(kConfigDisplay), "3F32H");
  EXPECT_EQ(FirstLine(TextOf(kDataView)).substr(0, 10), "0000H : 41");
}

TEST_F(HexCommandsTest, FaultyFilesShowFailureAndLeaveImageAndViews) {
  // The records carry 2805 for word 0, as a good file would. A loader that stored words while
  // still checking would leave it behind, for instance in the case that lacks just the end record.
  struct Case {
    const char* name;
    const char* text;
  };
  const Case cases[] = {
      {"lower-case digit", ":040000000528ff3f91\r\n:00000001FF\r\n"},
      {"no end record", ":040000000528FF3F91\r\n"},
      {"bad checksum", ":040000000528FF3F00\r\n:00000001FF\r\n"},
      {"blank line", ":040000000528FF3F91\r\n\r\n:00000001FF\r\n"},
  };
  Start();
  const std::string shown = dlg->ProgramViewText();
  // A copy, to be compared after each failed load.
  const MemoryImage before = dlg->Image();
  for (const Case& c : cases) {
    answerer.ChooseFile(Write(Folder() / "bad.hex", c.text).string());
    answerer.Ok();
    Click(kHexOpen);
    EXPECT_EQ(Messages(), std::vector<std::string>{"失敗"}) << c.name;
    EXPECT_EQ(dlg->ProgramViewText(), shown) << c.name;
    EXPECT_EQ(dlg->Image().program, before.program) << c.name;
    answerer.Clear();
  }
}

TEST_F(HexCommandsTest, WordsOutsideTheDeviceLoadTheRestAndWarnAfterTheRefresh) {
  // Set before Start(), which takes the device from the settings.
  SetSetting("selectDevice", std::to_string(k16F84));  // 1024 words, one configuration word
  Start();
  // A second configuration word at 0x4010 belongs to no area of the 16F84.
  answerer.ChooseFile(
      Write(Folder() / "big.hex", ":040000000528FF3F91\r\n:024010000A3F65\r\n:00000001FF\r\n")
          .string());
  answerer.Ok();
  Click(kHexOpen);
  EXPECT_EQ(Messages(),
            std::vector<std::string>{
                "サイズが大きすぎます。\nデバイス設定が間違っている可能性があります。"});
  // The stray word does not stop the load; word 0 still arrives.
  EXPECT_EQ(FirstLine(dlg->ProgramViewText()).substr(0, 12), "0000H : 2805");
}

// Word 1 is first 0xFFFF, then the record at byte address 3 sets its high half to 0x12, giving
// 0x12FF. That fits in 14 bits, so the count is two: word 0 and the configuration word.
TEST_F(HexCommandsTest, WordsAbove14BitsLoadAs14BitsAndAreCountedAfterTheRefresh) {
  SetSetting("selectDevice", std::to_string(k16F84));
  Start();
  // Two program words and the configuration word of 0xFFFF; a byte record on a word's high half.
  answerer.ChooseFile(Write(Folder() / "filled.hex",
                            ":04000000FFFFFFFF00\r\n:02400E00FFFFB2\r\n:0100030012EA\r\n"
                            ":024010000A3F65\r\n:00000001FF\r\n")
                          .string());
  // Two messages follow: the size warning for 0x4010, then the count of cut words.
  answerer.Ok();
  answerer.Ok();
  Click(kHexOpen);
  EXPECT_EQ(Messages(), (std::vector<std::string>{
                            "サイズが大きすぎます。\nデバイス設定が間違っている可能性があります。",
                            "14ビットを超える語を14ビットで読み込みました（2語）"}));
  // 0xFFFF is cut to 3FFF, while 12FF stays whole.
  EXPECT_EQ(FirstLine(dlg->ProgramViewText()).substr(0, 17), "0000H : 3FFF 12FF");
  EXPECT_EQ(TextOf(kConfigDisplay), "3FFFH");
}

TEST_F(HexCommandsTest, DataBytesOnAWordsHighHalfAreNamedAfterTheLoad) {
  Start();
  // gpasm's one-byte record of "de 0xC3" at an odd byte address: the C3 falls on the unused
  // high half of data word 0x3F.
  answerer.ChooseFile(
      Write(Folder() / "gpasm.hex", ":01427F00C37B\r\n:01428000003D\r\n:00000001FF\r\n").string());
  // The second record, at the even address 0x4280, falls on a low half and is not counted; the
  // message names one byte.
  answerer.Ok();
  Click(kHexOpen);
  EXPECT_EQ(Messages(),
            std::vector<std::string>{"データEEPROMは各語の下位バイトだけを使うため、"
                                     "値のある上位バイトを読み込みませんでした（1バイト）"});
}

TEST_F(HexCommandsTest, CancelledDialogsChangeNothing) {
  Start();
  // Makes the view read 0FFF while the image has 3FFF, so that a save which took the view back
  // would show in the image.
  dlg->RichEditItem(kProgramView)->SetSelection({8, 9});
  dlg->RichEditItem(kProgramView)->ReplaceSelection("0");
  // An empty name stands for a cancelled file dialog.
  answerer.ChooseFile("");
  Click(kHexOpen);
  answerer.ChooseFile("");
  Click(kHexSave);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(dlg->Image().program[0], 0x3FFF) << "a cancelled save takes nothing back";
}

TEST_F(HexCommandsTest, SaveTakesTheViewsBackAndWritesEveryArea) {
  SetSetting("selectDevice", std::to_string(k16F84));
  Start();
  RichEdit* view = dlg->RichEditItem(kProgramView);
  view->SetSelection({8, 9});
  view->ReplaceSelection("8");  // "8FFF": the first digit above 3 counts as 3
  const std::filesystem::path out = Folder() / "saved";
  // The chosen name has no extension; the file is looked for below as saved.hex.
  answerer.ChooseFile(out.string());
  Click(kHexSave);
  EXPECT_TRUE(Messages().empty());
  const std::string text = Slurp(Folder() / "saved.hex");
  // Sixteen bytes, eight words of 3FFF with the low byte first. The typed 8FFF went out as FF3F.
  EXPECT_EQ(text.substr(0, text.find("\r\n")), ":10000000FF3FFF3FFF3FFF3FFF3FFF3FFF3FFF3F00");
  EXPECT_NE(text.find(":02400E00FF3F72\r\n"), std::string::npos);
  // The four user ID words at 0x2000, byte address 0x4000, each the blank 007F.
  EXPECT_NE(text.find(":084000007F007F007F007F00BC\r\n"), std::string::npos);
  // The end record is eleven characters, plus CR and LF.
  EXPECT_EQ(text.substr(text.size() - 13), ":00000001FF\r\n");
  EXPECT_EQ(dlg->Image().program[0], 0x3FFF);
  EXPECT_EQ(FirstLine(dlg->ProgramViewText()).substr(0, 12), "0000H : 3FFF")
      << "refreshed after saving";
}

TEST_F(HexCommandsTest, FailedSaveSaysSo) {
  Start();
  // The folder of the chosen name is a plain file: nothing can be written there.
  Write(Folder() / "plain", "not a folder");
  answerer.ChooseFile((Folder() / "plain" / "x.hex").string());
  // For the failure message; the file dialog has its own reply above.
  answerer.Ok();
  Click(kHexSave);
  EXPECT_EQ(Messages(), std::vector<std::string>{"失敗"});
  EXPECT_EQ(FirstLine(dlg->ProgramViewText()).substr(0, 12), "0000H : 3FFF") << "views refreshed";
}
}  // namespace
