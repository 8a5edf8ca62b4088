// tesvo-cli on the 12F629 family when the chip does not give its calibration: nothing erased
// without --osccal or --force, and osccal over a word that is there only with --force.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/RunCli.h"

namespace {

namespace fs = std::filesystem;

constexpr int kCalibrationUnknownStatus = 12;

// A folder with two settings files: the shipped one with its [simulator] section replaced by
// an empty one (plain.ini) and by one whose chip arrives code-protected (protected.ini).
class Folder {
 public:
  Folder() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    path_ = fs::temp_directory_path() /
            ("tesvo-calibration-" + std::string(test->name()) + "-" + std::to_string(getpid()));
    fs::remove_all(path_);
    fs::create_directories(path_);
    WriteIni("plain.ini", "");
    WriteIni("protected.ini", "codeProtected=1\n");
  }
  ~Folder() { fs::remove_all(path_); }
  fs::path Chip() const { return path_ / "chip.txt"; }

  CliRun Run(const std::string& ini, std::vector<std::string> args) const {
    args.insert(args.end(), {"--sim", "12F675", "--sim-file", Chip().string(), "--ini",
                             (path_ / ini).string()});
    return RunCli(args, path_, 120, "/dev/null", CliLanguage::kJapanese);
  }

  // The chip's program and data memory as its memory file holds them (the configuration
  // word shows the protection the simulator gives the chip at every start).
  std::string Memory() const {
    const std::string text = ReadAll(Chip());
    return text.substr(0, text.find("\nconfig "));
  }
  // The chip's OSCCAL word as its memory file holds it: the last word of the line at 03F0.
  std::string Osccal() const {
    const std::string text = ReadAll(Chip());
    const size_t line = text.find("\n03F0 ");
    if (line == std::string::npos) return "no 03F0 line";
    const size_t end = text.find('\n', line + 1);
    return text.substr(end - 4, 4);
  }
  void SetOsccal(const std::string& word) const {
    std::string text = ReadAll(Chip());
    const size_t line = text.find("\n03F0 ");
    ASSERT_NE(line, std::string::npos);
    text.replace(text.find('\n', line + 1) - 4, 4, word);
    std::ofstream(Chip(), std::ios::binary) << text;
  }

 private:
  void WriteIni(const std::string& name, const std::string& simulatorLines) const {
    std::ifstream shipped(TESVO_SOURCE_DIR "/tesvo.ini", std::ios::binary);
    std::ofstream ini(path_ / name, std::ios::binary);
    bool inSimulator = false;
    for (std::string line; std::getline(shipped, line);) {
      if (!line.empty() && line[0] == '[') inSimulator = line.rfind("[simulator]", 0) == 0;
      if (!inSimulator) ini << line << '\n';
    }
    ini << "\n[simulator]\n" << simulatorLines;
  }

  fs::path path_;
};

TEST(CalibrationCommandsTest, AProtectedChipIsErasedOnlyWithAGivenOsccalOrForce) {
  const Folder folder;
  const std::string hex = std::string(TESVO_TEST_DATA) + "/data/12f675.hex";
  ASSERT_EQ(folder.Run("plain.ini", {"write", hex}).status, 0);
  const std::string chip = folder.Memory();
  for (const std::vector<std::string>& command :
       {std::vector<std::string>{"erase"}, {"write", hex}}) {
    const CliRun run = folder.Run("protected.ini", command);
    EXPECT_EQ(run.status, kCalibrationUnknownStatus) << command[0] << run.err;
    EXPECT_NE(run.err.find("OSCCALの値 0000H がRETLW(34xxH)ではありません"), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("消去しませんでした"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("--osccal 0x34xx"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(folder.Memory(), chip) << command[0] << ": nothing erased";
  }
  EXPECT_EQ(folder.Run("protected.ini", {"erase", "--osccal", "0x3580"}).status, 64);

  CliRun run = folder.Run("protected.ini", {"write", hex, "--osccal", "0x3480"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(folder.Osccal(), "3480");

  run = folder.Run("protected.ini", {"erase", "--force"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("--force: チップが返さなかった校正値なしで消去します"), std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("警告: OSCCAL(03FFH)の値 3FFFH"), std::string::npos) << run.err;
  EXPECT_EQ(folder.Osccal(), "3FFF");
  run = folder.Run("plain.ini", {"osccal", "0x3468"});
  EXPECT_EQ(run.status, 0) << run.err;
  run = folder.Run("plain.ini", {"id"});
  EXPECT_NE(run.out.find("OSCCAL:3468H  バンドギャップ:1000H"), std::string::npos) << run.out;
}

// A lost OSCCAL (3FFF) is no value to put back either: the erase asks for it too.
TEST(CalibrationCommandsTest, ALostOsccalIsAskedForBeforeAnErase) {
  const Folder folder;
  ASSERT_EQ(folder.Run("plain.ini", {"erase"}).status, 0);
  folder.SetOsccal("3FFF");
  CliRun run = folder.Run("plain.ini", {"erase"});
  EXPECT_EQ(run.status, kCalibrationUnknownStatus) << run.err;
  EXPECT_NE(run.err.find("OSCCALの値 3FFFH がRETLW"), std::string::npos) << run.err;
  run = folder.Run("plain.ini", {"erase", "--osccal", "0x3468"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(folder.Osccal(), "3468");
}

// A word that is there (here 0000, as an earlier programmer wrote back a protected chip's
// read) can only go with the whole chip: osccal does that under --force alone.
TEST(CalibrationCommandsTest, OsccalWritesOverAWordThatIsThereOnlyWithForce) {
  const Folder folder;
  const std::string hex = std::string(TESVO_TEST_DATA) + "/data/12f675.hex";
  ASSERT_EQ(folder.Run("plain.ini", {"write", hex}).status, 0);
  folder.SetOsccal("0000");
  const std::string chip = ReadAll(folder.Chip());
  CliRun run = folder.Run("plain.ini", {"osccal", "0x3468"});
  EXPECT_EQ(run.status, 5) << run.err;
  EXPECT_NE(run.err.find("--force ではバンドギャップを残してチップ全体を消去"), std::string::npos)
      << run.err;
  EXPECT_EQ(ReadAll(folder.Chip()), chip);

  run = folder.Run("plain.ini", {"osccal", "0x3468", "--force"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "OSCCAL 0x3468 を書き込みました [シミュレータ]\n");
  run = folder.Run("plain.ini", {"id"});
  EXPECT_NE(run.out.find("OSCCAL:3468H  バンドギャップ:1000H"), std::string::npos) << run.out;
  EXPECT_EQ(folder.Run("plain.ini", {"verify", hex}).status, 5) << "the chip was erased";
}

}  // namespace
