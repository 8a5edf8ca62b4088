// The 16F818/819, 16F716, 16F7x and 16F7x7 on the simulated programmer: gpasm-assembled
// files written over a code-protected chip, verified, read back and erased on both port
// kinds; cycles the chip does not complete fail verification at the first word they missed;
// and device rows that name a part needing 8-9 V on MCLR are refused.

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "icsp/ChipCommandRunner.h"
#include "icsp/ChipCommandTexts.h"
#include "image/HexFile.h"
#include "image/OutOfReachParts.h"
#include "tests/support/SimRig.h"

namespace {

constexpr const char* kParts[] = {"16F818", "16F819", "16F716", "16F72",  "16F73",  "16F74",
                                  "16F76",  "16F77",  "16F737", "16F747", "16F767", "16F777"};

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

class ExternallyTimedPartTest
    : public testing::TestWithParam<std::tuple<const char*, const char*>> {};

TEST_P(ExternallyTimedPartTest, AFileIsWrittenOverAProtectedChipVerifiedReadBackAndErased) {
  const auto [part, port] = GetParam();
  const DeviceInfo row = ShippedRow(std::string("PIC") + part);
  SimChipOptions options;
  options.codeProtected = true;
  SimRig rig(part, port, {}, options);
  ASSERT_NE(rig.chip, nullptr);
  rig.Use(row);
  rig.chip->Memory().Set(ChipArea::kProgram, 0, 0x0000);
  const std::string file = std::string(TESVO_TEST_DATA) + "/data/" + Lower(part) + ".hex";
  ASSERT_EQ(HexFile().ReadHexFile(file, rig.image), 0) << file;
  CProgrammer& programmer = *rig.programmer;

  EXPECT_EQ(programmer.ReadDeviceId(), row.devid);
  EXPECT_FALSE(programmer.WriteVerifyProgram(kWriteArea, rig.image)) << "protected";
  EXPECT_TRUE(WriteAll(programmer, rig.image));
  ExpectVerifies(programmer, rig.image);

  MemoryImage back = ReadBack(programmer, row);
  EXPECT_EQ(back.program, rig.image.program);
  EXPECT_EQ(back.data, rig.image.data);
  EXPECT_EQ(back.userId, rig.image.userId) << "the file's IDs fit every read-back mask";
  EXPECT_EQ(back.config[0], rig.image.config[0]);
  // ReadConfig reads the first configuration word only; the second is checked by the verify.

  EXPECT_TRUE(programmer.EraseDevice(row));
  EXPECT_EQ(rig.chip->Memory().Get(ChipArea::kProgram, 0), 0x3FFF);
  EXPECT_EQ(rig.chip->Memory().Get(ChipArea::kConfig, 0x2000), 0x3FFF);
  EXPECT_EQ(rig.chip->Memory().Get(ChipArea::kConfig, 0x2007), 0x3FFF);
  EXPECT_FALSE(programmer.WriteVerifyProgram(kVerifyOnly, rig.image));
  EXPECT_EQ(programmer.firstFailProgram, 0);
  EXPECT_EQ(programmer.ReadDeviceId(), row.devid);
  EXPECT_EQ(rig.chip->Statistics().cyclesTooShort, 0);
  EXPECT_EQ(rig.chip->Statistics().cyclesNotEnded, 0);
}

INSTANTIATE_TEST_SUITE_P(Parts, ExternallyTimedPartTest,
                         testing::Combine(testing::ValuesIn(kParts),
                                          testing::Values("LPT1", "COM1")),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param)) + "_" +
                                  std::get<1>(info.param);
                         });

// A row that programs the chip the wrong way: every cycle is lost, and the first failure is
// the first word that is not blank in the file.
struct WrongWay {
  const char* part;
  int32_t devType;    // a family whose cycle this chip does not complete
  int32_t waitTPROG;  // -1: the shipped wait
  const char* why;
};

TEST(ExternallyTimedCyclesTest, ACycleTheChipDoesNotCompleteFailsAtTheFirstWordItMissed) {
  const WrongWay cases[] = {
      {"16F716", 11, -1, "ended by 0x17 instead of 0x0E"},
      {"16F818", 12, -1, "ended by 0x0E instead of 0x17"},
      {"16F77", 12, -1, "Begin Programming Only, which the 16F7x lack"},
      {"16F77", 13, 0, "cut short"},
      {"16F72", 13, 0, "cut short"},
      {"16F747", 5, -1, "ended by 0x17 instead of 0x0E"},
  };
  constexpr int kFirstWritten = 0x105;
  for (const WrongWay& c : cases) {
    for (const char* port : {"LPT1", "COM1"}) {
      SCOPED_TRACE(std::string(c.part) + " " + c.why + " on " + port);
      SimRig rig(c.part, port);
      DeviceInfo row = ShippedRow(std::string("PIC") + c.part);
      row.devType = c.devType;
      if (c.waitTPROG >= 0) row.waitTPROG = c.waitTPROG;
      rig.Use(row);
      rig.image.program[kFirstWritten] = 0x0123;
      rig.image.program[kFirstWritten + 8] = 0x0456;
      EXPECT_FALSE(rig.programmer->WriteVerifyProgram(kWriteAfterErase, rig.image));
      EXPECT_EQ(rig.programmer->firstFailProgram, kFirstWritten);
      rig.image.userId = {1, 2, 3, 4};
      EXPECT_FALSE(rig.programmer->WriteVerifyConfig(kWriteAfterErase, rig.image));
      EXPECT_EQ(rig.chip->Statistics().cyclesCompleted, 0);
    }
  }
}

// The user IDs verify under the bits the part reads back, and only those.
TEST(ExternallyTimedCyclesTest, UserIdsVerifyInTheBitsThePartReadsBack) {
  const struct {
    const char* part;
    uint16_t readBack;
  } cases[] = {{"16F716", 0x7F}, {"16F74", 0x0F}, {"16F777", 0x7F}, {"16F819", 0x3FFF}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.part);
    SimRig rig(c.part, "LPT1");
    rig.Use(ShippedRow(std::string("PIC") + c.part));
    FillPattern(rig.image, 21);
    rig.image.userId = {0x1234, 0x2ABC, 0x0001, 0x3FFF};
    ASSERT_TRUE(WriteAll(*rig.programmer, rig.image));
    EXPECT_EQ(rig.chip->Memory().Get(ChipArea::kConfig, 0x2001), 0x2ABC) << "all bits stored";
    MemoryImage back = rig.image;
    rig.programmer->ReadConfig(back);
    EXPECT_EQ(back.userId[1], 0x2ABC & c.readBack);
    // A bit the part reads back that differs still fails.
    rig.image.userId[2] = 0x0002;
    EXPECT_FALSE(rig.programmer->WriteVerifyConfig(kVerifyOnly, rig.image));
  }
}

// The 16F7x7 enter with VPP first on the parallel port, so a chip set to its internal
// oscillator with MCLR off is caught before it runs its program.
TEST(ExternallyTimedEntryTest, The7x7ReachAChipThatRunsItsProgramOnTheParallelPort) {
  constexpr uint16_t kIntrcMclrOff = 0x3F9C;
  SimRig rig("16F767", "LPT1");
  const DeviceInfo row = ShippedRow("PIC16F767");
  rig.Use(row);
  rig.chip->Memory().Set(ChipArea::kConfig, 0x2007, kIntrcMclrOff);
  FillPattern(rig.image, 9);
  rig.image.config[0] = kIntrcMclrOff;
  EXPECT_EQ(rig.programmer->ReadDeviceId(), row.devid);
  EXPECT_TRUE(WriteAll(*rig.programmer, rig.image));
  EXPECT_TRUE(rig.programmer->WriteVerifyProgram(kVerifyOnly, rig.image));
}

TEST(OutOfReachTest, PartsThatNeedEightToNineVoltsAreNamed) {
  const struct {
    const char* name;
    const char* family;  // null: in reach
  } cases[] = {
      {"PIC16F1827", "16F1xxx"},
      {"16lf1503", "16F1xxx"},
      {"PIC16F18877", "16F1xxx"},
      {"PIC16F722", "16F72x"},
      {"pic16f727", "16F72x"},
      {"PIC16F723A", "16F72x"},
      {"PIC16LF724", "16F72x"},
      {"PIC16F720", "16F720/721"},
      {"16F721", "16F720/721"},
      {"PIC16F72", nullptr},
      {"PIC16F73", nullptr},
      {"PIC16F737", nullptr},
      {"PIC16F716", nullptr},
      {"PIC16F877A", nullptr},
      {"PIC16F84", nullptr},
      {"PIC12F683", nullptr},
      {"", nullptr},
      {"PIC16F1", nullptr},
  };
  for (const auto& c : cases) {
    const auto family = OutOfReachFamily(c.name);
    if (c.family == nullptr) {
      EXPECT_FALSE(family.has_value()) << c.name;
    } else {
      EXPECT_EQ(family, c.family) << c.name;
    }
  }
}

// Nothing reaches the chip: not even the device-ID read in front of the command.
TEST(OutOfReachTest, EveryChipCommandOnSuchARowIsRefusedBeforeTheChipIsTouched) {
  for (const ChipCommand command :
       {ChipCommand::kWriteAll, ChipCommand::kVerify, ChipCommand::kRead, ChipCommand::kErase}) {
    SimRig rig("16F77", "LPT1");
    DeviceInfo row = ShippedRow("PIC16F77");
    row.devName = "PIC16F1827";
    rig.Use(row);
    FillPattern(rig.image, 4);
    const MemoryImage before = rig.image;
    ChipCommandRunner runner(*rig.programmer, rig.clock);
    const int64_t start = rig.clock.Now();
    const ChipOutcome outcome = runner.Run(command, rig.image, nullptr);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.fault, ChipFault::kOutOfReach);
    EXPECT_EQ(rig.clock.Now(), start) << "no port access at all";
    EXPECT_EQ(rig.image.program, before.program);
    EXPECT_EQ(chip_texts::ClosingText(command, outcome), std::nullopt);
    const std::optional<std::string> text = chip_texts::FaultText(outcome);
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(text->find("8～9V"), std::string::npos) << *text;
  }
}

}  // namespace
