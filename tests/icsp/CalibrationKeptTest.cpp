// The 12F629 family's erase takes OSCCAL and the band-gap bits: they are read twice first and
// put back and read back after it, or, where the chip does not give them (code protection,
// two reads that disagree), nothing is erased unless the front end gives OSCCAL or says to
// erase without it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "icsp/CalibrationTexts.h"
#include "icsp/ChipCommandRunner.h"
#include "icsp/ChipCommandTexts.h"
#include "sim/chip/FactoryCalibration.h"
#include "tests/support/SimRig.h"

namespace {

constexpr uint32_t kOsccalAddress = 0x3FF;
constexpr uint32_t kConfigWord = 0x2007;

// Gives the told answer about a calibration not known, and keeps what it was shown.
class CalibrationReply : public ChipCommandListener {
 public:
  explicit CalibrationReply(CalibrationAnswer answer) : answer_(answer) {}
  CalibrationAnswer CalibrationUnknown(const ChipCalibration& read) override {
    shown.push_back(read);
    return answer_;
  }
  std::vector<ChipCalibration> shown;

 private:
  CalibrationAnswer answer_;
};

uint16_t OsccalOf(const SimRig& rig) {
  return rig.chip->Memory().Get(ChipArea::kProgram, kOsccalAddress);
}
uint16_t BandGapOf(const SimRig& rig) {
  return rig.chip->Memory().Get(ChipArea::kConfig, kConfigWord) & kBandGapMask;
}

struct ProtectedRig {
  explicit ProtectedRig(const char* port = "LPT1")
      : sim("12F675", port, {}, Protected()), runner(*sim.programmer, sim.clock) {
    sim.Use(ShippedRow("PIC12F675"));
    sim.chip->Memory().Set(ChipArea::kProgram, 5, 0x2805);
    FillPattern(sim.image, 3);
  }
  static SimChipOptions Protected() {
    SimChipOptions options;
    options.codeProtected = true;
    return options;
  }
  SimRig sim;
  ChipCommandRunner runner;
};

TEST(CalibrationKeptTest, AProtectedChipIsNotErasedWithoutItsOsccal) {
  for (const char* port : {"LPT1", "COM1"}) {
    for (const ChipCommand command : {ChipCommand::kErase, ChipCommand::kWriteAll}) {
      SCOPED_TRACE(std::string(port) + " " + std::to_string(static_cast<int>(command)));
      ProtectedRig rig(port);
      CalibrationReply refuse({});
      const ChipOutcome outcome = rig.runner.Run(command, rig.sim.image, &refuse);
      EXPECT_EQ(outcome.fault, ChipFault::kCalibrationUnknown);
      ASSERT_EQ(refuse.shown.size(), 1u);
      EXPECT_EQ(refuse.shown[0].osccal, 0x0000) << "protection reads it as zeros";
      EXPECT_EQ(refuse.shown[0].bandGap, kFactoryBandGap) << "but not the configuration word";
      EXPECT_EQ(rig.sim.chip->Memory().Get(ChipArea::kProgram, 5), 0x2805) << "nothing erased";
      EXPECT_EQ(OsccalOf(rig.sim), kFactoryOsccal);
      EXPECT_EQ(chip_texts::ClosingText(command, outcome), std::nullopt);
      EXPECT_EQ(chip_texts::FaultText(outcome),
                "OSCCALの値 0000H がRETLW(34xxH)ではありません(コードプロテクトされたチップは"
                "0000H、失われた値は3FFFHと読めます)\n"
                "消去すると工場出荷時の校正値が失われるため、消去しませんでした");
    }
  }
  ProtectedRig rig;
  EXPECT_EQ(rig.runner.Run(ChipCommand::kErase, rig.sim.image, nullptr).fault,
            ChipFault::kCalibrationUnknown)
      << "no listener erases nothing";
  EXPECT_EQ(rig.sim.chip->Memory().Get(ChipArea::kProgram, 5), 0x2805);
}

TEST(CalibrationKeptTest, AGivenOsccalIsPutBackAndTheBandGapAsRead) {
  ProtectedRig rig;
  CalibrationReply given({.erase = true, .osccal = 0x3480});
  const ChipOutcome outcome = rig.runner.Run(ChipCommand::kWriteAll, rig.sim.image, &given);
  EXPECT_TRUE(outcome.ok) << chip_texts::FaultText(outcome).value_or("");
  EXPECT_EQ(OsccalOf(rig.sim), 0x3480);
  EXPECT_EQ(BandGapOf(rig.sim), kFactoryBandGap);
  EXPECT_EQ(rig.sim.chip->Memory().Get(ChipArea::kProgram, 5), rig.sim.image.program[5]);
  EXPECT_EQ(rig.sim.programmer->Calibration().osccal, 0x3480) << "what the chip holds now";
}

TEST(CalibrationKeptTest, EraseWithoutOsccalLeavesItBlankAndSaysSo) {
  ProtectedRig rig;
  CalibrationReply without({.erase = true, .osccal = std::nullopt});
  const ChipOutcome outcome = rig.runner.Run(ChipCommand::kErase, rig.sim.image, &without);
  EXPECT_TRUE(outcome.ok);
  EXPECT_EQ(OsccalOf(rig.sim), 0x3FFF);
  EXPECT_EQ(BandGapOf(rig.sim), kFactoryBandGap);
  EXPECT_TRUE(
      calibration_texts::OsccalWarning(rig.sim.image.Family(), rig.sim.programmer->Calibration())
          .has_value());
}

TEST(CalibrationKeptTest, ASoundChipIsErasedWithoutAQuestionAndKeepsItsCalibration) {
  for (const char* part : {"12F629", "12F675", "16F630", "16F676"}) {
    SimRig sim(part, "LPT1");
    sim.Use(ShippedRow(std::string("PIC") + part));
    ChipCommandRunner runner(*sim.programmer, sim.clock);
    CalibrationReply refuse({});
    EXPECT_TRUE(runner.Run(ChipCommand::kErase, sim.image, &refuse).ok) << part;
    EXPECT_TRUE(refuse.shown.empty()) << part;
    EXPECT_EQ(OsccalOf(sim), kFactoryOsccal) << part;
    EXPECT_EQ(BandGapOf(sim), kFactoryBandGap) << part;
  }
}

// A value put back that does not read back so fails the command and names what was to be
// put back, so that the user can write it later.
TEST(CalibrationKeptTest, AValueThatDoesNotReadBackFailsTheErase) {
  SimChipOptions options;
  options.stuckCells = {{.area = ChipArea::kProgram, .address = kOsccalAddress, .value = 0}};
  SimRig sim("12F675", "LPT1", {}, options);
  sim.Use(ShippedRow("PIC12F675"));
  ChipCommandRunner runner(*sim.programmer, sim.clock);
  CalibrationReply given({.erase = true, .osccal = 0x3490});
  const ChipOutcome outcome = runner.Run(ChipCommand::kErase, sim.image, &given);
  ASSERT_EQ(given.shown.size(), 1u) << "a word of 0000 is no RETLW";
  EXPECT_EQ(outcome.fault, ChipFault::kCalibrationNotKept);
  EXPECT_EQ(chip_texts::ClosingText(ChipCommand::kErase, outcome), std::nullopt);
  EXPECT_NE(chip_texts::FaultText(outcome).value_or("").find("OSCCAL:3490H  バンドギャップ:1000H"),
            std::string::npos)
      << chip_texts::FaultText(outcome).value_or("");
}

// The supply fails at every point of the first passes of an erase and a write: whatever
// the command reports, the chip keeps its calibration or the command fails and names it;
// where the failure hits the calibration reads, nothing is erased.
TEST(CalibrationKeptTest, PowerLossDuringTheCalibrationReadErasesNothing) {
  int unknown = 0;
  for (const ChipCommand command : {ChipCommand::kErase, ChipCommand::kWriteAll}) {
    for (int64_t us = 0; us < 60'000; us += 500) {
      SimChipOptions options;
      options.powerLossAtNs = us * 1000;
      SimRig sim("16F630", "LPT1", {}, options);
      sim.Use(ShippedRow("PIC16F630"));
      sim.chip->Memory().Set(ChipArea::kProgram, 5, 0x2805);
      FillPattern(sim.image, 4);
      ChipCommandRunner runner(*sim.programmer, sim.clock);
      CalibrationReply refuse({});
      const ChipOutcome outcome = runner.Run(command, sim.image, &refuse);
      SCOPED_TRACE(std::to_string(us) + " us, " + std::to_string(static_cast<int>(command)));
      const bool intact = OsccalOf(sim) == kFactoryOsccal && BandGapOf(sim) == kFactoryBandGap;
      if (outcome.ok) {
        EXPECT_TRUE(intact);
      }
      if (outcome.fault == ChipFault::kCalibrationUnknown) {
        ++unknown;
        EXPECT_TRUE(intact);
        EXPECT_EQ(sim.chip->Memory().Get(ChipArea::kProgram, 5), 0x2805) << "nothing erased";
      }
      if (!intact && outcome.fault == ChipFault::kCalibrationNotKept) {
        EXPECT_EQ(outcome.calibration->osccal, kFactoryOsccal);
        EXPECT_EQ(outcome.calibration->bandGap, kFactoryBandGap);
      }
    }
  }
  EXPECT_GT(unknown, 0) << "no power loss fell into the calibration reads";
}

}  // namespace
