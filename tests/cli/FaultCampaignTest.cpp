// A seeded campaign of tesvo-cli write, write --only, verify, read and erase on simulated chips
// with every fault the simulator offers, on every shipped device row and both port kinds. Each
// run may fail, but it may not report success unless the chip holds the file (write, verify),
// the saved file holds the chip (read) or the chip is blank (erase), and a failing address it
// names must be a cell that really differs (or, for an erase, that is not blank).
//
// TESVO_CAMPAIGN_SEED=N replays a campaign (the seed is printed); TESVO_CAMPAIGN_RUN=K runs
// its run K alone; TESVO_CAMPAIGN_RUNS=N sets the number of runs. Without a seed the clock
// gives one. TESVO_CAMPAIGN_SEEDS="A B ..." runs one campaign per seed, as ctest does, so that
// every run of the suite draws the same runs; together they must cover every command, fault
// and port, or the test says which they miss.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/DeviceDatabase.h"
#include "app/IniFile.h"
#include "image/FamilyTraits.h"
#include "image/HexFile.h"
#include "image/MemoryImage.h"
#include "sim/chip/ChipFactory.h"
#include "sim/chip/MemoryFile.h"
#include "sim/chip/PartTable.h"
#include "sim/chip/PicChip.h"
#include "tests/support/RunCli.h"

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

enum class Command { kWrite, kWriteProgram, kWriteData, kWriteConfig, kVerify, kRead, kErase };
enum class Fault { kNone, kEmptySocket, kPowerLoss, kStuckCell, kNoise, kProtected, kShortWait };

constexpr Command kCommands[] = {Command::kWrite,       Command::kWriteProgram, Command::kWriteData,
                                 Command::kWriteConfig, Command::kVerify,       Command::kRead,
                                 Command::kErase};
constexpr Fault kFaults[] = {Fault::kNone,      Fault::kEmptySocket, Fault::kPowerLoss,
                             Fault::kStuckCell, Fault::kNoise,       Fault::kProtected,
                             Fault::kShortWait};

const char* NameOf(Command command) {
  constexpr const char* kNames[] = {
      "write", "write --only program", "write --only data", "write --only config", "verify", "read",
      "erase"};
  return kNames[static_cast<int>(command)];
}
const char* NameOf(Fault fault) {
  constexpr const char* kNames[] = {"none",  "empty socket", "power loss", "stuck cell",
                                    "noise", "protected",    "short wait"};
  return kNames[static_cast<int>(fault)];
}

std::optional<uint64_t> FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::strtoull(value, nullptr, 0);
}

const fs::path kShippedIni = fs::path(TESVO_SOURCE_DIR) / "tesvo.ini";

// The cells a command is answerable for, by area.
struct Areas {
  bool program = false;
  bool data = false;
  bool config = false;  // user IDs and the configuration word(s)
};

Areas AreasOf(Command command) {
  switch (command) {
    case Command::kWriteProgram:
      return {.program = true};
    case Command::kWriteData:
      return {.data = true};
    case Command::kWriteConfig:
      return {.config = true};
    default:
      return {.program = true, .data = true, .config = true};
  }
}

// One run, drawn from the campaign's seed and its index alone, so that it can be replayed.
struct CampaignRun {
  uint64_t seed = 0;
  int index = 0;
  const DeviceInfo* row = nullptr;
  const PartSpec* part = nullptr;
  Command command = Command::kWrite;
  Fault fault = Fault::kNone;
  std::string port;
  bool autoDevice = false;
  std::vector<std::string> simulatorLines;
  std::string waitKey;  // kShortWait: the wait of the row that is cut
  WaitTime waitValue = 0;
  MemoryImage file;       // what the HEX file holds
  ChipMemory chip{0, 0};  // what the chip holds before the command
  bool chipHoldsFile = false;
  // A wrong-part run: the row --device names, another part's than the chip in the socket.
  const DeviceInfo* selected = nullptr;
  // A calibration run (12F629 family): the OSCCAL the chip holds instead of its factory's, as
  // an earlier programmer lost it (3FFF) or wrote a protected chip's read back (0000).
  std::optional<uint16_t> lostOsccal;

  std::string Describe() const {
    std::ostringstream text;
    text << "run " << index << ": " << NameOf(command) << " on " << row->devName << " at " << port
         << (autoDevice ? " (auto)" : "") << ", fault " << NameOf(fault);
    for (const std::string& line : simulatorLines) text << " [" << line << "]";
    if (!waitKey.empty()) text << " [" << waitKey << "=" << waitValue.Text() << "]";
    if (selected != nullptr) text << " [as " << selected->devName << "]";
    if (lostOsccal) text << " [OSCCAL " << std::hex << *lostOsccal << std::dec << "]";
    return text.str();
  }
};

// An area's content: blank, all zeros (what a protected area reads as) or a pattern.
template <typename Cell, size_t N>
void FillArea(std::array<Cell, N>& cells, int count, uint16_t blank, uint16_t mask,
              std::mt19937_64& random) {
  const int kind = static_cast<int>(random() % 4);
  for (int i = 0; i < count && i < static_cast<int>(N); ++i) {
    uint16_t value = blank;
    if (kind == 1) value = 0;
    if (kind >= 2) value = static_cast<uint16_t>(random()) & mask;
    cells[static_cast<size_t>(i)] = value;
  }
}

class Campaign {
 public:
  Campaign() {
    IniFile ini(kShippedIni);
    rows_ = ReadDeviceRows(ini);
  }

  const DeviceList& Rows() const { return rows_; }

  CampaignRun Draw(uint64_t seed, int index) const {
    std::mt19937_64 random(seed * 0x9E3779B97F4A7C15ull + static_cast<uint64_t>(index));
    CampaignRun run;
    run.seed = seed;
    run.index = index;
    run.row = &rows_[random() % rows_.size()];
    run.part = FindPart(run.row->devName);
    run.command = kCommands[random() % std::size(kCommands)];
    run.port = random() % 2 == 0 ? "LPT1" : "COM1";
    const bool hasId = run.row->devid != 0;
    run.autoDevice = hasId && random() % 4 == 0;
    do {
      run.fault = kFaults[random() % std::size(kFaults)];
      // Without a device ID an empty socket and a dead chip cannot be told from a blank chip.
    } while (!hasId && (run.fault == Fault::kEmptySocket || run.fault == Fault::kPowerLoss));
    if (run.part == nullptr) return run;

    MemoryImage image;
    image.AddDevice(*run.row);
    image.SetCurrentDevice(0);
    const std::unique_ptr<PicChip> fresh = MakePicChip(run.part->name, {}, nullptr);
    run.chip = fresh->Memory();
    FillArea(image.program, image.ProgramWords(), 0x3FFF, 0x3FFF, random);
    FillArea(image.data, image.DataBytes(), 0xFF, 0xFF, random);
    FillArea(image.userId, MemoryImage::kUserIdCount, 0x3FFF, 0x3FFF, random);
    // The configuration words as a blank chip holds them: they exist on every part and keep
    // protection off.
    for (int i = 0; i < image.ConfigWords(); ++i) {
      image.config[static_cast<size_t>(i)] =
          run.chip.Get(ChipArea::kConfig, static_cast<uint32_t>(run.row->configBase + i));
    }
    run.file = image;

    // The chip holds the file, or other content of its own.
    run.chipHoldsFile = run.command == Command::kVerify && random() % 3 != 0;
    MemoryImage before = image;
    if (!run.chipHoldsFile) {
      FillArea(before.program, image.ProgramWords(), 0x3FFF, 0x3FFF, random);
      FillArea(before.data, image.DataBytes(), 0xFF, 0xFF, random);
      FillArea(before.userId, MemoryImage::kUserIdCount, 0x3FFF, 0x3FFF, random);
    }
    for (int i = 0; i < image.ProgramWords(); ++i) {
      run.chip.Set(ChipArea::kProgram, static_cast<uint32_t>(i),
                   before.program[static_cast<size_t>(i)]);
    }
    for (int i = 0; i < image.DataBytes(); ++i) {
      run.chip.Set(ChipArea::kData, static_cast<uint32_t>(i), before.data[static_cast<size_t>(i)]);
    }
    for (int i = 0; i < MemoryImage::kUserIdCount; ++i) {
      run.chip.Set(ChipArea::kConfig, kConfigSpaceBase + static_cast<uint32_t>(i),
                   before.userId[static_cast<size_t>(i)]);
    }
    // The chip keeps its factory OSCCAL, or, in a calibration run, has lost it.
    const FamilyTraits& family = FamilyTraitsOf(run.row->devType);
    const bool osccalFamily = family.calibration == CalibrationKind::kOsccalAndBandGap;
    if (osccalFamily) {
      const auto at = static_cast<uint32_t>(family.calibrationAddress);
      run.chip.Set(ChipArea::kProgram, at, fresh->Memory().Get(ChipArea::kProgram, at));
      if (random() % 4 == 0) {
        run.lostOsccal = random() % 2 == 0 ? 0x3FFF : 0x0000;
        run.chip.Set(ChipArea::kProgram, at, *run.lostOsccal);
      }
    }
    if (hasId && random() % 8 == 0) {
      do {
        run.selected = &rows_[random() % rows_.size()];
      } while (run.selected->devid == 0 || run.selected->devid == run.row->devid);
      run.autoDevice = false;
    }

    switch (run.fault) {
      case Fault::kNone:
        break;
      case Fault::kEmptySocket:
        run.simulatorLines = {"noChip=1", random() % 2 == 0 ? "undriven=high" : "undriven=low"};
        break;
      case Fault::kPowerLoss:
        // On the 12F629 family, often within the calibration reads at the start of a write.
        if (osccalFamily && random() % 2 == 0) {
          run.simulatorLines = {"powerLossAtUs=" + std::to_string(random() % 60'000)};
        } else if (random() % 2 == 0) {
          run.simulatorLines = {"powerLossAfterCycles=" + std::to_string(random() % 400)};
        } else {
          run.simulatorLines = {"powerLossAtUs=" + std::to_string(random() % 3'000'000)};
        }
        break;
      case Fault::kStuckCell: {
        const bool inData = image.DataBytes() > 0 && random() % 3 == 0;
        const int size = inData ? image.DataBytes() : image.ProgramWords();
        const uint16_t mask = inData ? 0xFF : 0x3FFF;
        std::ostringstream cell;
        cell << "stuckCell=" << (inData ? "data:" : "program:") << "0x" << std::hex
             << random() % static_cast<uint64_t>(size) << "=0x" << (random() & mask);
        run.simulatorLines = {cell.str()};
        break;
      }
      case Fault::kNoise: {
        const double rate = std::pow(10.0, -5.0 + 3.0 * static_cast<double>(random() % 1000) / 999);
        run.simulatorLines = {"noiseRate=" + std::to_string(rate),
                              "noiseSeed=" + std::to_string(random() % 100000)};
        break;
      }
      case Fault::kProtected:
        run.simulatorLines = {"codeProtected=1"};
        break;
      case Fault::kShortWait: {
        const std::pair<const char*, WaitTime> waits[] = {{"waitTPROG", run.row->waitTPROG},
                                                          {"waittDPROG", run.row->waittDPROG},
                                                          {"waitTERA", run.row->waitTERA}};
        const auto& [key, value] = waits[random() % std::size(waits)];
        run.waitKey = key;
        const int32_t tenths = value.Tenths();
        run.waitValue = WaitTime::FromTenths(
            tenths > 0 ? static_cast<int32_t>(random() % static_cast<uint64_t>(tenths)) : 0);
        break;
      }
    }
    return run;
  }

 private:
  DeviceList rows_;
};

// The shipped settings, with the run's wait cut in its row and its [simulator] section.
void WriteIni(const CampaignRun& run, const fs::path& to) {
  std::ifstream shipped(kShippedIni, std::ios::binary);
  std::ofstream ini(to, std::ios::binary);
  std::string section;
  for (std::string line; std::getline(shipped, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] == '[') section = line.substr(0, line.find(']') + 1);
    if (section == "[simulator]") continue;
    ini << line << '\n';
  }
  ini << "\n[simulator]\n";
  for (const std::string& line : run.simulatorLines) ini << line << '\n';
}

// The same with the cut wait: the row's section is found by its devName.
void CutWait(const CampaignRun& run, const fs::path& ini) {
  if (run.waitKey.empty()) return;
  IniFile file(ini);
  const DeviceList rows = ReadDeviceRows(file);
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].devName != run.row->devName) continue;
    ASSERT_TRUE(file.WriteString("device" + std::to_string(i), run.waitKey, run.waitValue.Text()));
    return;
  }
}

uint16_t ConfigReadOut(const PartSpec& part, int word, uint16_t value) {
  const uint16_t implemented = word == 0 ? part.config1Implemented : part.config2Implemented;
  return static_cast<uint16_t>((value | ~implemented) & 0x3FFF);
}

// The first cell of `areas` where the chip and the image differ, as "program 01a3" etc.
std::optional<std::string> FirstDifference(const CampaignRun& run, const ChipMemory& chip,
                                           const MemoryImage& image, const Areas& areas) {
  char where[48];
  // The chip's own calibration is kept through every write, whatever the file says.
  const FamilyTraits& family = FamilyTraitsOf(run.row->devType);
  const int osccal =
      family.calibration == CalibrationKind::kOsccalAndBandGap ? family.calibrationAddress : -1;
  if (areas.program) {
    for (int i = 0; i < image.ProgramWords(); ++i) {
      if (i != osccal && chip.Get(ChipArea::kProgram, static_cast<uint32_t>(i)) !=
                             image.program[static_cast<size_t>(i)]) {
        std::snprintf(where, sizeof where, "program %04x", static_cast<unsigned>(i));
        return where;
      }
    }
  }
  if (areas.data) {
    for (int i = 0; i < image.DataBytes(); ++i) {
      if (chip.Get(ChipArea::kData, static_cast<uint32_t>(i)) !=
          image.data[static_cast<size_t>(i)]) {
        std::snprintf(where, sizeof where, "data %04x", static_cast<unsigned>(i));
        return where;
      }
    }
  }
  if (areas.config) {
    // Some parts read back only the low bits of their user IDs: a file can hold no more.
    const uint16_t idBits = family.userIdVerifyMask;
    for (int i = 0; i < MemoryImage::kUserIdCount; ++i) {
      if ((chip.Get(ChipArea::kConfig, kConfigSpaceBase + static_cast<uint32_t>(i)) & idBits) !=
          (image.userId[static_cast<size_t>(i)] & idBits)) {
        return "user ID " + std::to_string(i);
      }
    }
    for (int i = 0; i < image.ConfigWords(); ++i) {
      const uint16_t cell =
          chip.Get(ChipArea::kConfig, static_cast<uint32_t>(run.row->configBase + i));
      const uint16_t compared = family.configVerifyMask[static_cast<size_t>(i)];
      if ((ConfigReadOut(*run.part, i, cell) & compared) !=
          (ConfigReadOut(*run.part, i, image.config[static_cast<size_t>(i)]) & compared)) {
        return "configuration word " + std::to_string(i + 1);
      }
    }
  }
  return std::nullopt;
}

// The first program word (or data byte) that the chip holds otherwise than the file; the
// chip's own OSCCAL word is no cell of the file.
std::optional<uint32_t> FirstDifferingCell(const CampaignRun& run, const ChipMemory& chip,
                                           bool data) {
  const FamilyTraits& family = FamilyTraitsOf(run.row->devType);
  const int osccal =
      family.calibration == CalibrationKind::kOsccalAndBandGap ? family.calibrationAddress : -1;
  const int count = data ? run.file.DataBytes() : run.file.ProgramWords();
  for (int i = 0; i < count; ++i) {
    const auto at = static_cast<uint32_t>(i);
    const uint16_t expected =
        data ? run.file.data[static_cast<size_t>(i)] : run.file.program[static_cast<size_t>(i)];
    if (!data && i == osccal) continue;
    if (chip.Get(data ? ChipArea::kData : ChipArea::kProgram, at) != expected) return at;
  }
  return std::nullopt;
}

// The failing addresses tesvo-cli named: "<area>…失敗…\nアドレス:01a3H".
struct NamedAddress {
  bool data = false;
  uint32_t index = 0;
};

std::vector<NamedAddress> NamedAddresses(const std::string& err) {
  std::vector<NamedAddress> named;
  const std::string kAddress = "アドレス:";
  std::istringstream lines(err);
  std::string previous;
  for (std::string line; std::getline(lines, line); previous = line) {
    if (line.rfind(kAddress, 0) != 0) continue;
    const bool program = previous.find("プログラム領域") != std::string::npos;
    const bool data = previous.find("データ領域") != std::string::npos;
    if (!program && !data) continue;
    const bool failed = previous.find("失敗") != std::string::npos;
    if (!failed) continue;
    named.push_back(
        {.data = data,
         .index = static_cast<uint32_t>(std::stoul(line.substr(kAddress.size()), nullptr, 16))});
  }
  return named;
}

// The program word or data byte a failed erase named: "消去失敗\n<area>\nアドレス:01a3H".
std::optional<NamedAddress> NamedUnerased(const std::string& err) {
  for (const bool data : {false, true}) {
    const std::string lead =
        std::string("消去失敗\n") + (data ? "データ領域" : "プログラム領域") + "\nアドレス:";
    if (const size_t at = err.find(lead); at != std::string::npos) {
      return NamedAddress{
          .data = data,
          .index = static_cast<uint32_t>(std::stoul(err.substr(at + lead.size()), nullptr, 16))};
    }
  }
  return std::nullopt;
}

// What an erase leaves in every cell of `row`'s areas.
MemoryImage Blank(const DeviceInfo& row) {
  MemoryImage blank;
  blank.AddDevice(row);
  blank.SetCurrentDevice(0);
  blank.program.fill(0x3FFF);
  blank.data.fill(0xFF);
  blank.userId.fill(0x3FFF);
  blank.config.fill(0x3FFF);
  return blank;
}

struct Tally {
  std::mutex mutex;
  std::vector<std::string> failures;
  int runs = 0;
  int successes = 0;
  std::vector<int> byStatus = std::vector<int>(65, 0);

  void Fail(const CampaignRun& run, const std::string& why, const CliRun& cli) {
    std::lock_guard lock(mutex);
    failures.push_back(run.Describe() + ": " + why + "\n  status " + std::to_string(cli.status) +
                       ", stderr:\n" + cli.err +
                       "\nreplay: TESVO_CAMPAIGN_SEED=" + std::to_string(run.seed) +
                       " TESVO_CAMPAIGN_RUN=" + std::to_string(run.index));
  }
};

// Every cell of the chip, calibration included.
bool SameCells(const ChipMemory& a, const ChipMemory& b) {
  for (const ChipArea area : {ChipArea::kProgram, ChipArea::kData, ChipArea::kConfig}) {
    const uint32_t base = area == ChipArea::kConfig ? kConfigSpaceBase : 0;
    for (uint32_t i = 0; i < a.Size(area); ++i) {
      if (a.Get(area, base + i) != b.Get(area, base + i)) return false;
    }
  }
  return true;
}

// Another part in the socket is left as it is; the 12F629 family's calibration is kept by
// every run that succeeds, is never erased without a value to put back, and where a failing
// run loses it, its message names the values.
void CheckPartAndCalibration(const CampaignRun& run, const ChipMemory& after, const CliRun& cli,
                             Tally& tally) {
  if (run.selected != nullptr) {
    if (cli.status == 0) tally.Fail(run, "another part's chip was run as the row's", cli);
    // The simulator sets a protected chip's protection bits and a stuck cell's value as the
    // chip starts.
    const bool startsOtherwise = run.fault == Fault::kProtected || run.fault == Fault::kStuckCell;
    if (!startsOtherwise && !SameCells(run.chip, after)) {
      tally.Fail(run, "a wrong-part run changed the chip", cli);
    }
  }
  const FamilyTraits& family = FamilyTraitsOf(run.row->devType);
  if (family.calibration != CalibrationKind::kOsccalAndBandGap) return;
  const auto at = static_cast<uint32_t>(family.calibrationAddress);
  const uint32_t configWord = static_cast<uint32_t>(run.row->configBase);
  const uint16_t osccal = run.chip.Get(ChipArea::kProgram, at);
  const uint16_t bandGap = run.chip.Get(ChipArea::kConfig, configWord) & kBandGapBits;
  const bool kept = after.Get(ChipArea::kProgram, at) == osccal &&
                    (after.Get(ChipArea::kConfig, configWord) & kBandGapBits) == bandGap;
  if (kept) return;
  if (cli.status == 0) {
    tally.Fail(run, "success, but the chip's calibration changed", cli);
  } else if (run.lostOsccal) {
    tally.Fail(run, "erased a chip whose OSCCAL was no value to put back", cli);
  } else {
    char values[48];
    std::snprintf(values, sizeof values, "OSCCAL:%04XH", static_cast<unsigned>(osccal));
    if (cli.err.find(values) == std::string::npos) {
      tally.Fail(run, "lost the calibration without naming it", cli);
    }
  }
}

// Runs one command and checks what it reported against the chip's memory file.
void Check(const CampaignRun& run, const fs::path& folder, Tally& tally) {
  fs::create_directories(folder);
  const fs::path ini = folder / "tesvo.ini";
  const fs::path hex = folder / "file.hex";
  const fs::path memory = folder / "chip.txt";
  WriteIni(run, ini);
  CutWait(run, ini);
  std::string error;
  ASSERT_TRUE(SaveMemoryFile(memory, *run.part, run.chip, &error)) << error;
  if (run.command != Command::kRead) {
    HexFile writer;
    ASSERT_TRUE(writer.WriteHexFile(hex, run.file, &error)) << error;
  }

  std::vector<std::string> args;
  switch (run.command) {
    case Command::kWrite:
    case Command::kWriteProgram:
    case Command::kWriteData:
    case Command::kWriteConfig:
      args = {"write", hex.string()};
      break;
    case Command::kVerify:
      args = {"verify", hex.string()};
      break;
    case Command::kRead:
      args = {"read", hex.string()};
      break;
    case Command::kErase:
      args = {"erase"};
      break;
  }
  if (run.command == Command::kWriteProgram) args.insert(args.end(), {"--only", "program"});
  if (run.command == Command::kWriteData) args.insert(args.end(), {"--only", "data"});
  if (run.command == Command::kWriteConfig) args.insert(args.end(), {"--only", "config"});
  args.insert(args.end(), {"--sim", run.row->devName, "--sim-file", memory.string(), "--port",
                           run.port, "--device",
                           run.selected != nullptr ? run.selected->devName
                           : run.autoDevice        ? "auto"
                                                   : run.row->devName,
                           "--ini", ini.string()});
  const CliRun cli = RunCli(args, folder, 120, "/dev/null", CliLanguage::kJapanese);

  ChipMemory after = run.chip;
  ASSERT_EQ(LoadMemoryFile(memory, *run.part, after, &error), MemoryFileLoad::kLoaded) << error;
  {
    std::lock_guard lock(tally.mutex);
    ++tally.runs;
    tally.byStatus[static_cast<size_t>(std::clamp(cli.status, 0, 64))]++;
    if (cli.status == 0) ++tally.successes;
  }

  if (cli.status == 0) {
    if (run.command == Command::kRead) {
      MemoryImage saved;
      saved.AddDevice(*run.row);
      saved.SetCurrentDevice(0);
      HexFile reader;
      if (reader.ReadHexFile(hex, saved) != HexResult::kOk) {
        tally.Fail(run, "the saved file does not load", cli);
      } else if (const auto where = FirstDifference(run, after, saved, AreasOf(run.command))) {
        tally.Fail(run, "false success: the saved file differs from the chip at " + *where, cli);
      }
    } else if (run.command == Command::kErase) {
      if (const auto where = FirstDifference(run, after, Blank(*run.row), AreasOf(run.command)))
        tally.Fail(run, "false success: the chip is not blank at " + *where, cli);
    } else if (const auto where = FirstDifference(run, after, run.file, AreasOf(run.command))) {
      tally.Fail(run, "false success: the chip differs from the file at " + *where, cli);
    }
  }

  // A noisy line misreads good cells, a protected chip reads zeros over them, and a chip that
  // lost its supply inside a pass reads undriven until the next pass powers it again: only
  // where the chip was read as it is must a named address differ.
  if (cli.status == 5 && run.fault != Fault::kNoise && run.fault != Fault::kProtected &&
      run.fault != Fault::kPowerLoss) {
    if (const std::optional<NamedAddress> named = NamedUnerased(cli.err)) {
      const ChipArea area = named->data ? ChipArea::kData : ChipArea::kProgram;
      if (after.Get(area, named->index) == ChipMemory::BlankValue(area))
        tally.Fail(run, "the erase named a cell that is blank", cli);
    }
  }

  // The address a failure names is the first cell of its area that the chip holds otherwise
  // than the file, whatever a noisy line or a supply lost inside a pass made the read-backs
  // say. A protected chip reads zeros over every cell, so nothing it names can be checked.
  if (cli.status == 5 && run.fault != Fault::kProtected) {
    for (const NamedAddress& named : NamedAddresses(cli.err)) {
      const std::optional<uint32_t> first = FirstDifferingCell(run, after, named.data);
      if (!first || *first != named.index) {
        tally.Fail(run,
                   std::string("named ") + (named.data ? "data " : "program ") +
                       std::to_string(named.index) + ", where the first cell the chip holds " +
                       "otherwise is " + (first ? std::to_string(*first) : "none"),
                   cli);
      }
    }
  }

  CheckPartAndCalibration(run, after, cli, tally);

  // The faultless runs that can succeed must: otherwise the campaign proves nothing.
  const bool mustSucceed =
      run.fault == Fault::kNone && run.selected == nullptr &&
      !(run.lostOsccal && (run.command == Command::kWrite || run.command == Command::kErase)) &&
      (run.command == Command::kWrite || run.command == Command::kRead ||
       run.command == Command::kErase || (run.command == Command::kVerify && run.chipHoldsFile));
  if (mustSucceed && cli.status != 0) tally.Fail(run, "a faultless run failed", cli);
}

// The seeds of this campaign: the fixed list, the one given, or the clock's.
std::vector<uint64_t> CampaignSeeds(bool& fixedList) {
  std::vector<uint64_t> seeds;
  if (const char* list = std::getenv("TESVO_CAMPAIGN_SEEDS"); list && *list) {
    std::istringstream words(list);
    for (std::string word; words >> word;) seeds.push_back(std::strtoull(word.c_str(), nullptr, 0));
  }
  fixedList = !seeds.empty();
  if (fixedList) return seeds;
  seeds.push_back(FromEnvironment("TESVO_CAMPAIGN_SEED")
                      .value_or(static_cast<uint64_t>(
                                    std::chrono::system_clock::now().time_since_epoch().count()) %
                                1'000'000'000));
  return seeds;
}

// What the planned runs leave out of the commands, faults and ports; empty when nothing.
std::vector<std::string> NotCovered(const std::vector<CampaignRun>& planned) {
  std::vector<std::string> missing;
  const auto covers = [&](auto&& matches) {
    return std::any_of(planned.begin(), planned.end(), matches);
  };
  for (const Command command : kCommands) {
    if (!covers([&](const CampaignRun& run) { return run.command == command; }))
      missing.push_back(std::string("command ") + NameOf(command));
  }
  if (!covers([](const CampaignRun& run) { return run.selected != nullptr; }))
    missing.push_back("a wrong-part run");
  if (!covers([](const CampaignRun& run) {
        return run.lostOsccal.has_value() && run.command == Command::kWrite;
      }))
    missing.push_back("a write on a chip that lost its OSCCAL");
  for (const Fault fault : kFaults) {
    for (const char* port : {"LPT1", "COM1"}) {
      if (!covers([&](const CampaignRun& run) { return run.fault == fault && run.port == port; }))
        missing.push_back(std::string("fault ") + NameOf(fault) + " on " + port);
    }
  }
  return missing;
}

TEST(FaultCampaignTest, NoSuccessThatTheChipDoesNotHold) {
  bool fixedList = false;
  const std::vector<uint64_t> seeds = CampaignSeeds(fixedList);
  const int runs = static_cast<int>(FromEnvironment("TESVO_CAMPAIGN_RUNS").value_or(300));
  const std::optional<uint64_t> only = FromEnvironment("TESVO_CAMPAIGN_RUN");

  const Campaign campaign;
  ASSERT_FALSE(campaign.Rows().empty());
  std::vector<CampaignRun> planned;
  for (const uint64_t seed : seeds) {
    std::printf("fault campaign: TESVO_CAMPAIGN_SEED=%llu, %d runs\n",
                static_cast<unsigned long long>(seed), only ? 1 : runs);
    for (int i = 0; i < runs; ++i) {
      if (only && static_cast<uint64_t>(i) != *only) continue;
      planned.push_back(campaign.Draw(seed, i));
      ASSERT_NE(planned.back().part, nullptr)
          << planned.back().row->devName << ": a shipped row the simulator does not know";
    }
  }
  RecordProperty("seeds", std::to_string(seeds.size()));
  if (fixedList && !only) {
    for (const std::string& missing : NotCovered(planned)) {
      ADD_FAILURE() << "TESVO_CAMPAIGN_SEEDS draw no run of " << missing
                    << "; add a seed that does";
    }
  }

  const fs::path root =
      fs::temp_directory_path() / ("tesvo-campaign-" + std::to_string(static_cast<long>(getpid())));
  fs::remove_all(root);
  Tally tally;
  std::atomic<size_t> next{0};
  const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  std::vector<std::thread> threads;
  for (unsigned w = 0; w < workers; ++w) {
    threads.emplace_back([&] {
      for (size_t i = next++; i < planned.size(); i = next++) {
        Check(planned[i], root / std::to_string(i), tally);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  fs::remove_all(root);

  std::printf("fault campaign: %d runs, %d reported success; by status:", tally.runs,
              tally.successes);
  for (size_t status = 0; status < tally.byStatus.size(); ++status) {
    if (tally.byStatus[status] > 0) std::printf(" %zu:%d", status, tally.byStatus[status]);
  }
  std::printf("\n");
  EXPECT_EQ(tally.runs, static_cast<int>(planned.size()));
  for (const std::string& failure : tally.failures) ADD_FAILURE() << failure;
}

}  // namespace
