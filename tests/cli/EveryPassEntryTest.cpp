// A chip set to its internal oscillator with MCLR off runs its own program as soon as it has
// its supply: tesvo-cli's write, verify, read and erase reach it all the same, in every pass,
// on both programmer circuits.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "sim/chip/ChipMemory.h"
#include "sim/chip/MemoryFile.h"
#include "sim/chip/PartTable.h"
#include "tests/support/RunCli.h"

namespace {

namespace fs = std::filesystem;

struct RunsItsProgram {
  const char* part;
  uint16_t config;  // internal oscillator, MCLR off, nothing protected
};

void PrintTo(const RunsItsProgram& part, std::ostream* out) {
  *out << part.part;
}

constexpr RunsItsProgram kParts[] = {
    {.part = "16F628A", .config = 0x3F10},
    {.part = "16F88", .config = 0x3F10},
    {.part = "16F819", .config = 0x3F10},
    {.part = "16F690", .config = 0x3FD4},
};

constexpr uint16_t kProgram[] = {0x2805, 0x3FFF, 0x3FFF, 0x3FFF, 0x0009};

// An Intel HEX record of 14-bit words, low byte first.
std::string Record(uint32_t wordAddress, const std::vector<uint16_t>& words) {
  const uint32_t byteAddress = wordAddress * 2;
  std::vector<uint8_t> bytes = {static_cast<uint8_t>(words.size() * 2),
                                static_cast<uint8_t>(byteAddress >> 8),
                                static_cast<uint8_t>(byteAddress), 0};
  for (const uint16_t word : words) {
    bytes.push_back(static_cast<uint8_t>(word));
    bytes.push_back(static_cast<uint8_t>(word >> 8));
  }
  uint8_t sum = 0;
  for (const uint8_t byte : bytes) sum = static_cast<uint8_t>(sum + byte);
  bytes.push_back(static_cast<uint8_t>(-sum));
  std::string line = ":";
  for (const uint8_t byte : bytes) {
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02X", byte);
    line += digits;
  }
  return line + "\n";
}

// Where the programming mode of each pass on the parallel port came from: after the rest
// pattern 0x34, 0x30 starts a VPP-first entry and 0x24 followed by 0x20 a VDD-first one (0x24
// alone is the shutdown pattern).
struct Entries {
  int vppFirst = 0;
  int vddFirst = 0;
};

Entries ParallelEntriesOf(const fs::path& trace) {
  std::ifstream in(trace);
  std::vector<unsigned> writes;
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    std::string ns, access, address, value;
    if (fields >> ns >> access >> address >> value && access == "W" && address == "378") {
      writes.push_back(static_cast<unsigned>(std::stoul(value, nullptr, 16)));
    }
  }
  Entries entries;
  for (size_t i = 0; i + 1 < writes.size(); ++i) {
    if (writes[i] != 0x34) continue;
    if (writes[i + 1] == 0x30) ++entries.vppFirst;
    if (writes[i + 1] == 0x24 && i + 2 < writes.size() && writes[i + 2] == 0x20) {
      ++entries.vddFirst;
    }
  }
  return entries;
}

class EveryPassEntryTest : public testing::TestWithParam<std::tuple<RunsItsProgram, const char*>> {
 protected:
  void SetUp() override {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("tesvo-entry-") + test->name() + "-" + std::to_string(getpid());
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    folder_ = fs::temp_directory_path() / name;
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    std::ifstream shipped(TESVO_SOURCE_DIR "/tesvo.ini", std::ios::binary);
    std::ofstream ini(folder_ / "tesvo.ini", std::ios::binary);
    bool inSimulator = false;
    for (std::string line; std::getline(shipped, line);) {
      if (!line.empty() && line[0] == '[') inSimulator = line.starts_with("[simulator]");
      if (!inSimulator) ini << line << '\n';
    }
    // The serial circuit powers the chip before VPP can come: only a chip whose program lets
    // go of the lines at the VPP it refuses can be reached there.
    ini << "\n[simulator]\ntraceFile=" << Trace().string() << "\nvppStopsProgram=1\n";
  }
  void TearDown() override { fs::remove_all(folder_); }

  CliRun Run(const std::string& command, const std::vector<std::string>& more = {}) {
    const auto& [part, port] = GetParam();
    std::vector<std::string> args = {command};
    args.insert(args.end(), more.begin(), more.end());
    for (const std::string& option :
         {std::string("--sim"), std::string(part.part), std::string("--device"),
          std::string(part.part), std::string("--port"), std::string(port),
          std::string("--sim-file"), Memory().string(), std::string("--ini"),
          (folder_ / "tesvo.ini").string(), std::string("--quiet")}) {
      args.push_back(option);
    }
    return RunCli(args, folder_);
  }

  // Every pass of the last run entered VPP first on the parallel port.
  void ExpectVppFirstThroughout(const std::string& command) {
    if (std::string(std::get<1>(GetParam())) != "LPT1") return;
    const Entries entries = ParallelEntriesOf(Trace());
    EXPECT_GT(entries.vppFirst, 2) << command;
    EXPECT_EQ(entries.vddFirst, 0) << command;
  }

  ChipMemory Chip() const {
    const PartSpec* part = FindPart(std::get<0>(GetParam()).part);
    EXPECT_NE(part, nullptr);
    ChipMemory memory(part->programWords, part->dataBytes);
    std::string error;
    EXPECT_EQ(LoadMemoryFile(Memory(), *part, memory, &error), MemoryFileLoad::kLoaded) << error;
    return memory;
  }

  fs::path Trace() const { return folder_ / "port.trace"; }
  fs::path Memory() const { return folder_ / "chip.mem"; }
  fs::path File(const char* name) const { return folder_ / name; }

 private:
  fs::path folder_;
};

TEST_P(EveryPassEntryTest, WriteVerifyReadAndEraseReachTheChipInEveryPass) {
  const RunsItsProgram& part = std::get<0>(GetParam());
  std::ofstream(File("intosc.hex")) << Record(0, {std::begin(kProgram), std::end(kProgram)})
                                    << Record(0x2007, {part.config}) << ":00000001FF\n";
  const std::string hex = File("intosc.hex").string();

  CliRun run = Run("write", {hex});
  EXPECT_EQ(run.status, 0) << run.err;
  ExpectVppFirstThroughout("write");
  ChipMemory chip = Chip();
  for (uint32_t i = 0; i < std::size(kProgram); ++i) {
    EXPECT_EQ(chip.Get(ChipArea::kProgram, i), kProgram[i]) << i;
  }
  EXPECT_EQ(chip.Get(ChipArea::kConfig, 0x2007) & 0x3FFF, part.config);

  run = Run("verify", {hex});
  EXPECT_EQ(run.status, 0) << run.err;
  ExpectVppFirstThroughout("verify");

  run = Run("read", {File("back.hex").string()});
  EXPECT_EQ(run.status, 0) << run.err;
  ExpectVppFirstThroughout("read");
  const std::string back = ReadAll(File("back.hex"));
  const std::string firstLine = Record(
      0, {kProgram[0], kProgram[1], kProgram[2], kProgram[3], kProgram[4], 0x3FFF, 0x3FFF, 0x3FFF});
  EXPECT_EQ(back.find(firstLine.substr(0, firstLine.size() - 1) + "\r\n"), 0u) << back;

  run = Run("erase");
  EXPECT_EQ(run.status, 0) << run.err;
  ExpectVppFirstThroughout("erase");
  chip = Chip();
  EXPECT_EQ(chip.Get(ChipArea::kProgram, 0), 0x3FFF);
  EXPECT_EQ(chip.Get(ChipArea::kConfig, 0x2007) & 0x0FFF, 0x0FFF);
}

INSTANTIATE_TEST_SUITE_P(Parts, EveryPassEntryTest,
                         testing::Combine(testing::ValuesIn(kParts),
                                          testing::Values("LPT1", "COM1")),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).part) + "_" +
                                  std::get<1>(info.param);
                         });

}  // namespace
