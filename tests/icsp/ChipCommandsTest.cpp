// tesvo-cli's chip commands run as a program, on simulated chips kept in memory files.

#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "app/DeviceDatabase.h"
#include "image/HexFile.h"
#include "image/MemoryImage.h"
#include "tests/support/CliLanguage.h"
#include "tests/support/TestDevices.h"

namespace {

namespace fs = std::filesystem;

struct CliRun {
  int status = -1;
  std::string out;
  std::string err;
};

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A folder of its own with a copy of the shipped tesvo.ini, plus `simulatorLines` in a
// [simulator] section. The process id keeps it apart from the same test of another build
// running at the same time. The runs read no terminal: their input is empty. They speak
// Japanese, the chip messages' own language, unless told otherwise; with no language, the
// one the locale of this process gives.
class CliRig {
 public:
  explicit CliRig(const std::string& simulatorLines = "",
                  std::optional<CliLanguage> language = CliLanguage::kJapanese)
      : language_(language) {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("tesvo-chip-cli-") + test->test_suite_name() + "-" +
                       test->name() + "-" + std::to_string(getpid());
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    dir_ = fs::temp_directory_path() / name;
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // The shipped file without its own [simulator] section, which would come first.
    std::ifstream shipped(TESVO_SOURCE_DIR "/tesvo.ini", std::ios::binary);
    std::ofstream ini(Ini(), std::ios::binary);
    bool inSimulator = false;
    for (std::string line; std::getline(shipped, line);) {
      if (!line.empty() && line[0] == '[') inSimulator = line.rfind("[simulator]", 0) == 0;
      if (!inSimulator) ini << line << '\n';
    }
    ini << "\n[simulator]\n" << simulatorLines;
  }
  ~CliRig() { fs::remove_all(dir_); }

  fs::path Ini() const { return dir_ / "tesvo.ini"; }
  std::optional<CliLanguage> Language() const { return language_; }
  fs::path File(const std::string& name) const { return dir_ / name; }

  // `tag` names the output files, for runs at the same time.
  CliRun operator()(const std::string& arguments, const std::string& tag = "") const {
    const fs::path out = dir_ / ("stdout" + tag + ".txt");
    const fs::path err = dir_ / ("stderr" + tag + ".txt");
    const std::string command = (language_ ? CliLanguagePrefix(*language_) : "") + "'" + TESVO_CLI +
                                "' " + arguments + " --ini '" + Ini().string() + "' >'" +
                                out.string() + "' 2>'" + err.string() + "' </dev/null";
    const int raw = std::system(command.c_str());
    CliRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = Slurp(out);
    run.err = Slurp(err);
    return run;
  }

 private:
  std::optional<CliLanguage> language_;
  fs::path dir_;
};

std::string Fixture(const std::string& part) {
  return std::string(TESVO_TEST_DATA) + "/data/" + part + ".hex";
}

MemoryImage Loaded(const std::string& path, const std::string& devName, int32_t devType) {
  MemoryImage image;
  DeviceInfo row;
  row.devName = devName;
  row.progSize = 8192;
  row.dataSize = 256;
  row.userIdBase = 0x2000;
  row.configBase = 0x2007;
  row.dataBase = 0x2100;
  row.devType = devType;
  image.AddDevice(row);
  image.SetCurrentDevice(0);
  HexFile hex;
  EXPECT_EQ(hex.ReadHexFile(path, image), 0) << path;
  return image;
}

struct PartCase {
  const char* fixture;
  const char* devName;
  int32_t devType = 0;  // as the shipped row: the number of configuration words it reads
};

class ChipCommandsPartTest : public testing::TestWithParam<std::tuple<PartCase, const char*>> {};

// write (auto-detected where the part has an ID), verify, read back, erase, verify again.
TEST_P(ChipCommandsPartTest, WriteVerifyReadEraseRoundTrip) {
  const auto [part, port] = GetParam();
  CliRig cli;
  const std::string sim = std::string(" --sim ") + part.devName + " --sim-file '" +
                          cli.File("chip.bin").string() + "' --port " + port;
  const std::string device = std::string(" --device ") +
                             (std::string(part.devName) == "PIC16F84A" ? "auto" : part.devName);
  const std::string hex = "'" + Fixture(part.fixture) + "'";

  CliRun run = cli("write " + hex + sim + device);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.rfind("書き込み完了!  ", 0), 0u) << run.out;
  EXPECT_NE(run.err.find("プログラム 書き込み 100%"), std::string::npos) << run.err;

  run = cli("verify " + hex + sim + device);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "べりファイ完了 [シミュレータ]\n");

  run = cli("read '" + cli.File("back.hex").string() + "'" + sim + device);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "読み込み完了 [シミュレータ]\n");
  const MemoryImage written = Loaded(Fixture(part.fixture), part.devName, part.devType);
  const MemoryImage back = Loaded(cli.File("back.hex").string(), part.devName, part.devType);
  EXPECT_EQ(back.program, written.program);
  EXPECT_EQ(back.data, written.data);
  EXPECT_EQ(back.userId, written.userId);
  EXPECT_EQ(back.config, written.config);

  run = cli("erase" + sim + device);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "消去完了! [シミュレータ]\n");
  run = cli("verify " + hex + sim + device);
  EXPECT_EQ(run.status, 5);
  EXPECT_NE(run.err.find("プログラム領域べりファイ失敗\nアドレス:0000H"), std::string::npos)
      << run.err;
  EXPECT_EQ(run.out, "") << "no completion line after a failed verify";
}

INSTANTIATE_TEST_SUITE_P(
    Families, ChipCommandsPartTest,
    testing::Combine(
        testing::Values(PartCase{"16f84a", "PIC16F84A"}, PartCase{"16f628", "PIC16F628"},
                        PartCase{"16f628a", "PIC16F628A"}, PartCase{"16f877", "PIC16F877"},
                        PartCase{"16f88", "PIC16F88", 5}, PartCase{"16f877a", "PIC16F877A"},
                        PartCase{"16f818", "PIC16F818", 11}, PartCase{"16f819", "PIC16F819", 11},
                        PartCase{"16f716", "PIC16F716", 12}, PartCase{"16f72", "PIC16F72", 13},
                        PartCase{"16f77", "PIC16F77", 13}, PartCase{"16f737", "PIC16F737", 14},
                        PartCase{"16f777", "PIC16F777", 14}),
        testing::Values("LPT1", "COM2")),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).fixture) + "_" + std::get<1>(info.param);
    });

TEST(ChipCommandsTest, IdNamesTheMatchingRow) {
  CliRig cli;
  const CliRun run = cli("id --sim 16F877A");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "devid 113 (0x071) [シミュレータ]\nPIC16F877A\n");
}

// Single-area writes in mode 1 on an erased chip, then the whole chip verifies.
TEST(ChipCommandsTest, SingleAreaWritesOnAnErasedChip) {
  CliRig cli;
  const std::string sim = " --sim 16F88 --sim-file '" + cli.File("chip.bin").string() + "'";
  const std::string hex = "'" + Fixture("16f88") + "'";
  CliRun run = cli("write " + hex + " --only program" + sim);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.rfind("プログラム領域書き込み完了!  ", 0), 0u) << run.out;
  run = cli("write " + hex + " --only data" + sim);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "データ領域書き込み完了! [シミュレータ]\n");
  run = cli("write " + hex + " --only config" + sim);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "コンフィグ領域書き込み完了! [シミュレータ]\n");
  run = cli("verify " + hex + sim);
  EXPECT_EQ(run.status, 0) << run.err;
  run = cli("write " + hex + " --only eeprom" + sim);
  EXPECT_EQ(run.status, 64);
}

// Whether the device is named or detected, with the data line pulled up or down: nobody
// answers, and that is what every command says.
TEST(ChipCommandsTest, EmptySocketFailsEveryCommand) {
  const std::string noAnswer = "チップが応答しません\nソケットと電源を確認してください";
  for (const std::string lines : {"noChip=1\n", "noChip=1\nundriven=low\n"}) {
    CliRig cli(lines);
    const std::string hex = "'" + Fixture("16f877a") + "'";
    CliRun run = cli("id --sim 16F877A");
    EXPECT_EQ(run.status, 6) << lines;
    EXPECT_NE(run.err.find(noAnswer), std::string::npos) << run.err;
    const std::string out = cli.File("out.hex").string();
    for (const std::string& command :
         std::vector<std::string>{"write " + hex, "verify " + hex, "erase", "read '" + out + "'"}) {
      for (const std::string device : {"auto", "16F877A"}) {
        run = cli(command + " --sim 16F877A --device " + device);
        EXPECT_EQ(run.status, 6) << command << " --device " << device << ", " << lines;
        EXPECT_NE(run.err.find(noAnswer), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("手動で設定"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("に合うデバイスの行がありません"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("領域"), std::string::npos) << "no area was started: " << run.err;
        EXPECT_EQ(run.out, "");
      }
    }
    EXPECT_FALSE(std::filesystem::exists(out)) << "nothing saved";
  }
}

// A part without a device ID reads like an empty socket: detection cannot tell them apart,
// and says how to go on.
TEST(ChipCommandsTest, APartWithoutAnIdNeedsItsName) {
  CliRig cli;
  const std::string hex = "'" + Fixture("16f84a") + "'";
  CliRun run = cli("write " + hex + " --sim 16F84");
  EXPECT_EQ(run.status, 6) << run.err;
  EXPECT_NE(run.err.find("チップが応答しません"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("--device で指定してください"), std::string::npos) << run.err;
  run = cli("write " + hex + " --sim 16F84 --device 16F84");
  EXPECT_EQ(run.status, 0) << run.err;
}

// A row added by hand for a part the programmer's 13 V would harm: every chip command is
// refused with the reason.
TEST(ChipCommandsTest, ARowNamingAnEightToNineVoltPartIsRefused) {
  CliRig cli(
      "\n[device53]\ndevName=PIC16F1827\ndevid=0\nprogSize=4096\ndataSize=256\n"
      "userIdBase=8192\nconfigBase=8199\ndataBase=8448\ndevType=10\n");
  const std::string hex = "'" + Fixture("16f887") + "'";
  const std::string chip = cli.File("chip.bin").string();
  for (const std::string& command :
       std::vector<std::string>{"write " + hex, "verify " + hex, "erase"}) {
    const CliRun run = cli(command + " --sim 16F887 --sim-file '" + chip + "' --device 16F1827");
    EXPECT_EQ(run.status, 10) << command << ": " << run.err;
    EXPECT_NE(run.err.find("MCLRに8～9V"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

TEST(ChipCommandsTest, NoisyLineFailsTheWrite) {
  CliRig cli("noiseRate=0.01\nnoiseSeed=7\n");
  const CliRun run = cli("write '" + Fixture("16f877") + "' --sim 16F877 --device 16F877");
  EXPECT_EQ(run.status, 5) << run.err;
}

// A protected chip reads zeros, which a file of zeros would match: verify and the single-area
// writes compare nothing on it; the write erases the protection away.
TEST(ChipCommandsTest, ProtectedChipIsComparedOnlyOnceErased) {
  const std::string hex = "'" + Fixture("16f628a") + "'";
  const std::string named =
      "コードプロテクトがオンです(プログラム領域は0と読めるため照合できません)\n"
      "データプロテクトがオンです(データ領域は0と読めるため照合できません)";
  for (const std::string& command :
       {"verify " + hex, "write " + hex + " --only program", "write " + hex + " --only data"}) {
    CliRig cli("codeProtected=1\n");
    const CliRun run = cli(command + " --sim 16F628A");
    EXPECT_EQ(run.status, 8) << command << run.err;
    EXPECT_NE(run.err.find(named), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("アドレス"), std::string::npos) << "no area was compared";
    EXPECT_EQ(run.out, "");
  }
  CliRig cli("codeProtected=1\n");
  const CliRun run = cli("write " + hex + " --sim 16F628A");
  EXPECT_EQ(run.status, 0) << run.err;
}

// A protected chip's read is saved, zeros and all, and named by its message and status; the
// configuration word saved is the chip's, so that the file says why.
TEST(ChipCommandsTest, ReadOfAProtectedChipIsSavedAndNamed) {
  CliRig cli("codeProtected=1\n");
  const fs::path out = cli.File("out.hex");
  const CliRun run = cli("read '" + out.string() + "' --sim 16F877A");
  EXPECT_EQ(run.status, 8) << run.err;
  EXPECT_EQ(run.out, "読み込み完了 [シミュレータ]\n");
  EXPECT_NE(run.err.find("コードプロテクトがオンです(プログラム領域は0で読み込まれました)\n"
                         "データプロテクトがオンです(データ領域は0で読み込まれました)"),
            std::string::npos)
      << run.err;
  const MemoryImage saved = Loaded(out.string(), "PIC16F877A", 6);
  EXPECT_EQ(saved.program[0], 0);
  EXPECT_EQ(saved.config[0] & 0x2100, 0) << "CP and CPD as the chip has them";
}

struct ProtectingWordCase {
  const char* fixture;
  const char* part;
  int32_t devType;
  int32_t words;
  int32_t bytes;
  uint16_t config;
};

class ProtectingWordTest : public testing::TestWithParam<ProtectingWordCase> {};

// A configuration word that protects the chip is written only with --yes when the input is
// no terminal; without it nothing reaches the chip. The 16F84A's CP is ten bits (13:4), and a
// single 0 among them protects: 0x3F72 clears only bit 7.
TEST_P(ProtectingWordTest, IsWrittenOnlyWithYes) {
  const ProtectingWordCase& c = GetParam();
  CliRig cli("", CliLanguage::kEnglish);
  const std::string name = std::string("PIC") + c.part;
  MemoryImage image = ImageFor(MakeDevice(name, c.words, c.bytes, c.devType));
  HexFile hexFile;
  ASSERT_EQ(hexFile.ReadHexFile(Fixture(c.fixture), image), 0);
  image.config[0] = c.config;
  const std::string hex = "'" + cli.File("protected.hex").string() + "'";
  std::string reason;
  ASSERT_TRUE(hexFile.WriteHexFile(cli.File("protected.hex"), image, &reason)) << reason;
  const std::string chip = cli.File("chip.bin").string();
  const std::string sim =
      std::string(" --sim ") + c.part + " --device " + c.part + " --sim-file '" + chip + "'";

  for (const char* only : {"", " --only config"}) {
    const CliRun run = cli("write " + hex + only + sim);
    EXPECT_EQ(run.status, 9) << only << run.err;
    EXPECT_NE(run.err.find("tesvo-cli: warning: code protection is on"), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("nothing was written"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
  }
  const std::string out = cli.File("out.hex").string();
  ASSERT_EQ(cli("read '" + out + "'" + sim).status, 0);
  EXPECT_EQ(Loaded(out, name, c.devType).config[0], 0x3FFF) << "the chip was never written";
  // Areas without the configuration word ask nothing.
  CliRun run = cli("write " + hex + " --only program" + sim);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err.find("warning"), std::string::npos) << run.err;

  run = cli("write " + hex + " --yes" + sim);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("tesvo-cli: warning: code protection is on"), std::string::npos)
      << run.err;
  EXPECT_EQ(cli("verify " + hex + sim).status, 8) << "the chip is protected now";
}

INSTANTIATE_TEST_SUITE_P(Families, ProtectingWordTest,
                         testing::Values(ProtectingWordCase{.fixture = "16f628a",
                                                            .part = "16F628A",
                                                            .devType = 3,
                                                            .words = 2048,
                                                            .bytes = 128,
                                                            .config = 0x1FF1},
                                         ProtectingWordCase{.fixture = "16f84a",
                                                            .part = "16F84A",
                                                            .devType = 1,
                                                            .words = 1024,
                                                            .bytes = 64,
                                                            .config = 0x3F72}),
                         [](const auto& info) { return std::string(info.param.fixture); });

// Runs tesvo-cli with its output on a pseudo-terminal (no real device) and returns what the
// terminal received, or on a pipe when `terminal` is false.
struct TerminalRun {
  int status = -1;
  std::string screen;
};

TerminalRun RunOnTerminal(const CliRig& cli, const std::vector<std::string>& args) {
  std::vector<std::string> all = {TESVO_CLI};
  all.insert(all.end(), args.begin(), args.end());
  all.push_back("--ini");
  all.push_back(cli.Ini().string());
  std::vector<char*> argv;
  for (std::string& arg : all) argv.push_back(arg.data());
  argv.push_back(nullptr);
  int master = -1;
  const pid_t child = forkpty(&master, nullptr, nullptr, nullptr);
  if (child == 0) {
    if (cli.Language()) UseCliLanguage(*cli.Language());
    execv(argv[0], argv.data());
    _exit(127);
  }
  TerminalRun run;
  if (child < 0) return run;
  char buffer[4096];
  for (;;) {
    const ssize_t got = read(master, buffer, sizeof buffer);
    if (got <= 0) break;  // EIO once the child has closed the terminal
    run.screen.append(buffer, static_cast<size_t>(got));
  }
  close(master);
  int raw = 0;
  waitpid(child, &raw, 0);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return run;
}

// What stays visible of each terminal line: the text after its last carriage return, the
// erase-to-end-of-line sequences dropped.
std::vector<std::string> VisibleLines(const std::string& screen) {
  std::vector<std::string> lines;
  std::istringstream in(screen);
  for (std::string line; std::getline(in, line);) {
    while (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t cr = line.rfind('\r');
    if (cr != std::string::npos) line.erase(0, cr + 1);
    for (size_t at; (at = line.find("\x1b[K")) != std::string::npos;) line.erase(at, 3);
    lines.push_back(line);
  }
  return lines;
}

// On a terminal each area is one line rewritten in place, ending at 100% with its seconds and
// the least the row's waits allow; on a pipe the plain lines stay; --quiet shows no progress.
TEST(ChipCommandsTest, ProgressFitsATerminalAPipeAndQuiet) {
  CliRig cli;
  const std::string hex = Fixture("16f877a");
  const std::string chip = cli.File("chip.bin").string();
  const std::vector<std::string> write = {"write",    hex,       "--sim",      "16F877A",
                                          "--device", "16F877A", "--sim-file", chip};
  const TerminalRun terminal = RunOnTerminal(cli, write);
  EXPECT_EQ(terminal.status, 0) << terminal.screen;
  EXPECT_GT(std::count(terminal.screen.begin(), terminal.screen.end(), '\r'), 50)
      << "the program line is rewritten as it goes";
  std::vector<std::string> progress;
  // Progress lines are the ones with a percentage; the result line has none.
  for (const std::string& line : VisibleLines(terminal.screen))
    if (line.find('%') != std::string::npos) progress.push_back(line);
  // One line for each pass over an area, left at 100%.
  ASSERT_GE(progress.size(), 4u) << terminal.screen;
  std::set<std::string> areas;
  for (const std::string& line : progress) {
    areas.insert(line.substr(0, line.find(' ')));
    EXPECT_NE(line.find(" [####################] 100% "), std::string::npos) << line;
    // The row's waits are those of the passes that erase or write.
    if (line.rfind("消去", 0) == 0 || line.find(" 書き込み ") != std::string::npos) {
      EXPECT_NE(line.find(" s(目安 ~"), std::string::npos) << line;
    }
  }
  EXPECT_EQ(areas, (std::set<std::string>{"消去", "プログラム", "データ", "コンフィグ"}));
  // 8192 words in 8-word latches, one 1 ms cycle each: 1.02 s at the least.
  EXPECT_NE(terminal.screen.find("プログラム 書き込み [####################] 100%"),
            std::string::npos);
  EXPECT_NE(terminal.screen.find(" s(目安 ~1.02 s)"), std::string::npos);
  EXPECT_NE(terminal.screen.find("書き込み完了!"), std::string::npos);

  const TerminalRun verify =
      RunOnTerminal(cli, {"verify", hex, "--sim", "16F877A", "--sim-file", chip});
  EXPECT_EQ(verify.status, 0) << verify.screen;
  for (const std::string& line : VisibleLines(verify.screen)) {
    if (line.find('%') != std::string::npos) {
      EXPECT_EQ(line.find("目安"), std::string::npos) << "verify waits for nothing: " << line;
    }
  }

  const CliRun piped = cli("write '" + hex + "' --sim 16F877A --device 16F877A");
  EXPECT_EQ(piped.status, 0) << piped.err;
  EXPECT_EQ(piped.err.find('\r'), std::string::npos);
  EXPECT_EQ(piped.err.find('\x1b'), std::string::npos);
  EXPECT_NE(piped.err.find("tesvo-cli: 消去   0% "), std::string::npos) << piped.err;
  EXPECT_NE(piped.err.find("tesvo-cli: プログラム 書き込み 100% "), std::string::npos) << piped.err;

  const TerminalRun quiet = RunOnTerminal(cli, {"write", hex, "--sim", "16F877A", "--quiet"});
  EXPECT_EQ(quiet.status, 0) << quiet.screen;
  EXPECT_EQ(quiet.screen.find('%'), std::string::npos) << quiet.screen;
  EXPECT_EQ(quiet.screen.find("tesvo-cli:"), std::string::npos) << quiet.screen;
  EXPECT_NE(quiet.screen.find("書き込み完了"), std::string::npos) << quiet.screen;
}

// Two runs on one simulated chip at once: each saves the memory file through a temporary of
// its own, so the file stays whole and nothing is left beside it.
TEST(ChipCommandsTest, TwoRunsSharingOneMemoryFile) {
  CliRig cli;
  const std::string sim =
      " --sim 16F84A --device 16F84A --sim-file '" + cli.File("chip.txt").string() + "'";
  const std::string hex = "'" + Fixture("16f84a") + "'";
  CliRun first;
  CliRun second;
  std::thread a([&] { first = cli("write " + hex + sim, "-first"); });
  std::thread b([&] { second = cli("write " + hex + sim, "-second"); });
  a.join();
  b.join();
  EXPECT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(second.status, 0) << second.err;
  const CliRun verify = cli("verify " + hex + sim);
  EXPECT_EQ(verify.status, 0) << verify.err;
  for (const auto& entry : fs::directory_iterator(cli.File(""))) {
    EXPECT_EQ(entry.path().filename().string().find("tesvo-tmp"), std::string::npos)
        << entry.path();
  }
}

TEST(ChipCommandsTest, UsageAndSetupFailuresHaveTheirStatuses) {
  CliRig cli;
  const std::string hex = "'" + Fixture("16f877a") + "'";
  EXPECT_EQ(cli("write " + hex + " --sim 16F877A --device 16F999").status, 64);
  EXPECT_EQ(cli("write '" + cli.File("missing.hex").string() + "' --sim 16F877A").status, 2);
  EXPECT_EQ(cli("id --sim 16F877A --port LPT9").status, 64) << "no such port: wrong usage";
  EXPECT_EQ(cli("id --sim 16F999").status, 3);
  EXPECT_EQ(cli("read --sim 16F877A").status, 64) << "read needs a file";
  const CliRun unwritable =
      cli("read '" + cli.File("no/such/dir/out.hex").string() + "' --sim 16F877A");
  EXPECT_EQ(unwritable.status, 2) << unwritable.err;
}

TEST(ChipCommandsTest, ASimulatorSettingNotUnderstoodIsAFileFailureInEnglish) {
  CliRig cli("noiseRate=2\n", CliLanguage::kEnglish);
  const CliRun run = cli("id --sim 16F877A");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("tesvo.ini [simulator] noiseRate=2: expected a number from 0 to 1"),
            std::string::npos)
      << run.err;
}

// The parts with factory calibration: a gpasm file written, verified and read back, with the
// chip's calibration values printed by read and id and the same after every command.
struct CalibratedCase {
  const char* fixture;
  const char* devName;
  const char* values;  // as read and id print them
};

// A HEX file loaded for the device row of the shipped tesvo.ini named `devName`.
MemoryImage LoadedForShippedRow(const std::string& path, const std::string& devName) {
  MemoryImage image;
  for (const DeviceInfo& row : ReadDeviceRows(IniFile(TESVO_SOURCE_DIR "/tesvo.ini")))
    if (row.devName == devName) image.AddDevice(row);
  EXPECT_TRUE(image.SetCurrentDevice(0)) << devName;
  EXPECT_EQ(HexFile().ReadHexFile(path, image), 0) << path;
  return image;
}

class CalibratedChipCommandsTest
    : public testing::TestWithParam<std::tuple<CalibratedCase, const char*>> {};

TEST_P(CalibratedChipCommandsTest, CalibrationIsPrintedAndKept) {
  const auto [part, port] = GetParam();
  // The file's configuration sets the chip running its own program: on the serial port the
  // second VPP pulse must stop it.
  CliRig cli("vppStopsProgram=1\n");
  const std::string sim = std::string(" --sim ") + part.devName + " --sim-file '" +
                          cli.File("chip.bin").string() + "' --port " + port;
  const std::string hex = "'" + Fixture(part.fixture) + "'";
  const std::string values = std::string(part.values) + "\n";

  CliRun run = cli("id" + sim);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find(std::string(part.devName) + "\n" + values), std::string::npos) << run.out;
  run = cli("write " + hex + sim);
  EXPECT_EQ(run.status, 0) << run.err;
  run = cli("verify " + hex + sim);
  EXPECT_EQ(run.status, 0) << run.err;
  run = cli("read '" + cli.File("back.hex").string() + "'" + sim);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "読み込み完了 [シミュレータ]\n" + values);
  EXPECT_EQ(run.err.find("警告"), std::string::npos) << run.err;

  const MemoryImage written = LoadedForShippedRow(Fixture(part.fixture), part.devName);
  const MemoryImage back = LoadedForShippedRow(cli.File("back.hex").string(), part.devName);
  auto program = written.program;
  if (std::string(part.values).starts_with("OSCCAL")) {
    program[0x3FF] = 0x3468;  // the chip's own, saved as it was read
    // Bits 11-9 are unimplemented and read as zeros.
    EXPECT_EQ(back.config[0], (written.config[0] & 0x01FF) | 0x1000) << "the chip's band gap";
  } else {
    EXPECT_EQ(back.config, written.config);
  }
  EXPECT_EQ(back.program, program);
  EXPECT_EQ(back.data, written.data);
  EXPECT_EQ(back.userId, written.userId);

  run = cli("erase" + sim);
  EXPECT_EQ(run.status, 0) << run.err;
  run = cli("id" + sim);
  EXPECT_NE(run.out.find(values), std::string::npos) << run.out;
}

INSTANTIATE_TEST_SUITE_P(
    Families, CalibratedChipCommandsTest,
    testing::Combine(
        testing::Values(
            CalibratedCase{"12f629", "PIC12F629", "OSCCAL:3468H  バンドギャップ:1000H"},
            CalibratedCase{"16f690", "PIC16F690", "キャリブレーションワード 2008H:2B5DH"},
            CalibratedCase{"12f635", "PIC12F635",
                           "キャリブレーションワード 2008H:2B5DH 2009H:1C3AH"},
            CalibratedCase{"16f887", "PIC16F887", "キャリブレーションワード 2009H:2B5DH"}),
        testing::Values("LPT1", "COM1")),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).fixture) + "_" + std::get<1>(info.param);
    });

// The OSCCAL word of a memory file set blank, as an earlier careless erase leaves it.
void LoseOsccal(const fs::path& memoryFile) {
  std::string text = Slurp(memoryFile);
  const size_t line = text.find("\n03F0 ");
  ASSERT_NE(line, std::string::npos);
  const size_t end = text.find('\n', line + 1);
  text.replace(end - 4, 4, "3FFF");
  std::ofstream(memoryFile, std::ios::binary) << text;
}

// A chip whose OSCCAL was lost: warned about by read, erase and write (which erase only under
// --force: there is no value to put back), and given a value back by osccal, which takes only
// a RETLW and writes over a word that is there only under --force.
TEST(ChipCommandsTest, LostOsccalIsWarnedAndWrittenBack) {
  CliRig cli;
  const fs::path chip = cli.File("chip.bin");
  const std::string sim = " --sim 12F675 --sim-file '" + chip.string() + "'";
  const std::string out = " '" + cli.File("back.hex").string() + "'";
  ASSERT_EQ(cli("erase" + sim).status, 0);
  LoseOsccal(chip);

  EXPECT_EQ(cli("erase" + sim).status, 12);
  for (const std::string& command : {std::string("read") + out, std::string("erase --force"),
                                     "write '" + Fixture("12f675") + "' --force"}) {
    const CliRun run = cli(command + sim);
    EXPECT_EQ(run.status, 0) << command << run.err;
    EXPECT_NE(run.err.find("警告: OSCCAL(03FFH)の値 3FFFH がRETLW(34xxH)ではありません"),
              std::string::npos)
        << command << run.err;
  }
  CliRun run = cli("osccal 0x1234" + sim);
  EXPECT_EQ(run.status, 64);
  EXPECT_NE(run.err.find("0x1234 はRETLW"), std::string::npos) << run.err;
  EXPECT_EQ(cli("osccal 34xx" + sim).status, 64);
  EXPECT_EQ(cli("osccal 0x3480 --sim 16F690").status, 64) << "no OSCCAL word";

  run = cli("osccal 0x3480" + sim);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "OSCCAL 0x3480 を書き込みました [シミュレータ]\n");
  run = cli("id" + sim);
  EXPECT_NE(run.out.find("OSCCAL:3480H"), std::string::npos) << run.out;
  EXPECT_EQ(run.err, "");
  run = cli("osccal 0x3460" + sim);
  EXPECT_EQ(run.status, 5);
  EXPECT_NE(run.err.find("OSCCALは 0x3480 です。書き込むのは失われた(空の)OSCCALだけ"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(cli("verify '" + Fixture("12f675") + "'" + sim).status, 0);
}

// A part set to run its own program (internal oscillator, MCLR off): the serial port cannot
// reach it and says why; the parallel port can.
TEST(ChipCommandsTest, ChipRunningItsProgramNeedsTheParallelPort) {
  CliRig cli;
  const std::string chip =
      " --sim 12F629 --device 12F629 --sim-file '" + cli.File("chip.bin").string() + "'";
  const std::string hex = "'" + Fixture("12f629") + "'";
  // The write itself gets in, and the file's configuration then sets the chip running.
  for (const char* command : {"write ", "verify "}) {
    const CliRun run = cli(command + hex + chip + " --port COM1");
    EXPECT_EQ(run.status, 6) << command;
    EXPECT_NE(run.err.find("チップが応答しません\n内部発振でMCLRを使わない設定"), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("パラレルポートのプログラマを使ってください"), std::string::npos);
  }
  EXPECT_EQ(cli("verify " + hex + chip + " --port LPT1").status, 0);
}

}  // namespace

namespace {

// A cell the erase cannot clear fails it, with the cell's address; nothing says it is erased.
TEST(ChipCommandsTest, AnEraseThatLeavesACellFailsWithItsAddress) {
  CliRig cli("stuckCell=program:0x10=0x0000\n");
  const CliRun run =
      cli("erase --sim 16F877A --sim-file '" + cli.File("chip.bin").string() + "' --port LPT1");
  EXPECT_EQ(run.status, 5);
  EXPECT_NE(run.err.find("消去失敗\nプログラム領域\nアドレス:0010H"), std::string::npos) << run.err;
  EXPECT_EQ(run.out.find("消去完了"), std::string::npos) << run.out;
}

// [option] language chooses the messages; without it the locale does, and a word that names
// no language ends every command before it starts.
TEST(ChipCommandsTest, TheLanguageSettingOrTheLocaleChoosesTheMessages) {
  struct Case {
    const char* option;  // the [option] lines, after the [simulator] section
    const char* locale;  // LC_ALL of the run
    const char* erased;  // what the failed erase says
  };
  const Case cases[] = {
      {"language=en\n", "ja_JP.UTF-8", "Erase failed\nProgram memory\nAddress: 0010H"},
      {"language=ja\n", "en_US.UTF-8", "消去失敗\nプログラム領域\nアドレス:0010H"},
      {"", "en_US.UTF-8", "Erase failed\nProgram memory\nAddress: 0010H"},
      {"", "ja_JP.UTF-8", "消去失敗\nプログラム領域\nアドレス:0010H"},
      {"", "C", "消去失敗\nプログラム領域\nアドレス:0010H"},
      {"", "", "消去失敗\nプログラム領域\nアドレス:0010H"},
  };
  const char* const before = std::getenv("LC_ALL");
  const std::string saved = before != nullptr ? before : "";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.option) + " LC_ALL=" + c.locale);
    setenv("LC_ALL", c.locale, 1);
    CliRig cli(std::string("stuckCell=program:0x10=0x0000\n[option]\n") + c.option, std::nullopt);
    const CliRun run =
        cli("erase --sim 16F877A --sim-file '" + cli.File("chip.bin").string() + "' --port LPT1");
    EXPECT_EQ(run.status, 5);
    EXPECT_NE(run.err.find(c.erased), std::string::npos) << run.err;
  }

  setenv("LC_ALL", "en_US.UTF-8", 1);
  CliRig wrong("[option]\nlanguage=english\n", std::nullopt);
  const std::string settings = Slurp(wrong.Ini());
  const CliRun run = wrong("id --sim 16F877A");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("tesvo.ini [option] language=english: expected ja | en"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(run.out, "") << "nothing was done";
  EXPECT_EQ(Slurp(wrong.Ini()), settings);
  if (before != nullptr) {
    setenv("LC_ALL", saved.c_str(), 1);
  } else {
    unsetenv("LC_ALL");
  }
}

}  // namespace

namespace {

// The setting reaches the write: with writeBlankWords=1 a one-word file loads every word of
// the chip, and the trace grows by those loads; the chip holds the file either way.
TEST(ChipCommandsTest, WriteBlankWordsWritesEveryWordOfAOneWordFile) {
  std::vector<size_t> traceLines;
  for (const char* option : {"", "[option]\nwriteBlankWords=1\n"}) {
    CliRig cli(std::string("traceFile=trace.txt\n") + option);
    {
      std::ofstream hex(cli.File("one.hex"), std::ios::binary);
      hex << ":02002000341298\n:00000001FF\n";  // 0x1234 at word 0x10
    }
    const std::string sim = " --sim 16F84A --sim-file '" + cli.File("chip.bin").string() + "'";
    CliRun run = cli("write '" + cli.File("one.hex").string() + "'" + sim);
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string trace = Slurp(cli.File("trace.txt"));
    traceLines.push_back(static_cast<size_t>(std::count(trace.begin(), trace.end(), '\n')));
    run = cli("verify '" + cli.File("one.hex").string() + "'" + sim);
    EXPECT_EQ(run.status, 0) << run.err;
  }
  ASSERT_EQ(traceLines.size(), 2u);
  EXPECT_GT(traceLines[1], traceLines[0] + 1000) << "a load of each of 1024 words";
}

}  // namespace
