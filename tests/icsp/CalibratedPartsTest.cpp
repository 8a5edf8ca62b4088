// The parts with factory calibration on the simulated programmer: gpasm-assembled files
// written, verified and read back with the chip's calibration the same after every
// operation, the VPP-first entry and the serial port's second VPP pulse.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>

#include "image/HexFile.h"
#include "sim/chip/FactoryCalibration.h"
#include "tests/support/SimRig.h"

namespace {

constexpr const char* kCalibratedParts[] = {
    "12F629", "12F675", "16F630", "16F676", "12F683", "16F684", "16F688",
    "16F631", "16F677", "16F685", "16F687", "16F689", "16F690", "12F635",
    "16F636", "16F639", "16F882", "16F883", "16F884", "16F886", "16F887",
};

// MCLRE off and the internal oscillator: the chip runs its own program once VDD is up.
constexpr uint16_t kRunsItsProgram = 0x3FDC;

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The chip's calibration cells as they are, and what the factory put there.
struct CalibrationCells {
  uint16_t osccal = 0;
  uint16_t bandGap = 0;
  std::vector<uint16_t> words;
  bool operator==(const CalibrationCells&) const = default;
};

CalibrationCells CellsOf(const PicChip& chip, const FamilyTraits& family) {
  CalibrationCells cells;
  if (family.calibration == CalibrationKind::kOsccalAndBandGap) {
    cells.osccal = chip.Memory().Get(ChipArea::kProgram, 0x3FF);
    cells.bandGap = chip.Memory().Get(ChipArea::kConfig, 0x2007) & kBandGapBits;
  }
  for (int k = 0; k < family.calibrationWords && family.calibration == CalibrationKind::kWords;
       ++k) {
    cells.words.push_back(
        chip.Memory().Get(ChipArea::kConfig, static_cast<uint32_t>(family.calibrationAddress + k)));
  }
  return cells;
}

class CalibratedPartTest : public testing::TestWithParam<std::tuple<const char*, const char*>> {};

// The file carries its own OSCCAL (12F629 family: RETLW 0x80 and band-gap bits 11); neither
// reaches the chip, and the HEX file saved from a read holds the chip's OSCCAL. Its
// configuration (internal oscillator, MCLR off) sets the chip running its own program once it
// is written: on the serial port only the second VPP pulse gets in again, which this chip
// allows.
TEST_P(CalibratedPartTest, AFileIsWrittenVerifiedAndReadBackAndTheCalibrationStays) {
  const auto [part, port] = GetParam();
  const DeviceInfo row = ShippedRow(std::string("PIC") + part);
  SimChipOptions options;
  options.vppStopsProgram = true;
  SimRig rig(part, port, {}, options);
  ASSERT_NE(rig.chip, nullptr);
  rig.Use(row);
  HexFile hex;
  const std::string file = std::string(TESVO_TEST_DATA) + "/data/" + Lower(part) + ".hex";
  ASSERT_EQ(hex.ReadHexFile(file, rig.image), 0) << file;
  const FamilyTraits& family = rig.image.Family();
  const CalibrationCells factory = CellsOf(*rig.chip, family);
  CProgrammer& programmer = *rig.programmer;

  EXPECT_TRUE(WriteAll(programmer, rig.image));
  EXPECT_EQ(CellsOf(*rig.chip, family), factory) << "after the write";
  ExpectVerifies(programmer, rig.image);

  MemoryImage back = ReadBack(programmer, row);
  auto expected = rig.image.program;
  if (family.calibration == CalibrationKind::kOsccalAndBandGap) {
    expected[0x3FF] = kFactoryOsccal;
    EXPECT_EQ(programmer.Calibration().osccal, kFactoryOsccal);
    EXPECT_EQ(programmer.Calibration().bandGap, kFactoryBandGap);
  } else {
    EXPECT_EQ(programmer.Calibration().words, factory.words);
  }
  EXPECT_EQ(back.program, expected);
  EXPECT_EQ(back.data, rig.image.data);
  EXPECT_EQ(back.userId, rig.image.userId);
  for (size_t w = 0; w < 2; ++w) {
    EXPECT_EQ(back.config[w] & family.configVerifyMask[w],
              rig.image.config[w] & family.configVerifyMask[w]);
  }

  const std::filesystem::path saved =
      std::filesystem::temp_directory_path() / ("tesvo-calibrated-" + Lower(part) + port + ".hex");
  ASSERT_TRUE(HexFile().WriteHexFile(saved.string(), back));
  MemoryImage reloaded;
  reloaded.AddDevice(row);
  reloaded.SetCurrentDevice(0);
  ASSERT_EQ(HexFile().ReadHexFile(saved.string(), reloaded), 0);
  std::filesystem::remove(saved);
  EXPECT_EQ(reloaded.program, back.program) << "the chip's OSCCAL as it was read";
  EXPECT_EQ(reloaded.config, back.config);

  EXPECT_TRUE(programmer.EraseDevice(row));
  EXPECT_EQ(CellsOf(*rig.chip, family), factory) << "after an erase";
  EXPECT_EQ(rig.chip->Memory().Get(ChipArea::kProgram, 0), 0x3FFF);
  EXPECT_EQ(programmer.ReadDeviceId(), row.devid);
  EXPECT_EQ(rig.chip->Statistics().cyclesTooShort, 0);
}

INSTANTIATE_TEST_SUITE_P(Parts, CalibratedPartTest,
                         testing::Combine(testing::ValuesIn(kCalibratedParts),
                                          testing::Values("LPT1", "COM1")),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param)) + "_" +
                                  std::get<1>(info.param);
                         });

// The programmer that forgets what the 12F629 family's erase takes: the check above would see
// it, because the simulated erase really takes it.
TEST(CalibrationTest, ABulkEraseWithoutPuttingBackLosesOsccalAndBandGap) {
  SimRig rig("12F675", "LPT1");
  const DeviceInfo row = ShippedRow("PIC12F675");
  DeviceInfo plainBulkErase = row;
  plainBulkErase.devType = 3;  // the 16F628A's
  EXPECT_TRUE(rig.programmer->EraseDevice(plainBulkErase));
  EXPECT_EQ(rig.chip->Memory().Get(ChipArea::kProgram, 0x3FF), 0x3FFF);
  EXPECT_EQ(rig.chip->Memory().Get(ChipArea::kConfig, 0x2007) & kBandGapBits, kBandGapBits);
}

TEST(CalibrationTest, ALostOsccalIsSeenAndCanBeWrittenOnlyAsARetlwIntoTheBlankWord) {
  SimRig rig("12F629", "LPT1");
  const DeviceInfo row = ShippedRow("PIC12F629");
  rig.Use(row);
  rig.chip->Memory().Set(ChipArea::kProgram, 0x3FF, 0x3FFF);
  rig.chip->Memory().Set(ChipArea::kProgram, 0, 0x2800);
  CProgrammer& programmer = *rig.programmer;
  EXPECT_FALSE(programmer.EraseDevice(row)) << "no OSCCAL to put back";
  EXPECT_EQ(rig.chip->Memory().Get(ChipArea::kProgram, 0), 0x2800) << "nothing erased";
  ASSERT_TRUE(programmer.Calibration().osccal.has_value());
  EXPECT_FALSE(IsRetlw(*programmer.Calibration().osccal));
  const ChipCalibration without = programmer.Calibration();
  EXPECT_TRUE(programmer.EraseDevice(row, without)) << "the band gap";
  EXPECT_EQ(rig.chip->Memory().Get(ChipArea::kProgram, 0), 0x3FFF);
  EXPECT_EQ(rig.chip->Memory().Get(ChipArea::kConfig, 0x2007) & kBandGapBits, kFactoryBandGap);
  EXPECT_TRUE(programmer.WriteVerifyProgram(kWriteAfterErase, rig.image))
      << "a blank image on a chip without OSCCAL";

  EXPECT_FALSE(programmer.WriteOsccal(row, 0x1234)) << "not a RETLW";
  EXPECT_EQ(rig.chip->Memory().Get(ChipArea::kProgram, 0x3FF), 0x3FFF);
  EXPECT_TRUE(programmer.WriteOsccal(row, 0x3480));
  EXPECT_EQ(rig.chip->Memory().Get(ChipArea::kProgram, 0x3FF), 0x3480);
  EXPECT_FALSE(programmer.WriteOsccal(row, 0x3460)) << "a word that is there stays";
  EXPECT_EQ(rig.chip->Memory().Get(ChipArea::kProgram, 0x3FF), 0x3480);
  EXPECT_FALSE(programmer.WriteOsccal(ShippedRow("PIC16F690"), 0x3480)) << "no OSCCAL word";
}

// A single-area write on a chip that was not erased leaves OSCCAL and the band-gap bits alone,
// even when the file has other ones.
TEST(CalibrationTest, SingleAreaWritesLeaveTheCalibrationAsTheChipHasIt) {
  SimRig rig("16F676", "LPT1");
  const DeviceInfo row = ShippedRow("PIC16F676");
  rig.Use(row);
  rig.image.program[0x3FF] = 0x3400;
  rig.image.config[0] = 0x0184;
  CProgrammer& programmer = *rig.programmer;
  EXPECT_TRUE(programmer.WriteVerifyProgram(kWriteArea, rig.image));
  EXPECT_TRUE(programmer.WriteVerifyConfig(kWriteArea, rig.image));
  EXPECT_EQ(rig.chip->Memory().Get(ChipArea::kProgram, 0x3FF), kFactoryOsccal);
  EXPECT_EQ(rig.chip->Memory().Get(ChipArea::kConfig, 0x2007) & kBandGapBits, kFactoryBandGap);
}

// On the parallel port VPP comes before VDD, so a chip set to run its own program is caught
// before it starts.
TEST(EntryTest, VppFirstOnTheParallelPortReachesAChipThatRunsItsProgram) {
  for (const char* part : {"12F675", "16F690", "16F887"}) {
    SimRig rig(part, "LPT1");
    const DeviceInfo row = ShippedRow(std::string("PIC") + part);
    rig.Use(row);
    rig.chip->Memory().Set(ChipArea::kConfig, 0x2007, kRunsItsProgram);
    FillPattern(rig.image, 7);
    rig.image.config[0] = kRunsItsProgram;
    EXPECT_EQ(rig.programmer->ReadDeviceId(), row.devid) << part;
    EXPECT_TRUE(WriteAll(*rig.programmer, rig.image)) << part;
    EXPECT_TRUE(rig.programmer->WriteVerifyProgram(kVerifyOnly, rig.image)) << part;
    EXPECT_EQ(rig.chip->Statistics().entriesRefused, 1) << part << ": only the VDD-first ID read";
  }
}

// The serial circuit powers the chip from the port: VPP dropped and raised once more gets
// in where the chip's program lets go of the lines, and nowhere else.
TEST(EntryTest, TheSerialPortPulsesVppOnceMoreWhenTheChipDoesNotAnswer) {
  for (const bool stops : {true, false}) {
    SimChipOptions options;
    options.vppStopsProgram = stops;
    SimRig rig("12F629", "COM1", {}, options);
    const DeviceInfo row = ShippedRow("PIC12F629");
    rig.Use(row);
    rig.chip->Memory().Set(ChipArea::kConfig, 0x2007, kRunsItsProgram);
    FillPattern(rig.image, 3);
    rig.image.config[0] = kRunsItsProgram;
    CProgrammer& programmer = *rig.programmer;
    EXPECT_EQ(WriteAll(programmer, rig.image), stops) << stops;
    EXPECT_EQ(programmer.port.EntryUnanswered(), !stops) << stops;
    EXPECT_EQ(programmer.ReadDeviceId(), stops ? row.devid : 0x1FF) << stops;
  }
}

}  // namespace
