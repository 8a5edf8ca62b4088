// tesvo-cli in-process on a simulated chip whose memory file cannot be saved: every name for
// the replacement's temporary file is taken through the file layer's seam, as a full or
// unwritable folder would refuse it, without filling a disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/TesvoCli.h"
#include "file/FileOpenWatch.h"
#include "file/Utf8Path.h"
#include "tests/support/CliLanguage.h"
#include "tests/support/OpenObserverScope.h"
#include "tests/support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kHexText = ":020000000528D1\n:00000001FF\n";

struct CliResult {
  int status = -1;
  std::string out;
  std::string err;
};

class SimulatedChipSaveTest : public testing::Test {
 protected:
  void SetUp() override {
    fs::copy_file(fs::path(TESVO_SOURCE_DIR) / "tesvo.ini", folder_ / "tesvo.ini");
    // The messages are held to their Japanese, whatever language the system has.
    std::ofstream(folder_ / "tesvo.ini", std::ios::app) << "\n[option]\nlanguage=ja\n";
    std::ofstream(folder_ / "tesvo.ini", std::ios::app)
        << CliLanguageSetting(CliLanguage::kJapanese);
    ScratchFolder::Write(folder_ / "in.hex", kHexText);
  }

  CliResult Cli(std::vector<std::string> command) {
    const std::string ini = Utf8OfPath(folder_ / "tesvo.ini");
    const std::string chip = Utf8OfPath(Chip());
    std::vector<const char*> argv = {"tesvo-cli", "--ini", ini.c_str()};
    for (const std::string& arg : command) argv.push_back(arg.c_str());
    for (const char* arg : {"--sim", "16F877A", "--device", "16F877A", "--sim-file"}) {
      argv.push_back(arg);
    }
    argv.push_back(chip.c_str());
    std::ostringstream out;
    std::ostringstream err;
    CliResult run;
    run.status = RunTesvoCli(static_cast<int>(argv.size()), argv.data(), out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
  }

  fs::path Chip() const { return folder_ / "chip.txt"; }
  std::string Hex() const { return Utf8OfPath(folder_ / "in.hex"); }

  ScratchFolder folder_;
};

TEST_F(SimulatedChipSaveTest, ACommandWhoseChipCannotBeSavedFails) {
  ASSERT_EQ(Cli({"write", Hex()}).status, 0);
  const std::string written = ScratchFolder::Read(Chip());
  for (const std::vector<std::string>& command :
       std::vector<std::vector<std::string>>{{"erase"}, {"write", Hex()}}) {
    SCOPED_TRACE(command[0]);
    CliResult run;
    {
      const OpenObserverScope crowd([this](FileOpen what, const fs::path& path) {
        if (what == FileOpen::kTemporary && path.parent_path() == folder_.Path() &&
            path.filename().string().starts_with("chip.txt")) {
          std::ofstream(path) << "taken";
        }
      });
      run = Cli(command);
    }
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_NE(run.err.find("シミュレータのチップの内容を保存できませんでした\n"), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find(Utf8OfPath(Chip())), std::string::npos) << "names the file";
    EXPECT_EQ(run.out, "") << "no completion";
    EXPECT_EQ(ScratchFolder::Read(Chip()), written) << "the file as it was";
  }
  const CliResult verify = Cli({"verify", Hex()});
  EXPECT_EQ(verify.status, 0) << "the file still holds the first write: " << verify.err;
}

}  // namespace
