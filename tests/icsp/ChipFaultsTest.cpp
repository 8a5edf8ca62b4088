// An empty socket, a noisy data line and a code-protected chip end in failures.

#include <gtest/gtest.h>

#include "tests/support/SimRig.h"

namespace {

struct WriteOutcome {
  bool program;
  bool data;
  bool config;
};

WriteOutcome WriteAll(SimRig& rig) {
  CProgrammer& programmer = *rig.programmer;
  const DeviceInfo& row = rig.image.Current();
  programmer.EraseDevice(row);
  return {programmer.WriteVerifyProgram(kWriteAfterErase, rig.image),
          programmer.WriteVerifyData(kWriteAfterErase, rig.image),
          programmer.WriteVerifyConfig(kWriteAfterErase, rig.image)};
}

TEST(ChipFaultsTest, EmptySocketNeverVerifiesAndMatchesNoDevice) {
  for (const char* port : {"LPT1", "COM1"}) {
    for (bool undrivenHigh : {true, false}) {
      LineFaults faults;
      faults.chipAbsent = true;
      faults.undrivenHigh = undrivenHigh;
      SimRig rig("PIC16F877A", port, faults);
      rig.Use(ShippedRow("PIC16F877A"));
      FillPattern(rig.image, 1);
      const WriteOutcome outcome = WriteAll(rig);
      EXPECT_FALSE(outcome.program) << port;
      EXPECT_FALSE(outcome.data) << port;
      EXPECT_FALSE(outcome.config) << port;
      EXPECT_EQ(rig.programmer->ReadDeviceId(), undrivenHigh ? 0x1FF : 0) << port;
    }
  }
}

TEST(ChipFaultsTest, NoisyDataLineFailsVerification) {
  for (const char* part : {"PIC16F84A", "PIC16F877A"}) {
    LineFaults faults;
    faults.flipRate = 0.001;
    faults.seed = 42;
    SimRig rig(part, "LPT1", faults);
    rig.Use(ShippedRow(part));
    FillPattern(rig.image, 8);
    const WriteOutcome outcome = WriteAll(rig);
    EXPECT_FALSE(outcome.program && outcome.data && outcome.config) << part;
    EXPECT_FALSE(rig.programmer->WriteVerifyProgram(kVerifyOnly, rig.image)) << part;
  }
}

// A protected chip reads its program and data memory as zeros and takes no writes until it
// is erased; the area operations never report success on it.
TEST(ChipFaultsTest, ProtectedChipFailsUntilErased) {
  for (const char* part :
       {"PIC16F84A", "PIC16F628", "PIC16F628A", "PIC16F877", "PIC16F88", "PIC16F877A"}) {
    SimChipOptions options;
    options.codeProtected = true;
    SimRig rig(part, "LPT1", {}, options);
    rig.Use(ShippedRow(part));
    FillPattern(rig.image, 6);
    CProgrammer& programmer = *rig.programmer;
    EXPECT_FALSE(programmer.WriteVerifyProgram(kVerifyOnly, rig.image)) << part;
    EXPECT_EQ(programmer.firstFailProgram, 0) << part;
    EXPECT_FALSE(programmer.WriteVerifyProgram(kWriteArea, rig.image)) << part;
    EXPECT_FALSE(programmer.WriteVerifyData(kWriteArea, rig.image)) << part;
    // The window's write erases first, which lifts the protection.
    const WriteOutcome outcome = WriteAll(rig);
    EXPECT_TRUE(outcome.program) << part;
    EXPECT_TRUE(outcome.data) << part;
    EXPECT_TRUE(outcome.config) << part;
  }
}

}  // namespace
