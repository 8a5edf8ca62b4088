// Which pass a chip command's progress belongs to, told from the counts the programmer
// reports, and the progress lines that carry it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/TesvoCli.h"
#include "file/Utf8Path.h"
#include "icsp/CommandPosition.h"
#include "tests/support/CliLanguage.h"
#include "tests/support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

// One pass as the programmer counts it: `total` steps of `area`, from 0.
struct Count {
  ProgressArea area;
  int total;
};

const char* AreaName(ProgressArea area) {
  switch (area) {
    case ProgressArea::Erase:
      return "erase";
    case ProgressArea::Program:
      return "program";
    case ProgressArea::Data:
      return "data";
    case ProgressArea::Config:
      return "config";
  }
  return "";
}

// The passes the position tells apart, in order, as "area pass".
std::vector<std::string> PassesOf(ChipCommand command, const std::vector<Count>& counts) {
  CommandPosition position;
  position.Expect(command, 64, 8);
  std::vector<std::string> passes;
  std::optional<CommandPass> last;
  for (const Count& count : counts) {
    for (int done = 0; done <= count.total; ++done) {
      position.OnProgress(count.area, done, count.total);
      if (done == 0 || position.Pass() != last) {
        passes.push_back(std::string(AreaName(count.area)) + " " + PassName(*position.Pass()));
      }
      last = position.Pass();
    }
  }
  return passes;
}

constexpr ProgressArea kErase = ProgressArea::Erase;
constexpr ProgressArea kProgram = ProgressArea::Program;
constexpr ProgressArea kData = ProgressArea::Data;
constexpr ProgressArea kConfig = ProgressArea::Config;

TEST(ProgressLabelTest, EachPassIsToldByWhatItDoes) {
  const struct {
    const char* what;
    ChipCommand command;
    std::vector<Count> counts;
    std::vector<std::string> passes;
  } cases[] = {
      {"a word-by-word write",
       ChipCommand::kWriteAll,
       {{kErase, 1},
        {kConfig, 1},
        {kProgram, 64},
        {kProgram, 64},
        {kData, 8},
        {kData, 8},
        {kConfig, 1},
        {kConfig, 1}},
       {"erase erase", "config read", "program write", "program read-back", "data write",
        "data read-back", "config write", "config read-back"}},
      {"a latched write: blocks, then the read-back in the same count",
       ChipCommand::kWriteProgram,
       {{kConfig, 1}, {kProgram, 128}, {kProgram, 64}},
       {"config read", "program write", "program read-back", "program read-back"}},
      {"one configuration write",
       ChipCommand::kWriteConfig,
       {{kConfig, 1}, {kConfig, 1}, {kConfig, 1}},
       {"config read", "config write", "config read-back"}},
      {"a verify",
       ChipCommand::kVerify,
       {{kConfig, 1}, {kProgram, 64}, {kProgram, 64}, {kData, 8}, {kData, 8}},
       {"config read", "program verify", "program verify", "data verify", "data verify"}},
      {"a read, twice over every area",
       ChipCommand::kRead,
       {{kProgram, 64}, {kData, 8}, {kConfig, 1}, {kProgram, 64}, {kData, 8}, {kConfig, 1}},
       {"program read", "data read", "config read", "program read-back", "data read-back",
        "config read-back"}},
  };
  for (const auto& c : cases) EXPECT_EQ(PassesOf(c.command, c.counts), c.passes) << c.what;
}

TEST(ProgressLabelTest, ALatchedCountIsSplitIntoItsTwoPasses) {
  CommandPosition position;
  position.Expect(ChipCommand::kWriteAll, 64, 8);
  position.OnProgress(kErase, 0, 1);
  position.OnProgress(kConfig, 0, 1);
  // 64 words written in whole blocks, then read back: 128 steps in one count.
  position.OnProgress(kProgram, 64, 128);
  EXPECT_EQ(position.Pass(), CommandPass::kWrite);
  EXPECT_EQ(position.PassDone(), 64);
  EXPECT_EQ(position.PassTotal(), 64);
  position.OnProgress(kProgram, 65, 128);
  EXPECT_EQ(position.Pass(), CommandPass::kReadBack);
  EXPECT_EQ(position.PassDone(), 1);
  EXPECT_EQ(position.PassTotal(), 64);
  EXPECT_EQ(position.Unfinished(), "in program memory at address 0001H");
}

// The command in-process with its error stream taken for a terminal, so that it draws the
// live lines: each pass's last one stays on the stream before the next begins.
std::vector<std::string> LiveLinesOfAWrite(const ScratchFolder& folder) {
  ScratchFolder::Write(folder / "in.hex", ":020000000528D1\n:00000001FF\n");
  fs::copy_file(fs::path(TESVO_SOURCE_DIR) / "tesvo.ini", folder / "tesvo.ini");
  std::ofstream(folder / "tesvo.ini", std::ios::app) << CliLanguageSetting(CliLanguage::kEnglish);
  const std::string ini = Utf8OfPath(folder / "tesvo.ini");
  const std::string hex = Utf8OfPath(folder / "in.hex");
  const std::string chip = Utf8OfPath(folder / "chip.txt");
  const std::vector<const char*> argv = {"tesvo-cli", "--ini",      ini.c_str(), "write",
                                         hex.c_str(), "--sim",      "16F628A",   "--device",
                                         "16F628A",   "--sim-file", chip.c_str()};
  std::ostringstream out;
  std::ostringstream err;
  const CliConsole console{.errIsTerminal = true};
  EXPECT_EQ(RunTesvoCli(static_cast<int>(argv.size()), argv.data(), out, err, console), 0)
      << err.str();
  std::vector<std::string> finished;
  std::istringstream lines(err.str());
  for (std::string line; std::getline(lines, line);) {
    const size_t last = line.rfind('\r');
    finished.push_back(last == std::string::npos ? line : line.substr(last + 1));
  }
  return finished;
}

// The seconds and the estimate of a pass's last live line, "data write [###] 100% 0.27 s of
// ~0.263 s"; the estimate is -1 where the line gives none.
struct LiveLine {
  double seconds = -1;
  double estimate = -1;
};

std::optional<LiveLine> FinishedLine(const std::vector<std::string>& lines,
                                     const std::string& label) {
  for (const std::string& line : lines) {
    if (!line.starts_with(label + " ")) continue;
    const size_t percent = line.find("] 100% ");
    if (percent == std::string::npos) continue;
    LiveLine live;
    const char* rest = line.c_str() + percent + 7;
    if (std::sscanf(rest, " %lf s of ~%lf s", &live.seconds, &live.estimate) < 1) continue;
    return live;
  }
  return std::nullopt;
}

TEST(ProgressLabelTest, TheLiveLineComparesEachWritePassWithItsOwnEstimate) {
  const ScratchFolder folder;
  const std::vector<std::string> lines = LiveLinesOfAWrite(folder);
  const std::optional<LiveLine> program = FinishedLine(lines, "program write");
  const std::optional<LiveLine> data = FinishedLine(lines, "data write");
  const std::optional<LiveLine> readBack = FinishedLine(lines, "config read-back");
  ASSERT_TRUE(program && data && readBack) << testing::PrintToString(lines);
  EXPECT_GT(data->estimate, 0);
  // The pass's own time, which the command's time (the program area's before it) would dwarf.
  EXPECT_LT(data->seconds, 2 * data->estimate);
  EXPECT_GT(program->seconds, data->seconds);
  EXPECT_EQ(readBack->estimate, -1) << "a pass without programming waits has no estimate";
}

}  // namespace
