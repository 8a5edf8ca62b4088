// The device operations on simulated chips: modes, first-fail indices, row and group sizes,
// the configuration words and the erase methods.

#include "icsp/CProgrammer.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "sim/MemoryTrace.h"
#include "tests/support/SimRig.h"

namespace {

uint16_t ChipWord(const SimRig& rig, uint32_t address) {
  return rig.chip->Memory().Get(ChipArea::kProgram, address);
}

// Counts the samples of the data input: fourteen per word read.
class SampleCounter : public TraceSink {
 public:
  void OnLines(const LineSample& sample) override {
    if (sample.dataIn.has_value()) ++samples;
  }
  int samples = 0;
};

TEST(CProgrammerTest, VerifyOnlyReadsEveryWordAndReportsTheLowestBadIndex) {
  for (const char* part : {"PIC16F84A", "PIC16F88", "PIC16F877A"}) {
    SimRig rig(part, "LPT1");
    rig.Use(ShippedRow(part));
    FillPattern(rig.image, 7);
    CProgrammer& programmer = *rig.programmer;
    ASSERT_TRUE(programmer.EraseDevice(rig.image.Current()));
    ASSERT_TRUE(programmer.WriteVerifyProgram(kWriteAfterErase, rig.image));
    ASSERT_TRUE(programmer.WriteVerifyData(kWriteAfterErase, rig.image));
    for (uint32_t bad : {700u, 33u, 1000u}) {
      rig.chip->Memory().Set(ChipArea::kProgram, bad, static_cast<uint16_t>(~ChipWord(rig, bad)));
    }
    for (uint32_t bad : {40u, 9u})
      rig.chip->Memory().Set(ChipArea::kData, bad, 0x5A ^ rig.image.data[bad]);
    const auto cyclesBefore = rig.chip->Statistics().cyclesStarted;
    SampleCounter counter;
    rig.io.AddTraceSink(&counter);
    EXPECT_FALSE(programmer.WriteVerifyProgram(kVerifyOnly, rig.image)) << part;
    EXPECT_EQ(programmer.firstFailProgram, 33) << part;
    EXPECT_EQ(counter.samples, 14 * rig.image.ProgramWords()) << part;
    EXPECT_FALSE(programmer.WriteVerifyData(7, rig.image)) << "an unknown mode only verifies";
    EXPECT_EQ(programmer.firstFailData, 9) << part;
    rig.io.RemoveTraceSink(&counter);
    EXPECT_EQ(rig.chip->Statistics().cyclesStarted, cyclesBefore) << "verify programs nothing";
    EXPECT_NE(ChipWord(rig, 33), rig.image.program[33]);
  }
}

// A single-area write on a chip that was not erased: whatever the family's cycle does to
// the cells, the result and the first-fail index agree with what the chip now holds.
TEST(CProgrammerTest, SingleAreaWritesReportWhatTheChipHolds) {
  for (const char* part :
       {"PIC16F84A", "PIC16F628", "PIC16F628A", "PIC16F877", "PIC16F88", "PIC16F877A"}) {
    for (bool erasedFirst : {true, false}) {
      SimRig rig(part, "COM1");
      rig.Use(ShippedRow(part));
      CProgrammer& programmer = *rig.programmer;
      const DeviceInfo& row = rig.image.Current();
      ASSERT_TRUE(programmer.EraseDevice(row));
      if (!erasedFirst) {
        FillPattern(rig.image, 3);
        ASSERT_TRUE(programmer.WriteVerifyProgram(kWriteAfterErase, rig.image));
        ASSERT_TRUE(programmer.WriteVerifyData(kWriteAfterErase, rig.image));
      }
      FillPattern(rig.image, 4);
      const bool program = programmer.WriteVerifyProgram(kWriteArea, rig.image);
      const bool data = programmer.WriteVerifyData(kWriteArea, rig.image);

      int firstProgram = -1;
      for (int i = rig.image.ProgramWords() - 1; i >= 0; --i) {
        if (rig.chip->ReadOut(ChipArea::kProgram, static_cast<uint32_t>(i)) !=
            rig.image.program[static_cast<size_t>(i)]) {
          firstProgram = i;
        }
      }
      int firstData = -1;
      for (int i = rig.image.DataBytes() - 1; i >= 0; --i) {
        if (rig.chip->ReadOut(ChipArea::kData, static_cast<uint32_t>(i)) !=
            rig.image.data[static_cast<size_t>(i)]) {
          firstData = i;
        }
      }
      EXPECT_EQ(program, firstProgram == -1) << part << " erased first: " << erasedFirst;
      EXPECT_EQ(programmer.firstFailProgram, firstProgram) << part;
      EXPECT_EQ(data, firstData == -1) << part;
      EXPECT_EQ(programmer.firstFailData, firstData) << part;
      if (erasedFirst) {
        EXPECT_TRUE(program) << part;
        EXPECT_TRUE(data) << part;
      }
      // Families whose cycle erases each word, row or group before writing it need no erase
      // first (the 16F62xA's Begin Programming does not erase).
      const int32_t family = row.devType;
      if (family == 1 || family == 5 || family == 6) {
        EXPECT_TRUE(program) << part;
      }
    }
  }
}

// Family 5 writes whole 32-word rows and family 6 whole 8-word groups; family 5 data whole
// 8-byte groups. The words past the last whole unit are verified all the same.
TEST(CProgrammerTest, PartialRowsAreNotWrittenButVerified) {
  struct Case {
    const char* part;
    int progSize;
    int dataSize;
    int firstUnwrittenWord;
    int firstUnwrittenByte;  // -1: every byte is written
  };
  for (const Case c :
       {Case{"PIC16F88", 4096 - 5, 256 - 3, 4096 - 32, 256 - 8}, Case{"PIC16F88", 100, 20, 96, 16},
        Case{"PIC16F877A", 8192 - 3, 256 - 3, 8192 - 8, -1}, Case{"PIC16F877A", 13, 5, 8, -1}}) {
    SimRig rig(c.part, "LPT2");
    DeviceInfo row = ShippedRow(c.part);
    row.progSize = c.progSize;
    row.dataSize = c.dataSize;
    rig.Use(row);
    FillPattern(rig.image, 11);
    CProgrammer& programmer = *rig.programmer;
    ASSERT_TRUE(programmer.EraseDevice(row));
    EXPECT_FALSE(programmer.WriteVerifyProgram(kWriteAfterErase, rig.image));
    EXPECT_EQ(programmer.firstFailProgram, c.firstUnwrittenWord) << c.part << " " << c.progSize;
    for (int i = c.firstUnwrittenWord; i < c.progSize; ++i) {
      EXPECT_EQ(ChipWord(rig, static_cast<uint32_t>(i)), 0x3FFF) << i;
    }
    for (int i = 0; i < c.firstUnwrittenWord; ++i) {
      ASSERT_EQ(ChipWord(rig, static_cast<uint32_t>(i)), rig.image.program[static_cast<size_t>(i)]);
    }
    EXPECT_EQ(programmer.WriteVerifyData(kWriteAfterErase, rig.image), c.firstUnwrittenByte == -1);
    EXPECT_EQ(programmer.firstFailData, c.firstUnwrittenByte) << c.part << " " << c.dataSize;
  }
}

TEST(CProgrammerTest, DataCellAboveAByteNeverVerifies) {
  for (const char* part : {"PIC16F628A", "PIC16F88", "PIC16F877A"}) {
    SimRig rig(part, "LPT1");
    rig.Use(ShippedRow(part));
    rig.image.data[5] = 0x1FF;
    CProgrammer& programmer = *rig.programmer;
    ASSERT_TRUE(programmer.EraseDevice(rig.image.Current()));
    EXPECT_FALSE(programmer.WriteVerifyData(kWriteAfterErase, rig.image)) << part;
    EXPECT_EQ(programmer.firstFailData, 5) << part;
    EXPECT_FALSE(programmer.WriteVerifyData(kVerifyOnly, rig.image)) << part;
    EXPECT_EQ(programmer.firstFailData, 5) << part;
  }
}

TEST(CProgrammerTest, UserIdMismatchFailsConfigAndLeavesTheFirstFailIndices) {
  for (const char* part : {"PIC16F84A", "PIC16F88", "PIC16F877A"}) {
    SimRig rig(part, "COM2");
    rig.Use(ShippedRow(part));
    FillPattern(rig.image, 5);
    CProgrammer& programmer = *rig.programmer;
    ASSERT_TRUE(programmer.EraseDevice(rig.image.Current()));
    ASSERT_TRUE(programmer.WriteVerifyConfig(kWriteAfterErase, rig.image)) << part;
    programmer.firstFailProgram = 12;
    programmer.firstFailData = 34;
    rig.image.userId[2] ^= 1;
    EXPECT_FALSE(programmer.WriteVerifyConfig(kVerifyOnly, rig.image)) << part;
    EXPECT_EQ(programmer.firstFailProgram, 12);
    EXPECT_EQ(programmer.firstFailData, 34);
    rig.image.userId[2] ^= 1;
    rig.image.config[0] ^= 0x0004;
    EXPECT_FALSE(programmer.WriteVerifyConfig(kVerifyOnly, rig.image)) << part;
  }
}

// Both configuration words of the 16F87/88 are written, verified and read back; parts with
// one word leave the image's second word as it was.
TEST(CProgrammerTest, SecondConfigurationWordIsWrittenVerifiedAndRead) {
  SimRig rig("PIC16F88", "LPT1");
  rig.Use(ShippedRow("PIC16F88"));
  FillPattern(rig.image, 9);
  rig.image.config[1] = 0x3FFD;
  CProgrammer& programmer = *rig.programmer;
  ASSERT_TRUE(programmer.EraseDevice(rig.image.Current()));
  ASSERT_TRUE(programmer.WriteVerifyConfig(kWriteAfterErase, rig.image));
  EXPECT_EQ(rig.chip->Memory().Get(ChipArea::kConfig, 0x2008), 0x3FFD);
  MemoryImage back = rig.image;
  back.config = {0, 0};
  programmer.ReadConfig(back);
  EXPECT_EQ(back.config[0], rig.image.config[0]);
  EXPECT_EQ(back.config[1], 0x3FFD);
  rig.image.config[1] = 0x3FFE;
  EXPECT_FALSE(programmer.WriteVerifyConfig(kVerifyOnly, rig.image));

  SimRig single("PIC16F877A", "LPT1");
  single.Use(ShippedRow("PIC16F877A"));
  single.image.config[1] = 0x1234;
  single.programmer->ReadConfig(single.image);
  EXPECT_EQ(single.image.config[1], 0x1234);
}

// A row whose waits are shorter than the chip's cycles leaves cells unwritten; the
// verification names the first of them.
TEST(CProgrammerTest, WaitsShorterThanTheChipNeedsFailWithTheAddress) {
  for (const char* part : {"PIC16F84A", "PIC16F628A", "PIC16F877", "PIC16F88", "PIC16F877A"}) {
    SimRig rig(part, "LPT1");
    DeviceInfo row = ShippedRow(part);
    row.waitTPROG = 0;
    row.waittDPROG = 0;
    rig.Use(row);
    FillPattern(rig.image, 2);
    CProgrammer& programmer = *rig.programmer;
    ASSERT_TRUE(programmer.EraseDevice(row));
    EXPECT_FALSE(programmer.WriteVerifyProgram(kWriteAfterErase, rig.image)) << part;
    EXPECT_GE(programmer.firstFailProgram, 0) << part;
    EXPECT_GT(rig.chip->Statistics().cyclesTooShort, 0) << part;
    EXPECT_FALSE(programmer.WriteVerifyData(kWriteAfterErase, rig.image)) << part;
    EXPECT_GE(programmer.firstFailData, 0) << part;
  }
}

// Family 3 waits the erase time twice, families 5 and 6 once, family 7 twice (the calibration
// it puts back takes the waits of a program word and the configuration word), 8 to 10 twice,
// 11 to 14 once, every other family three times; a devType outside 0 to 14 erases like
// family 0.
TEST(CProgrammerTest, EraseWaitsTheEraseTimeAsOftenAsItsMethodNeeds) {
  struct Case {
    int32_t devType;
    int64_t waits;
  };
  constexpr int32_t kLongErase = 2000;  // ms: far longer than every frame and settle of the erase
  for (const Case c : {Case{0, 3}, Case{1, 3}, Case{2, 3}, Case{3, 2}, Case{4, 3}, Case{5, 1},
                       Case{6, 1}, Case{7, 2}, Case{8, 2}, Case{10, 2}, Case{11, 1}, Case{12, 1},
                       Case{14, 1}, Case{15, 3}, Case{-1, 3}}) {
    for (const char* port : {"LPT1", "COM1"}) {
      SimRig rig("PIC16F877", port);
      const int64_t before = rig.clock.Now();
      // The 12F629 family's erase puts a sound calibration back, which a 16F877 lacks.
      ChipCalibration keep;
      keep.osccal = 0x3468;
      keep.bandGap = 0x1000;
      // Word and configuration waits long enough for any cycle of the 16F877, far below the
      // erase's.
      DeviceInfo row = ShippedRow("PIC16F877");
      row.devType = c.devType;
      row.waitTERA = kLongErase;
      row.waitTPROG = kLongErase / 20;
      row.waitConfig = kLongErase / 20;
      EXPECT_TRUE(rig.programmer->EraseDevice(row, keep));
      const int64_t elapsedMs = (rig.clock.Now() - before) / 1'000'000;
      EXPECT_EQ(elapsedMs / kLongErase, c.waits) << "devType " << c.devType << " on " << port;
    }
  }
}

TEST(CProgrammerTest, DeviceIdDropsTheRevisionBits) {
  for (uint16_t revision : {uint16_t{0}, uint16_t{3}, uint16_t{0x1F}}) {
    SimChipOptions options;
    options.revision = revision;
    SimRig rig("PIC16F627", "COM3", {}, options);
    EXPECT_EQ(rig.programmer->ReadDeviceId(), 0x3D) << revision;  // 0x07A0 >> 5
  }
}

class RecordingProgress : public ProgressListener {
 public:
  void OnProgress(ProgressArea area, int done, int total) override {
    calls.push_back({area, done, total});
  }
  struct Call {
    ProgressArea area;
    int done;
    int total;
  };
  std::vector<Call> calls;
};

TEST(CProgrammerTest, ProgressCountsUpToTheTotalOfEachOperation) {
  SimRig rig("PIC16F88", "LPT1");
  rig.Use(ShippedRow("PIC16F88"));
  RecordingProgress progress;
  rig.programmer->SetProgressListener(&progress);
  rig.programmer->WriteVerifyProgram(kWriteAfterErase, rig.image);
  ASSERT_FALSE(progress.calls.empty());
  EXPECT_EQ(progress.calls.front().done, 0);
  for (size_t i = 1; i < progress.calls.size(); ++i) {
    EXPECT_EQ(progress.calls[i].area, ProgressArea::Program);
    EXPECT_GE(progress.calls[i].done, progress.calls[i - 1].done);
  }
  EXPECT_EQ(progress.calls.back().done, progress.calls.back().total);
  EXPECT_EQ(progress.calls.back().total, 2 * 4096);  // the write pass and the verify pass
}

// A row larger than the image never makes an operation reach past the image's cells.
TEST(CProgrammerTest, RowsLargerThanTheImageStopAtItsCapacity) {
  SimRig rig("PIC16F877A", "LPT1");
  DeviceInfo row = ShippedRow("PIC16F877A");
  row.progSize = 9000;
  row.dataSize = 300;
  rig.Use(row);
  RecordingProgress progress;
  rig.programmer->SetProgressListener(&progress);
  rig.image.userId = {1, 2, 3, 4};
  rig.programmer->ReadProgram(rig.image);
  EXPECT_EQ(progress.calls.back().total, MemoryImage::kProgramCapacity);
  progress.calls.clear();
  rig.programmer->ReadData(rig.image);
  EXPECT_EQ(progress.calls.back().total, MemoryImage::kDataCapacity);
  EXPECT_EQ(rig.image.userId, (std::array<uint16_t, 4>{1, 2, 3, 4}));
  EXPECT_TRUE(rig.programmer->WriteVerifyProgram(kVerifyOnly, rig.image));
  EXPECT_TRUE(rig.programmer->WriteVerifyData(kVerifyOnly, rig.image));
}

}  // namespace
