// tesvo-cli's chip commands on a chip of another part than --device names: refused with their
// own status, the chip's memory file left byte for byte, and run anyway under --force.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/RunCli.h"

namespace {

namespace fs = std::filesystem;

// Exit status expected of a run refused because the chip's ID belongs to another part. The tests
// tell it apart from 0, which a forced run returns.
constexpr int kWrongPartStatus = 11;

// Owns one scratch directory for its lifetime. Runs on the same Folder share one chip.txt, so what
// one run leaves in the simulated chip is what the next one finds.
class Folder {
 public:
  Folder() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    // The test's name and the process ID keep tests that run at the same time in separate
    // directories.
    path_ = fs::temp_directory_path() /
            ("tesvo-wrong-part-" + std::string(test->name()) + "-" + std::to_string(getpid()));
    // A process that ended before its destructor ran may have left a directory of this name, and
    // an old chip.txt in it would become the starting chip.
    fs::remove_all(path_);
    fs::create_directories(path_);
    fs::copy_file(TESVO_SOURCE_DIR "/tesvo.ini", path_ / "tesvo.ini");
  }
  ~Folder() { fs::remove_all(path_); }
  const fs::path& Path() const { return path_; }

  // tesvo-cli with the chip `part` kept in chip.txt, the folder's tesvo.ini and `args`.
  CliRun Run(const std::string& part, std::vector<std::string> args) const {
    // Appended behind the caller's arguments, so the command word stays first.
    args.insert(args.end(), {"--sim", part, "--sim-file", (path_ / "chip.txt").string(), "--ini",
                             (path_ / "tesvo.ini").string()});
    return RunCli(args, path_, 120, "/dev/null", CliLanguage::kJapanese);
  }

 private:
  fs::path path_;
};

std::string Fixture(const std::string& part) {
  return std::string(TESVO_TEST_DATA) + "/data/" + part + ".hex";
}

// `chip` and `selected` go to --sim and --device without the PIC prefix, which the expected
// message adds: 12F675 and 12F683 are reported as PIC12F675 and PIC12F683. `fixture` is the base
// name of the hex file.
struct Pair {
  const char* chip;
  const char* fixture;
  const char* selected;
};

TEST(WrongPartCommandsTest, EveryCommandIsRefusedAndTheChipFileStays) {
  constexpr Pair kPairs[] = {
      {.chip = "12F675", .fixture = "12f675", .selected = "12F683"},
      {.chip = "16F88", .fixture = "16f88", .selected = "16F818"},
      {.chip = "16F877A", .fixture = "16f877a", .selected = "16F876A"},
      {.chip = "16F886", .fixture = "16f886", .selected = "16F690"},
  };
  for (const Pair& pair : kPairs) {
    SCOPED_TRACE(std::string(pair.chip) + " as " + pair.selected);
    // Built anew for each pair. The path is the same every time, so the destructor has to clear
    // one pair's chip before the next pair starts.
    const Folder folder;
    const std::string hex = Fixture(pair.fixture);
    // Programs the chip under its own ID first; without this the later comparisons would have no
    // written contents to protect.
    ASSERT_EQ(folder.Run(pair.chip, {"write", hex, "--device", "auto"}).status, 0);
    const std::string chip = ReadAll(folder.Path() / "chip.txt");
    const fs::path saved = folder.Path() / "read.hex";
    // The file read for the wrong row may look like a protecting word: --yes gets past that
    // question to the chip.
    const std::vector<std::vector<std::string>> commands = {
        {"write", hex, "--yes"},
        {"write", hex, "--only", "config", "--yes"},
        {"verify", hex},
        {"read", saved.string()},
        {"erase"}};
    // Taken by copy, because the device option is added to it.
    for (std::vector<std::string> command : commands) {
      command.insert(command.end(), {"--device", pair.selected});
      const CliRun run = folder.Run(pair.chip, command);
      EXPECT_EQ(run.status, kWrongPartStatus) << command[0] << run.err;
      EXPECT_NE(run.err.find(std::string("選択したデバイス(PIC") + pair.selected +
                             ")とチップのID(PIC" + pair.chip + ")が一致しません"),
                std::string::npos)
          << run.err;
      EXPECT_NE(run.err.find("--force"), std::string::npos) << run.err;
      EXPECT_EQ(run.out, "") << "no completion";
      // Compared after each command rather than once at the end, so a failure names the command
      // that changed the chip.
      EXPECT_EQ(ReadAll(folder.Path() / "chip.txt"), chip) << command[0];
      EXPECT_FALSE(fs::exists(saved));
    }
    // The same chip still verifies once its own part is selected, so the refusals came from the
    // selection and not from the chip or the hex file.
    EXPECT_EQ(folder.Run(pair.chip, {"verify", hex, "--device", "auto"}).status, 0);
  }
}

TEST(WrongPartCommandsTest, OsccalIsRefusedAndForceGoesOn) {
  const Folder folder;
  // This erase leaves the chip.txt that the refused command is compared with.
  ASSERT_EQ(folder.Run("12F675", {"erase", "--device", "12F675"}).status, 0);
  const std::string chip = ReadAll(folder.Path() / "chip.txt");
  CliRun run = folder.Run("12F675", {"osccal", "0x3480", "--device", "12F629"});
  EXPECT_EQ(run.status, kWrongPartStatus) << run.err;
  EXPECT_EQ(ReadAll(folder.Path() / "chip.txt"), chip);

  // With --force the mismatch is still reported on the error stream, but the command completes
  // with status 0.
  run = folder.Run(
      "12F675", {"read", (folder.Path() / "read.hex").string(), "--device", "12F629", "--force"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(
      run.err.find("選択したデバイス(PIC12F629)とチップのID(PIC12F675)が一致しません (--force)"),
      std::string::npos)
      << run.err;
  // rfind from position 0 matches only at the start, so the completion line must come first and
  // more output may follow it.
  EXPECT_EQ(run.out.rfind("読み込み完了 [シミュレータ]\n", 0), 0u) << run.out;
}

}  // namespace
