// The window and tesvo-cli on the same faulty simulated chip: the same areas fail at the same
// first address, and each front end reports it its own way.

#include <filesystem>
#include <sstream>
#include <string_view>

#include "backend/OpenPortBackend.h"
#include "image/HexFile.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/RunCli.h"
#include "ui/main/MainIds.h"

namespace {
using namespace main_ids;
using ChipCommandSeamTest = MainWindowFixture;

// Whether `line` is one of tesvo-cli's progress lines,
// "tesvo-cli: <area> [<pass>] <n>% <seconds> s". (No std::regex: it draws false warnings in
// the sanitizer build.)
bool IsProgressLine(std::string_view line) {
  constexpr std::string_view kPrefix = "tesvo-cli: ";
  if (line.substr(0, kPrefix.size()) != kPrefix) return false;
  line.remove_prefix(kPrefix.size());
  bool area = false;
  for (const std::string_view name : {"消去", "プログラム", "データ", "コンフィグ"}) {
    if (line.substr(0, name.size()) == name) {
      line.remove_prefix(name.size());
      area = true;
      break;
    }
  }
  // The pass after the area, where the line names one.
  for (const std::string_view pass : {" 書き込み", " 読み戻し", " べりファイ", " 読み込み"}) {
    if (line.substr(0, pass.size()) == pass && line.substr(pass.size(), 1) == " ") {
      line.remove_prefix(pass.size());
      break;
    }
  }
  const size_t blanks = line.find_first_not_of(' ');
  if (!area || blanks == 0 || blanks == std::string_view::npos) return false;
  line.remove_prefix(blanks);
  const size_t digits = line.find_first_not_of("0123456789");
  if (digits == 0 || line.substr(digits, 2) != "% ") return false;
  line.remove_prefix(digits + 2);
  const size_t number = line.find_first_not_of("0123456789.");
  return number != 0 && number != std::string_view::npos && line.substr(number) == " s";
}

// tesvo-cli's error stream without its progress lines.
std::string WithoutProgress(const std::string& err) {
  std::istringstream lines(err);
  std::string kept;
  for (std::string line; std::getline(lines, line);) {
    if (!IsProgressLine(line)) kept += line + '\n';
  }
  return kept;
}

TEST_F(ChipCommandSeamTest, WindowAndCliFailTheSameAreasAtTheSameFirstAddress) {
  // Both open the chip that tesvo.ini describes, kept in one memory file between them.
  ASSERT_TRUE(ini->WriteString("simulator", "stuckCell", "program:0x1A3=0x0000,data:0x21=0x00"));
  ASSERT_TRUE(ini->WriteString("simulator", "memoryFile", (Folder() / "chip.bin").string()));
  PortBackendError error;
  backend = OpenPortBackend(*ini, {}, &error);
  ASSERT_NE(backend, nullptr) << error.text;
  Start();
  for (int i = 0; i < 16; ++i) dlg->Image().program[i] = static_cast<uint16_t>(0x2800 + i);
  dlg->Image().data[3] = 0x41;
  dlg->RefreshAllViews();
  const std::string hex = (Folder() / "image.hex").string();
  HexFile writer;
  ASSERT_TRUE(writer.WriteHexFile(hex, dlg->Image()));
  const std::vector<std::string> writeFailures = {"プログラム領域書き込み失敗!\nアドレス:01a3H",
                                                  "データ領域書き込み失敗!\nアドレス:0021H"};

  for (int i = 0; i < 3; ++i) answerer.Ok();
  Click(kWrite);
  std::vector<std::string> shown = Messages();
  ASSERT_FALSE(shown.empty());
  shown.erase(shown.begin());  // the confirmation
  EXPECT_EQ(shown, writeFailures) << "no completion after a failure";
  answerer.Clear();

  CliRun cli = RunCli({"write", hex, "--device", "PIC16F877A", "--ini", ini->Path().string()},
                      Folder(), 0, "/dev/null", CliLanguage::kJapanese);
  EXPECT_EQ(cli.status, 5);
  EXPECT_EQ(WithoutProgress(cli.err),
            "tesvo-cli: " + writeFailures[0] + "\ntesvo-cli: " + writeFailures[1] + "\n");
  EXPECT_EQ(cli.out, "");

  // Verify: the window names the failing areas alone, tesvo-cli adds the first address; both
  // found the same one.
  for (int i = 0; i < 3; ++i) answerer.Ok();
  const ChipOutcome verify = dlg->RunChipCommand(ChipCommand::kVerify);
  EXPECT_EQ(Messages(), (std::vector<std::string>{"プログラム領域べりファイ失敗",
                                                  "データ領域べりファイ失敗", "べりファイ完了"}));
  EXPECT_EQ(verify.failedArea, MemoryArea::kProgram);
  EXPECT_EQ(verify.firstFailAddress, 0x1A3);
  cli = RunCli({"verify", hex, "--device", "PIC16F877A", "--ini", ini->Path().string()}, Folder(),
               0, "/dev/null", CliLanguage::kJapanese);
  EXPECT_EQ(cli.status, 5);
  EXPECT_EQ(WithoutProgress(cli.err),
            "tesvo-cli: プログラム領域べりファイ失敗\nアドレス:01a3H\n"
            "tesvo-cli: データ領域べりファイ失敗\nアドレス:0021H\n");
  EXPECT_EQ(cli.out, "") << "the window's closing box is no completion line of a failed run";
}
// An empty socket reads like a blank chip; neither front end may take it for one.
TEST_F(ChipCommandSeamTest, AnEmptySocketIsNamedByBothAndChangesNothing) {
  MakeBackend("PIC16F877A", [](SimulatorSettings& s) { s.faults.chipAbsent = true; });
  Start();
  dlg->Image().program[0] = 0x2805;
  dlg->RefreshAllViews();
  const std::string view = TextOf(kProgramView);
  const std::string noAnswer = "チップが応答しません\nソケットと電源を確認してください";
  for (const int command : {kRead, kErase, kWrite}) {
    answerer.Clear();
    answerer.Ok();
    answerer.Ok();
    Click(command);
    const std::vector<std::string> shown = Messages();
    ASSERT_EQ(shown.size(), 2u) << command;
    EXPECT_EQ(shown[1], noAnswer) << "and no completion";
  }
  answerer.Clear();
  answerer.Ok();
  Click(kVerify);
  EXPECT_EQ(Messages(), std::vector<std::string>{noAnswer});
  EXPECT_EQ(TextOf(kProgramView), view) << "the views keep what they showed";
  EXPECT_EQ(dlg->Image().program[0], 0x2805);

  ASSERT_TRUE(ini->WriteString("simulator", "noChip", "1"));
  const std::string out = (Folder() / "read.hex").string();
  const CliRun cli = RunCli({"read", out, "--device", "PIC16F877A", "--ini", ini->Path().string()},
                            Folder(), 0, "/dev/null", CliLanguage::kJapanese);
  EXPECT_EQ(cli.status, 6);
  EXPECT_EQ(WithoutProgress(cli.err), "tesvo-cli: " + noAnswer + "\n");
  EXPECT_EQ(cli.out, "");
  EXPECT_FALSE(std::filesystem::exists(out)) << "nothing saved";
}
}  // namespace

// A protected chip's read completes in both front ends, and both say that its protected
// areas came in as zeros; the window shows the zeros, tesvo-cli saves them.
TEST_F(ChipCommandSeamTest, AProtectedChipIsNamedByBothAndItsReadIsKept) {
  MakeBackend("PIC16F877A", [](SimulatorSettings& s) { s.chip.codeProtected = true; });
  Start();
  dlg->Image().program[0] = 0x2805;
  answerer.Ok();
  answerer.Ok();
  Click(kRead);
  const std::string named =
      "コードプロテクトがオンです(プログラム領域は0で読み込まれました)\n"
      "データプロテクトがオンです(データ領域は0で読み込まれました)";
  EXPECT_EQ(Messages(),
            (std::vector<std::string>{"読み込みますがよろしいですか?", "読み込み完了\n" + named}));
  EXPECT_EQ(dlg->Image().program[0], 0);
  EXPECT_EQ(FirstLine(TextOf(kProgramView)),
            "0000H : 0000 0000 0000 0000 0000 0000 0000 0000  ................");

  ASSERT_TRUE(ini->WriteString("simulator", "codeProtected", "1"));
  const std::string out = (Folder() / "read.hex").string();
  const CliRun cli = RunCli({"read", out, "--device", "PIC16F877A", "--ini", ini->Path().string()},
                            Folder(), 0, "/dev/null", CliLanguage::kJapanese);
  EXPECT_EQ(cli.status, 8);
  EXPECT_EQ(WithoutProgress(cli.err), "tesvo-cli: " + named + "\n");
  EXPECT_EQ(cli.out, "読み込み完了 [シミュレータ]\n");
  EXPECT_TRUE(std::filesystem::exists(out)) << "saved all the same";
}
