// A write after the erase programs what the file holds and passes over what it holds blank,
// and still verifies every location.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "icsp/ChipCommandRunner.h"
#include "sim/TraceSink.h"
#include "sim/chip/Family.h"
#include "sim/chip/IcspShifter.h"
#include "tests/support/SimRig.h"

namespace {

// The commands on the socket's pins, as the chip's shift register takes them, with the word
// of each load.
class CommandLog : public TraceSink {
 public:
  struct Command {
    uint8_t code = 0;
    uint16_t word = 0;
  };

  void OnLines(const LineSample& sample) override {
    const PinLevels& pins = sample.pins;
    if (!pins.vpp) {
      shifter_.Reset();
      pending_.reset();
    } else if (pins.clock && !clock_) {
      shifter_.Rise(sample.ns);
    } else if (!pins.clock && clock_) {
      Take(shifter_.Fall(pins.data, sample.ns));
    }
    clock_ = pins.clock;
  }

  int Count(uint8_t code) const {
    int count = 0;
    for (const Command& command : commands) count += command.code == code ? 1 : 0;
    return count;
  }
  // The words loaded with `code`, in order.
  std::vector<uint16_t> Loaded(uint8_t code) const {
    std::vector<uint16_t> words;
    for (const Command& command : commands) {
      if (command.code == code) words.push_back(command.word);
    }
    return words;
  }

  std::vector<Command> commands;

 private:
  void Take(const IcspShifter::Event& event) {
    using Kind = IcspShifter::Event::Kind;
    if (event.kind == Kind::kWord && pending_) {
      commands.push_back({.code = *pending_, .word = static_cast<uint16_t>(event.value & 0x3FFF)});
      pending_.reset();
    }
    if (event.kind != Kind::kCommand) return;
    const auto code = static_cast<uint8_t>(event.value & 0x3F);
    namespace c = icsp_code;
    if (code == c::kLoadConfig || code == c::kLoadProgram || code == c::kLoadData) {
      shifter_.ExpectWrite();
      pending_ = code;
    } else if (code == c::kReadProgram || code == c::kReadData) {
      shifter_.ExpectRead(0);
      commands.push_back({.code = code});
    } else {
      commands.push_back({.code = code});
    }
  }

  IcspShifter shifter_;
  std::optional<uint8_t> pending_;
  bool clock_ = false;
};

// A rig whose image holds the parts' usual configuration and nothing else but blanks.
struct BlankRig : SimRig {
  BlankRig(const char* part, const char* port, const SimChipOptions& options = {},
           int32_t programWords = 0)
      : SimRig(part, port, {}, options) {
    DeviceInfo row = ShippedRow(part);
    if (programWords > 0) row.progSize = programWords;
    Use(row);
    FillPattern(image, 3);
    image.program.fill(MemoryImage::kBlankProgram);
    image.data.fill(MemoryImage::kBlankData);
  }

  // The cycles the program (data) write after the erase starts.
  int64_t CyclesOf(bool (CProgrammer::*write)(int32_t, const MemoryImage&)) {
    const int64_t before = chip->Statistics().cyclesStarted;
    EXPECT_TRUE(((*programmer).*write)(kWriteAfterErase, image));
    return chip->Statistics().cyclesStarted - before;
  }

  bool Erase() { return programmer->EraseDevice(image.Current()); }
};

struct OneWordCase {
  const char* part;
  const char* port;
  int64_t programCycles;  // a latch, with the row erase or OSCCAL its family adds
  int64_t dataCycles;
};

// One program word in the middle of a latch and one data byte: the latch that holds the word
// is programmed, everything else is left as the erase left it, and the chip holds the file.
TEST(BlankWordsTest, OneWordFileProgramsOneLatch) {
  const OneWordCase cases[] = {
      {.part = "PIC16F84A", .port = "LPT1", .programCycles = 1, .dataCycles = 1},
      // OSCCAL is put back as well.
      {.part = "PIC12F675", .port = "LPT1", .programCycles = 2, .dataCycles = 1},
      {.part = "PIC16F877A", .port = "LPT1", .programCycles = 1, .dataCycles = 1},
      {.part = "PIC16F877A", .port = "COM1", .programCycles = 1, .dataCycles = 1},
      // The chip erase leaves the row and the byte blank: no erase cycle in front of them.
      {.part = "PIC16F88", .port = "LPT1", .programCycles = 1, .dataCycles = 1},
      {.part = "PIC16F819", .port = "COM1", .programCycles = 1, .dataCycles = 1},
      {.part = "PIC16F886", .port = "COM1", .programCycles = 1, .dataCycles = 1},
      {.part = "PIC16F716", .port = "LPT1", .programCycles = 1, .dataCycles = 0},
      {.part = "PIC16F777", .port = "COM1", .programCycles = 1, .dataCycles = 0},
  };
  for (const OneWordCase& c : cases) {
    SCOPED_TRACE(std::string(c.part) + " " + c.port);
    BlankRig rig(c.part, c.port);
    rig.image.program[0x15] = 0x1234;
    if (rig.image.DataBytes() > 0) rig.image.data[3] = 0x5A;
    ASSERT_TRUE(rig.Erase());
    EXPECT_EQ(rig.CyclesOf(&CProgrammer::WriteVerifyProgram), c.programCycles);
    EXPECT_EQ(rig.CyclesOf(&CProgrammer::WriteVerifyData), c.dataCycles);
    EXPECT_TRUE(rig.programmer->WriteVerifyConfig(kWriteAfterErase, rig.image));
    EXPECT_EQ(rig.chip->Memory().Get(ChipArea::kProgram, 0x15), 0x1234);
    ExpectVerifies(*rig.programmer, rig.image);
  }
}

struct HolesCase {
  const char* part;
  size_t latchWords;  // what one programming cycle writes on the part
};

// Holes of whole latches, a blank word inside a latch and a blank end: the latches with a
// word to write are loaded whole and in order, the others not at all; with writeBlankWords
// every word is loaded, the blank ones too.
TEST(BlankWordsTest, HolesAreLeftAsErasedUnlessEveryWordIsWritten) {
  constexpr int kWords = 64;
  for (const HolesCase& c : {HolesCase{.part = "PIC16F84A", .latchWords = 1},
                             HolesCase{.part = "PIC16F877A", .latchWords = 8},
                             HolesCase{.part = "PIC16F88", .latchWords = 4}}) {
    for (const bool every : {false, true}) {
      SCOPED_TRACE(std::string(c.part) + (every ? " every word" : " skipping"));
      BlankRig rig(c.part, "LPT1", {}, kWords);
      FillPattern(rig.image, 5);
      for (int i = 8; i < 24; ++i) rig.image.program[static_cast<size_t>(i)] = 0x3FFF;
      rig.image.program[3] = 0x3FFF;
      for (int i = 40; i < kWords; ++i) rig.image.program[static_cast<size_t>(i)] = 0x3FFF;
      rig.programmer->SetWriteBlankWords(every);
      ASSERT_TRUE(rig.Erase());
      CommandLog log;
      rig.io.AddTraceSink(&log);
      EXPECT_TRUE(rig.programmer->WriteVerifyProgram(kWriteAfterErase, rig.image));
      rig.io.RemoveTraceSink(&log);

      // The pass starts with a load of 3FFF, and so does the verify pass after a latched write.
      std::vector<uint16_t> expected = {0x3FFF};
      for (size_t start = 0; start < kWords; start += c.latchWords) {
        const auto latch = std::span(rig.image.program).subspan(start, c.latchWords);
        if (every || std::ranges::any_of(latch, [](uint16_t w) { return w != 0x3FFF; })) {
          expected.insert(expected.end(), latch.begin(), latch.end());
        }
      }
      if (c.latchWords > 1) expected.push_back(0x3FFF);
      EXPECT_EQ(log.Loaded(icsp_code::kLoadProgram), expected);
      EXPECT_EQ(log.Count(icsp_code::kReadProgram), kWords) << "every word read back";
      EXPECT_TRUE(rig.programmer->WriteVerifyProgram(kVerifyOnly, rig.image));
    }
  }
}

class AreaRecorder : public ChipCommandListener {
 public:
  void AfterArea(const AreaOutcome& area) override { outcomes.push_back(area); }
  std::vector<AreaOutcome> outcomes;
};

// Where the file is blank the chip must be too: a cell the erase did not clear fails the
// write at its address, though nothing was written there.
TEST(BlankWordsTest, ACellNotBlankWhereTheFileIsFailsAtItsAddress) {
  for (const char* part : {"PIC16F84A", "PIC16F877A", "PIC16F88"}) {
    SCOPED_TRACE(part);
    SimChipOptions options;
    options.stuckCells = {{.area = ChipArea::kProgram, .address = 0x20, .value = 0x0000},
                          {.area = ChipArea::kData, .address = 5, .value = 0x00}};
    BlankRig rig(part, "LPT1", options);
    rig.image.program[0x2] = 0x0ABC;
    rig.image.data[9] = 0x11;
    ChipCommandRunner runner(*rig.programmer, rig.clock);
    AreaRecorder areas;
    EXPECT_FALSE(runner.Run(ChipCommand::kWriteAll, rig.image, &areas).ok);
    ASSERT_EQ(areas.outcomes.size(), 3u);
    EXPECT_FALSE(areas.outcomes[0].ok);
    EXPECT_EQ(areas.outcomes[0].firstFail, 0x20);
    EXPECT_FALSE(areas.outcomes[1].ok);
    EXPECT_EQ(areas.outcomes[1].firstFail, 5);
    EXPECT_TRUE(areas.outcomes[2].ok);
  }
}

// A write of one area alone finds the chip as it is: the families that erase rows and bytes
// themselves erase each one they write, so that a chip full of zeros takes the file.
TEST(BlankWordsTest, AWriteOfOneAreaStillErasesWhatItWrites) {
  for (const char* part : {"PIC16F88", "PIC16F819"}) {
    SCOPED_TRACE(part);
    BlankRig rig(part, "LPT1");
    FillPattern(rig.image, 5);
    ChipMemory& cells = rig.chip->Memory();
    for (uint32_t i = 0; i < cells.Size(ChipArea::kProgram); ++i)
      cells.Set(ChipArea::kProgram, i, 0);
    for (uint32_t i = 0; i < cells.Size(ChipArea::kData); ++i) cells.Set(ChipArea::kData, i, 0);
    EXPECT_TRUE(rig.programmer->WriteVerifyProgram(kWriteArea, rig.image));
    EXPECT_TRUE(rig.programmer->WriteVerifyData(kWriteArea, rig.image));
  }
}

}  // namespace
