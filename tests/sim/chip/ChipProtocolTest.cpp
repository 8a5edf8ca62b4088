/*
 * Checks the serial programming protocol at the level of single pin edges: entering and leaving
 * programming mode, the address counter, and the timing of command, load and read frames. Each
 * test makes a fresh chip and drives it through a TestProgrammer, whose clock moves only when told
 * to, so set-up and hold times can be hit to the nanosecond. Results are taken both from the data
 * line and from the chip's own state, counter and statistics. Where the programmer's normal frames
 * are too well behaved, a test sets the pins by hand.
 */
#include <gtest/gtest.h>

#include "tests/sim/chip/ChipTestSupport.h"

namespace {

using simchip_test::Make;
using State = PicChip::State;
constexpr int64_t kUs = TestProgrammer::kUs;
constexpr int64_t kMs = TestProgrammer::kMs;

TEST(ChipEntryTest, BothSupplyOrdersEnterWithClockAndDataLow) {
  for (const char* part : {"16F84A", "16F628", "16F628A", "16F877", "16F877A", "16F88"}) {
    auto chip = Make(part);
    TestProgrammer p(*chip);
    p.EnterVddFirst();
    EXPECT_EQ(chip->CurrentState(), State::kProgramming) << part;
    p.PowerOff();
    EXPECT_EQ(chip->CurrentState(), State::kOff) << part;
    p.EnterVppFirst();
    EXPECT_EQ(chip->CurrentState(), State::kProgramming) << part;
  }
}

TEST(ChipEntryTest, ClockOrDataHighWhenVppRisesKeepsTheChipOutOfProgrammingMode) {
  for (const PinLevels& high : {PinLevels{.clock = true}, PinLevels{.data = true}}) {
    auto chip = Make("16F877A");
    TestProgrammer p(*chip);
    p.Set({.vdd = true});
    p.Wait(kMs);
    PinLevels entry = high;
    entry.vdd = entry.vpp = true;
    p.Set(entry);
    p.Wait(10 * kUs);
    // Lowering the line afterwards does not help: the entry was decided when VPP rose, and the
    // chip stays in its running state.
    p.Set({.vpp = true, .vdd = true});
    EXPECT_EQ(chip->CurrentState(), State::kRunning);
    EXPECT_EQ(chip->Statistics().entriesRefused, 1);
    p.LoadConfig(0x3FFF);
    p.Increment(6);
    // Read turns an undriven line into zero bits, so the levels are checked as well to tell
    // silence from a real 0.
    EXPECT_EQ(p.ReadProgram(), 0) << "nobody drives the line";
    EXPECT_EQ(p.ReadLevels().front(), std::nullopt);
  }
}

// tset0: PGC and PGD low for 100 ns before MCLR rises; thld0: nothing moves on them for
// 5 µs after. The first clock of Load Configuration rises half a clock phase after its start.
TEST(ChipEntryTest, LinesMustBeLowBeforeVppRisesAndStayLowForTheHoldTime) {
  // Each refused row breaks just one of the two times. The programmer's first clock rises 500 ns
  // after the frame starts, so a wait of 4500 ns gives exactly 5000 ns of hold, while 4400 ns
  // gives 4900 ns and is refused.
  struct Case {
    const char* what;
    int64_t dataLowBeforeVppNs;
    int64_t waitBeforeFirstFrameNs;
    bool enters;
  };
  const Case cases[] = {
      {"both times met exactly", 100, 4500, true},
      {"data low in the same moment as VPP rises", 0, 10 * kUs, false},
      {"data low 50 ns before VPP", 50, 10 * kUs, false},
      {"first clock edge 4.9 us after VPP", 100, 4400, false},
      {"first clock edge 1 us after VPP", 100, 500, false},
  };
  for (const Case& c : cases) {
    auto chip = Make("16F877");
    TestProgrammer p(*chip);
    // Data starts high with VDD on, so the moment it falls is what the set-up time is measured
    // from.
    p.Set({.vdd = true, .data = true});
    p.Wait(kMs);
    p.Set({.vdd = true});
    p.Wait(c.dataLowBeforeVppNs);
    p.Set({.vpp = true, .vdd = true});
    p.Wait(c.waitBeforeFirstFrameNs);
    p.LoadConfig(0x3FFF);
    p.Increment(6);
    // Load Configuration and six increments lead to 0x2006. A chip that refused entry ignores them
    // and leaves the line undriven, which reads as 0.
    EXPECT_EQ(p.ReadProgram(), c.enters ? 0x09A6 : 0) << c.what;
    EXPECT_EQ(chip->CurrentState(), c.enters ? State::kProgramming : State::kRunning) << c.what;
    EXPECT_EQ(chip->Statistics().entriesRefused, c.enters ? 0 : 1) << c.what;
  }
}

TEST(ChipEntryTest, VppWithoutVddIsNotProgrammingMode) {
  auto chip = Make("16F628A");
  TestProgrammer p(*chip);
  p.Set({.vpp = true});
  p.Wait(kMs);
  EXPECT_EQ(chip->CurrentState(), State::kOff);
  EXPECT_EQ(chip->DataOut(p.Now()), std::nullopt);
}

// MCLRE = 0 with the internal oscillator (FOSC2:0 = 100): a part powered first runs its
// own program, so only VPP before VDD gets it into programming mode.
TEST(ChipEntryTest, InternalOscillatorWithoutMclrNeedsVppFirst) {
  // Clears bit 5 (MCLRE) and bits 1 and 0, leaving bit 4 set, which gives 0x3FDC.
  constexpr uint16_t kIntOscNoMclr = 0x3FFF & ~0x0020 & ~0x0003;
  for (const char* part : {"16F628", "16F628A", "16F88"}) {
    auto chip = Make(part);
    chip->Memory().Set(ChipArea::kConfig, 0x2007, kIntOscNoMclr);
    TestProgrammer p(*chip);
    p.EnterVddFirst();
    EXPECT_EQ(chip->CurrentState(), State::kRunning) << part;
    // This entry begins by pulling all lines low, so the running chip loses power before VPP
    // rises.
    p.EnterVppFirst();
    EXPECT_EQ(chip->CurrentState(), State::kProgramming) << part;
  }
  // The counterpart: the same word does not keep a 16F877A from entering with VDD first.
  auto noMclrBit = Make("16F877A");
  noMclrBit->Memory().Set(ChipArea::kConfig, 0x2007, kIntOscNoMclr);
  TestProgrammer p(*noMclrBit);
  p.EnterVddFirst();
  EXPECT_EQ(noMclrBit->CurrentState(), State::kProgramming);
}

TEST(ChipAddressTest, LeavingOnVppLowResetsTheAddressCounter) {
  auto chip = Make("16F877");
  chip->Memory().Set(ChipArea::kProgram, 0, 0x0123);
  TestProgrammer p(*chip);
  p.EnterVddFirst();
  p.Increment(5);
  // Load Configuration sets the counter to 0x2000 whatever it held, so the five increments before
  // it leave no trace.
  p.LoadConfig(0x3FFF);
  EXPECT_EQ(chip->AddressCounter(), 0x2000u);
  p.LeaveVppLow();
  EXPECT_EQ(chip->CurrentState(), State::kRunning);
  p.Set({.vpp = true, .vdd = true});
  p.Wait(10 * kUs);
  EXPECT_EQ(chip->AddressCounter(), 0u);
  EXPECT_EQ(p.ReadProgram(), 0x0123);
}

TEST(ChipAddressTest, ProgramSpaceWrapsAtTopAndConfigSpaceStaysInConfigSpace) {
  auto chip = Make("16F628A");
  TestProgrammer p(*chip, 100);
  p.EnterVppFirst();
  // The counter runs through the full 13-bit range, well past the words this part has, and wraps
  // only after 0x1FFF. The 100 ns half clock keeps the simulated time of these thousands of
  // commands short.
  p.Increment(0x1FFF);
  EXPECT_EQ(chip->AddressCounter(), 0x1FFFu);
  p.Increment();
  EXPECT_EQ(chip->AddressCounter(), 0u);

  p.LoadConfig(0x3FFF);
  p.Increment(0x1FFF);
  EXPECT_EQ(chip->AddressCounter(), 0x3FFFu);
  p.Increment();
  EXPECT_EQ(chip->AddressCounter(), 0x2000u) << "wraps to 0x2000, not to 0x0000";
  // Load Program does not bring the counter back to program space either.
  p.LoadProgram(0x3FFF);
  EXPECT_EQ(chip->AddressCounter(), 0x2000u);
}

TEST(ChipAddressTest, ConfigSpaceAbove0x200FReachesProgramMemory) {
  auto chip = Make("16F877");
  chip->Memory().Set(ChipArea::kProgram, 0x10, 0x0555);
  chip->Memory().Set(ChipArea::kConfig, 0x2000, 0x0011);
  TestProgrammer p(*chip);
  p.EnterVddFirst();
  p.LoadConfig(0x3FFF);
  EXPECT_EQ(p.ReadProgram(), 0x0011);
  // The counter is now 0x2010, and the read returns program word 0x10. The two cells hold
  // different values, so the source of each read is certain.
  p.Increment(0x10);
  EXPECT_EQ(p.ReadProgram(), 0x0555);
}

TEST(ChipFramesTest, ReadFrameDrivesTheLineFromTheSecondClockToTheFifteenth) {
  auto chip = Make("16F877A");
  chip->Memory().Set(ChipArea::kProgram, 0, 0x2AAA);
  TestProgrammer p(*chip);
  p.EnterVddFirst();
  EXPECT_EQ(p.ReadProgram(), 0x2AAA);
  const auto& levels = p.ReadLevels();
  ASSERT_EQ(levels.size(), 16u);
  EXPECT_EQ(levels[0], std::nullopt) << "start bit: not driven yet";
  // Bit n of the word is on the line at clock n + 2: for 0x2AAA, clock 2 shows bit 0 as low and
  // clock 3 shows bit 1 as high. The alternating pattern exposes a shift by one clock.
  for (int clock = 2; clock <= 15; ++clock) {
    EXPECT_EQ(levels[clock - 1], ((0x2AAA >> (clock - 2)) & 1) != 0) << "clock " << clock;
  }
  EXPECT_EQ(levels[15], std::nullopt) << "released at the 16th rising edge";
  EXPECT_EQ(chip->DataOut(p.Now()), std::nullopt);
}

TEST(ChipFramesTest, DrivingTheLineAgainstTheChipIsCounted) {
  auto chip = Make("16F877A");
  chip->Memory().Set(ChipArea::kProgram, 0, 0x3FFF);
  TestProgrammer p(*chip);
  p.EnterVddFirst();
  p.ReadProgram();
  EXPECT_EQ(chip->Statistics().dataClashes, 0);
  p.Command(0x04);
  // The word is all ones, so holding the line low opposes the chip on its data bits. The ordinary
  // read before it releases the line and must count no clash.
  PinLevels pins{.vpp = true, .vdd = true, .data = false, .dataDriven = true};
  for (int clock = 1; clock <= 16; ++clock) {
    pins.clock = true;
    p.Set(pins);
    p.Wait(kUs);
    pins.clock = false;
    p.Set(pins);
    p.Wait(kUs);
  }
  EXPECT_GT(chip->Statistics().dataClashes, 0);
}

TEST(ChipFramesTest, DataOutIsValidOnlyAfterTheOutputDelay) {
  auto chip = Make("16F877A");
  chip->Memory().Set(ChipArea::kProgram, 0, 0x0001);
  TestProgrammer p(*chip);
  p.EnterVddFirst();
  p.Command(0x04);
  PinLevels pins{.vpp = true, .vdd = true, .dataDriven = false};
  for (int clock = 1; clock <= 2; ++clock) {
    pins.clock = true;
    p.Set(pins);
    if (clock == 2) {
      // Bit 0 goes out at the second rising edge. Both probes ask about moments after that edge
      // without moving the time: 10 ns is too early, 80 ns is late enough.
      EXPECT_EQ(chip->DataOut(p.Now() + 10), std::nullopt);
      EXPECT_EQ(chip->DataOut(p.Now() + 80), true);
    }
    p.Wait(kUs);
    pins.clock = false;
    p.Set(pins);
    p.Wait(kUs);
  }
}

TEST(ChipFramesTest, StartAndStopBitsAreIgnored) {
  auto chip = Make("16F628A");
  TestProgrammer p(*chip);
  p.EnterVppFirst();
  // If the start bit, here 1, were taken as data, the word would shift to 0x2469.
  p.Load(0x02, 0x1234, /*startStopBits=*/true);
  p.Command(simchip_test::kBeginEraseProgram);
  p.WaitMs(4);
  EXPECT_EQ(p.ReadProgram(), 0x1234 & 0x3FFF);
}

// The chip takes the level present at the falling edge, whatever it was at the rising one.
TEST(ChipFramesTest, BitsAreTakenOnTheFallingEdge) {
  auto chip = Make("16F877");
  TestProgrammer p(*chip);
  p.EnterVddFirst();
  // Sends one bit with separate levels for the two clock edges, changing the data 500 ns before
  // the clock falls. Callers pass the opposite level at the rise, so a chip sampling there would
  // get both command and word inverted.
  auto bit = [&](bool atRise, bool atFall) {
    PinLevels pins{.vpp = true, .vdd = true, .data = atRise};
    p.Set(pins);
    p.Wait(kUs);
    pins.clock = true;
    p.Set(pins);
    p.Wait(kUs / 2);
    pins.data = atFall;
    p.Set(pins);
    p.Wait(kUs / 2);
    pins.clock = false;
    p.Set(pins);
    p.Wait(kUs);
  };
  const uint8_t loadProgram = 0x02;
  for (int i = 0; i < 6; ++i) bit(!((loadProgram >> i) & 1), (loadProgram >> i) & 1);
  const uint16_t word = 0x0F0F;
  bit(true, false);
  for (int i = 0; i < 14; ++i) bit(!((word >> i) & 1), (word >> i) & 1);
  bit(true, false);
  p.Command(simchip_test::kBeginEraseProgram);
  p.WaitMs(8);
  EXPECT_EQ(p.ReadProgram(), word);
}

TEST(ChipFramesTest, UnknownCommandsTakeNoFrameAndChangeNothing) {
  auto chip = Make("16F628A");
  chip->Memory().Set(ChipArea::kProgram, 0, 0x0042);
  TestProgrammer p(*chip);
  p.EnterVppFirst();
  // If one of these codes were taken to start a 16-clock frame, it would swallow the bits of the
  // commands after it and the read below would go wrong.
  for (uint8_t code : {0x0F, 0x3F, 0x18, 0x1F, 0x01, 0x07}) p.Command(code);  // none on a 62xA
  EXPECT_EQ(p.ReadProgram(), 0x0042);
  EXPECT_EQ(chip->AddressCounter(), 0u);
  EXPECT_EQ(chip->Statistics().cyclesStarted, 0);
}

}  // namespace
