// tesvo-cli run in-process, so that the file layer's seam sees every open of tesvo.ini.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/TesvoCli.h"
#include "file/FileOpenWatch.h"
#include "file/Utf8Path.h"
#include "tests/support/OpenObserverScope.h"
#include "tests/support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

// A word at 0 of program memory.
constexpr const char* kHexText = ":020000000528D1\n:00000001FF\n";

TEST(CliSettingsTest, EveryCommandReadsTesvoIniOnceAndNeverWritesIt) {
  ScratchFolder folder;
  const fs::path ini = folder / "tesvo.ini";
  fs::copy_file(fs::path(TESVO_SOURCE_DIR) / "tesvo.ini", ini);
  const std::string before = ScratchFolder::Read(ini);
  const std::string hex = (folder / "in.hex").string();
  ScratchFolder::Write(hex, kHexText);
  const std::string chip = (folder / "chip.txt").string();

  // In this order, so that verify finds what write left in the simulated chip's memory file.
  const std::vector<std::vector<std::string>> commands = {
      {"devices"},
      {"dump", hex, "--device", "16F877A"},
      {"convert", hex, (folder / "out.hex").string(), "--device", "16F877A"},
      {"write", hex, "--sim", "16F877A", "--sim-file", chip, "--device", "16F877A"},
      {"verify", hex, "--sim", "16F877A", "--sim-file", chip, "--device", "16F877A"},
      {"read", (folder / "back.hex").string(), "--sim", "16F877A", "--sim-file", chip, "--device",
       "16F877A"},
      {"id", "--sim", "16F877A", "--sim-file", chip},
  };
  const std::string iniArgument = Utf8OfPath(ini);
  for (const std::vector<std::string>& command : commands) {
    SCOPED_TRACE(command[0]);
    std::vector<const char*> argv = {"tesvo-cli", "--ini", iniArgument.c_str()};
    for (const std::string& arg : command) argv.push_back(arg.c_str());
    int reads = 0;
    int temporaries = 0;
    const OpenObserverScope count([&](FileOpen what, const fs::path& path) {
      if (what == FileOpen::kRead && path == ini) ++reads;
      if (what == FileOpen::kTemporary && path.filename().string().starts_with("tesvo.ini.")) {
        ++temporaries;
      }
    });
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunTesvoCli(static_cast<int>(argv.size()), argv.data(), out, err), 0) << err.str();
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(temporaries, 0);
  }
  EXPECT_EQ(ScratchFolder::Read(ini), before);
}

}  // namespace
