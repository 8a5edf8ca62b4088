// The parts with factory calibration (12F629, 12F683/16F690, 16F88x families): what a new chip
// carries, what a bulk erase takes with it, their latches and their entry.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "sim/chip/FactoryCalibration.h"
#include "tests/sim/chip/ChipTestSupport.h"

namespace {

using namespace simchip_test;
using State = PicChip::State;

constexpr uint8_t kEndProgramming0A = 0x0A;
constexpr uint8_t kRowEraseProgram = 0x11;

// Where a part keeps its calibration and how many words one cycle writes. calWords is 0 on the
// rows where firstCalWord is 0, so the loops over calibration words do not run for those parts.
struct CalibratedPart {
  const char* name;
  uint32_t lastWord;      // the OSCCAL word on the 12F629 family
  uint32_t firstCalWord;  // 0: OSCCAL and band-gap instead
  uint32_t calWords;
  uint32_t latchWords;
};

constexpr CalibratedPart kCalibratedParts[] = {
    {"12F629", 0x3FF, 0, 0, 1},       {"12F675", 0x3FF, 0, 0, 1},
    {"16F630", 0x3FF, 0, 0, 1},       {"16F676", 0x3FF, 0, 0, 1},
    {"12F683", 0x7FF, 0x2008, 1, 4},  {"16F684", 0x7FF, 0x2008, 1, 4},
    {"16F688", 0xFFF, 0x2008, 1, 4},  {"16F631", 0x3FF, 0x2008, 1, 4},
    {"16F677", 0x7FF, 0x2008, 1, 4},  {"16F685", 0xFFF, 0x2008, 1, 4},
    {"16F687", 0x7FF, 0x2008, 1, 4},  {"16F689", 0xFFF, 0x2008, 1, 4},
    {"16F690", 0xFFF, 0x2008, 1, 4},  {"12F635", 0x3FF, 0x2008, 2, 4},
    {"16F636", 0x7FF, 0x2008, 2, 4},  {"16F639", 0x7FF, 0x2008, 2, 4},
    {"16F882", 0x7FF, 0x2009, 1, 4},  {"16F883", 0xFFF, 0x2009, 1, 4},
    {"16F884", 0xFFF, 0x2009, 1, 4},  {"16F886", 0x1FFF, 0x2009, 1, 8},
    {"16F887", 0x1FFF, 0x2009, 1, 8},
};

// Load Configuration puts the counter back at 0x2000, so a call counts from there wherever the one
// before it ended: 0x2009 takes nine increments. The address must not be below 0x2000, and the
// counter is left in configuration memory.
uint16_t ReadConfigCell(TestProgrammer& p, uint32_t address) {
  p.LoadConfig(0x3FFF);
  p.Increment(static_cast<int>(address - 0x2000));
  return p.ReadProgram();
}

// Moves the counter first, since its position decides whether the calibration words go too, then
// erases program and data memory in turn with 17 ms for each. The counter stays where it was
// moved, which AnErasedCalibrationWordCanBeWrittenBack relies on.
void BulkEraseAt(TestProgrammer& p, int incrementsFrom2000) {
  p.LoadConfig(0x3FFF);
  p.Increment(incrementsFrom2000);
  p.Command(kBulkEraseProgram);
  p.WaitMs(17);
  p.Command(kBulkEraseData);
  p.WaitMs(17);
}

class CalibratedTest : public ::testing::TestWithParam<CalibratedPart> {};

TEST_P(CalibratedTest, ANewChipCarriesCalibrationThatIsNotBlank) {
  const CalibratedPart& part = GetParam();
  auto chip = Make(part.name);
  TestProgrammer p(*chip);
  p.EnterVppFirst();
  // OSCCAL has to be read first: the counter starts at 0 in program memory, and ReadConfigCell
  // leaves it in configuration memory.
  if (part.firstCalWord == 0) {
    p.Increment(static_cast<int>(part.lastWord));
    const uint16_t osccal = p.ReadProgram();
    EXPECT_EQ(osccal & 0x3F00, 0x3400) << "a RETLW";
    EXPECT_NE(osccal, 0x3FFF);
    EXPECT_NE(ReadConfigCell(p, 0x2007) & kBandGapMask, kBandGapMask);
    return;
  }
  for (uint32_t i = 0; i < part.calWords; ++i) {
    const uint16_t word = ReadConfigCell(p, part.firstCalWord + i);
    EXPECT_EQ(word, kFactoryCalibrationWords[i]);
    EXPECT_NE(word, 0x3FFF);
  }
}

// The erase every programmer uses: Load Configuration, Bulk Erase Program, Bulk Erase Data.
TEST_P(CalibratedTest, BulkEraseAtTheUserIdsTakesEverythingButTheCalibrationWords) {
  const CalibratedPart& part = GetParam();
  auto chip = Make(part.name);
  chip->Memory().Set(ChipArea::kProgram, 0, 0x0123);
  chip->Memory().Set(ChipArea::kData, 0, 0x45);
  chip->Memory().Set(ChipArea::kConfig, 0x2000, 0x0001);
  chip->Memory().Set(ChipArea::kConfig, 0x2007, 0x0F84);
  TestProgrammer p(*chip);
  p.EnterVppFirst();
  BulkEraseAt(p, 0);
  const ChipMemory& m = chip->Memory();
  EXPECT_EQ(m.Get(ChipArea::kProgram, 0), 0x3FFF);
  EXPECT_EQ(m.Get(ChipArea::kData, 0), 0xFF);
  EXPECT_EQ(m.Get(ChipArea::kConfig, 0x2000), 0x3FFF);
  EXPECT_EQ(m.Get(ChipArea::kConfig, 0x2007), 0x3FFF) << "band-gap bits included";
  EXPECT_EQ(m.Get(ChipArea::kProgram, part.lastWord), 0x3FFF) << "OSCCAL included";
  for (uint32_t i = 0; i < part.calWords; ++i) {
    EXPECT_EQ(m.Get(ChipArea::kConfig, part.firstCalWord + i), kFactoryCalibrationWords[i]);
  }
}

// A write cycle can only clear bits: whatever is programmed went through an erase first.
TEST_P(CalibratedTest, TheLatchWritesItsBlockAndNothingBeyond) {
  const CalibratedPart& part = GetParam();
  auto chip = Make(part.name);
  TestProgrammer p(*chip);
  p.EnterVppFirst();
  // Twice the latch, each word its address: only the second block's words stay in the
  // latches when the cycle starts at its last address.
  const uint32_t words = 2 * part.latchWords;
  // With four latches, 0x100 to 0x107 are loaded and a load replaces the word from four addresses
  // earlier, which leaves 0x104 to 0x107. The cycle writes them to words 4 to 7, and words 0 to 3
  // stay blank.
  for (uint32_t i = 0; i < words; ++i) {
    p.LoadProgram(static_cast<uint16_t>(0x100 + i));
    // No step after the last load: the counter must still be inside the second block when the
    // cycle starts, or the third block would be written.
    if (i + 1 < words) p.Increment();
  }
  p.Command(kBeginEraseProgram);
  p.WaitMs(10);
  for (uint32_t i = 0; i < words; ++i) {
    const uint16_t expected = i < part.latchWords ? 0x3FFF : static_cast<uint16_t>(0x100 + i);
    EXPECT_EQ(chip->Memory().Get(ChipArea::kProgram, i), expected) << "word " << i;
  }
  // Entering again puts the counter back at 0, so latchWords increments reach the first word just
  // written. Loading 0x3FFF over it would need bits set, so on a four-word part 0x104 stays 0x104.
  p.LeaveVppLow();
  p.EnterVppFirst();
  p.Increment(static_cast<int>(part.latchWords));
  p.LoadProgram(0x3FFF);
  p.Command(kBeginEraseProgram);
  p.WaitMs(10);
  EXPECT_EQ(chip->Memory().Get(ChipArea::kProgram, part.latchWords), 0x100 + part.latchWords)
      << "no cycle sets bits that an earlier one cleared";
}

// A latch keeps the word last loaded into it until programming mode ends: written half a
// latch at a time (four words on the 16F886's eight), the second block takes the first
// block's stale half with it, and only whole latches leave the words the programmer meant.
TEST_P(CalibratedTest, ALatchWrittenByHalvesCarriesTheStaleHalfOfTheBlockBefore) {
  const CalibratedPart& part = GetParam();
  if (part.latchWords < 2) GTEST_SKIP() << "one word a latch";
  const uint32_t half = part.latchWords / 2;
  for (const uint32_t perCycle : {half, part.latchWords}) {
    auto chip = Make(part.name);
    TestProgrammer p(*chip);
    p.EnterVppFirst();
    for (uint32_t i = 0; i < 2 * part.latchWords; ++i) {
      p.LoadProgram(static_cast<uint16_t>(0x100 + i));
      if ((i + 1) % perCycle == 0) {
        p.Command(kBeginEraseProgram);
        p.WaitMs(10);
      }
      p.Increment();
    }
    // With four latches and two words a cycle, the cycle after word 5 also writes the stale 0x102
    // to word 6. The later 0x106 can only clear bits, so 0x102 & 0x106 = 0x102 remains. With four
    // words a cycle, word 6 is 0x106.
    const uint32_t secondHalf = part.latchWords + half;
    const uint16_t meant = static_cast<uint16_t>(0x100 + secondHalf);
    const uint16_t stale = static_cast<uint16_t>(0x100 + half);
    EXPECT_EQ(chip->Memory().Get(ChipArea::kProgram, secondHalf),
              perCycle == half ? (stale & meant) : meant)
        << perCycle << " words a cycle";
    EXPECT_EQ(chip->Memory().Get(ChipArea::kProgram, half), 0x100 + half);
  }
}

// MCLRE = 0 with the internal oscillator (FOSC2:0 = 100 at bits 2:0).
TEST_P(CalibratedTest, InternalOscillatorWithoutMclrRefusesVddFirst) {
  struct Case {
    uint16_t config;
    bool runs;
  };
  // Of these words, the program runs with those that have bit 5 clear and bits 2:0 at 100 or 101.
  // 0x3FCC differs from 0x3FDC just in bit 4, which has no effect here. 0x3FFC sets bit 5, and
  // 0x3FD8 and 0x3FD9 select 000 and 001, so those three enter programming mode.
  for (const Case c : {Case{0x3FDC, true}, Case{0x3FCC, true}, Case{0x3FDD, true},
                       Case{0x3FD8, false}, Case{0x3FFC, false}, Case{0x3FD9, false}}) {
    auto chip = Make(GetParam().name);
    chip->Memory().Set(ChipArea::kConfig, 0x2007, c.config);
    TestProgrammer p(*chip);
    p.EnterVddFirst();
    EXPECT_EQ(chip->CurrentState(), c.runs ? State::kRunning : State::kProgramming)
        << std::hex << c.config;
    p.EnterVppFirst();
    EXPECT_EQ(chip->CurrentState(), State::kProgramming) << std::hex << c.config;
  }
}

INSTANTIATE_TEST_SUITE_P(Parts, CalibratedTest, ::testing::ValuesIn(kCalibratedParts),
                         [](const auto& info) { return std::string(info.param.name); });

// Where the counter stands, as increments from 0x2000, when the bulk erase is sent, and whether
// the calibration words go with it.
struct EraseAt {
  const char* part;
  int incrementsFrom2000;
  bool calibrationErased;
};

// The calibration words go only with a bulk erase from their own address onwards.
constexpr EraseAt kEraseAt[] = {
    {"12F683", 7, false}, {"12F683", 8, true},  {"12F683", 9, true}, {"12F635", 8, true},
    {"16F690", 6, false}, {"16F887", 8, false}, {"16F887", 9, true}, {"16F882", 15, true},
};

class CalibrationWordEraseTest : public ::testing::TestWithParam<EraseAt> {};

// The calibration words start at 0x2008 on the 12F683 and at 0x2009 on the 16F887, so eight
// increments erase them on the first and spare them on the second. The configuration word at
// 0x2007 goes in each case, even with the counter past it.
TEST_P(CalibrationWordEraseTest, SurvivesUnlessTheCounterIsAtOrPastIt) {
  auto chip = Make(GetParam().part);
  const uint32_t first = chip->Part().calibrationBase;
  TestProgrammer p(*chip);
  p.EnterVppFirst();
  BulkEraseAt(p, GetParam().incrementsFrom2000);
  EXPECT_EQ(chip->Memory().Get(ChipArea::kConfig, 0x2007), 0x3FFF);
  for (uint32_t i = 0; i < chip->Part().calibrationCount; ++i) {
    EXPECT_EQ(chip->Memory().Get(ChipArea::kConfig, first + i),
              GetParam().calibrationErased ? 0x3FFF : kFactoryCalibrationWords[i]);
  }
}

INSTANTIATE_TEST_SUITE_P(Counter, CalibrationWordEraseTest, ::testing::ValuesIn(kEraseAt),
                         [](const auto& info) {
                           // A part can appear several times in the table and test names must be
                           // unique, so the counter position goes into the name, as in
                           // 12F683_at_7.
                           return std::string(info.param.part) + "_at_" +
                                  std::to_string(info.param.incrementsFrom2000);
                         });

TEST(CalibrationWordsTest, AnErasedCalibrationWordCanBeWrittenBack) {
  auto chip = Make("16F887");
  TestProgrammer p(*chip);
  p.EnterVppFirst();
  BulkEraseAt(p, 9);
  // The counter still stands at 0x2009 after the erase, so the load, the cycle and the read all
  // address the first calibration word.
  p.LoadProgram(kFactoryCalibrationWords[0]);
  p.Command(kBeginEraseProgram);
  p.WaitMs(10);
  EXPECT_EQ(p.ReadProgram(), kFactoryCalibrationWords[0]);
}

// No Load Configuration is sent, so the erase starts from program memory: OSCCAL goes with it,
// while the configuration word and its band-gap bits stay.
TEST(OsccalTest, BulkEraseInProgramMemoryKeepsTheConfigurationWord) {
  auto chip = Make("12F675");
  const uint16_t config = chip->Memory().Get(ChipArea::kConfig, 0x2007);
  TestProgrammer p(*chip);
  p.EnterVppFirst();
  p.Command(kBulkEraseProgram);
  p.WaitMs(11);
  EXPECT_EQ(chip->Memory().Get(ChipArea::kProgram, 0x3FF), 0x3FFF) << "OSCCAL is program memory";
  EXPECT_EQ(chip->Memory().Get(ChipArea::kConfig, 0x2007), config);
}

TEST(OsccalTest, TheMemoryFileKeepsWhatTheChipLost) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() /
      ("tesvo-simchip-osccal-lost-" + std::to_string(getpid()) + ".txt");
  std::filesystem::remove(file);
  SimChipOptions options;
  options.memoryFile = file;
  {
    auto chip = Make("12F629", options);
    EXPECT_EQ(chip->Memory().Get(ChipArea::kProgram, 0x3FF), kFactoryOsccal);
    // The block ends the first chip's life before the second one opens the same file. Nothing here
    // calls Save, so the test rests on the chip storing the change by itself.
    chip->Memory().Set(ChipArea::kProgram, 0x3FF, 0x3FFF);
  }
  auto again = Make("12F629", options);
  EXPECT_EQ(again->Memory().Get(ChipArea::kProgram, 0x3FF), 0x3FFF);
  std::filesystem::remove(file);
}

TEST(ProtectionTest, TheCpAndCpdBitsOfEachFamily) {
  struct Case {
    const char* part;
    uint16_t cpOn;
    uint16_t cpdOn;
  };
  // The bits differ by family: 0x3F7F clears bit 7, which protects program memory on the 12F675
  // but data memory on the other two, where program memory is protected by bit 6 (0x3FBF).
  for (const Case c : {Case{"12F675", 0x3F7F, 0x3EFF}, Case{"16F690", 0x3FBF, 0x3F7F},
                       Case{"16F887", 0x3FBF, 0x3F7F}}) {
    for (const bool data : {false, true}) {
      auto chip = Make(c.part);
      chip->Memory().Set(ChipArea::kProgram, 0, 0x0123);
      chip->Memory().Set(ChipArea::kData, 0, 0x45);
      chip->Memory().Set(ChipArea::kConfig, 0x2007, data ? c.cpdOn : c.cpOn);
      TestProgrammer p(*chip);
      p.EnterVppFirst();
      EXPECT_EQ(p.ReadProgram(), data ? 0x0123 : 0) << c.part;
      EXPECT_EQ(p.ReadData(), data ? 0 : 0x45) << c.part;
    }
    SimChipOptions options;
    options.codeProtected = true;
    auto chip = Make(c.part, options);
    chip->Memory().Set(ChipArea::kProgram, 0, 0x0123);
    TestProgrammer p(*chip);
    p.EnterVppFirst();
    EXPECT_EQ(p.ReadProgram(), 0) << c.part;
  }
}

TEST(CyclesTest, ExternallyTimedProgrammingEndsWith0A) {
  for (const double waitMs : {3.0, 0.5}) {
    auto chip = Make("16F690");
    TestProgrammer p(*chip);
    p.EnterVppFirst();
    p.LoadProgram(0x0AAA);
    p.Command(kBeginProgramOnly);
    p.WaitMs(waitMs);
    p.Command(kEndProgramming0A);
    // Closed by 0x0A after 3 ms, the word is in; after 0.5 ms the cycle was too short and the cell
    // stays blank.
    EXPECT_EQ(chip->Memory().Get(ChipArea::kProgram, 0), waitMs >= 3 ? 0x0AAA : 0x3FFF);
  }
}

TEST(CyclesTest, RowEraseTakesTheSixteenWordsAtTheCounter) {
  auto chip = Make("16F690");
  for (uint32_t i = 0; i < 48; ++i) chip->Memory().Set(ChipArea::kProgram, i, 0);
  TestProgrammer p(*chip);
  p.EnterVppFirst();
  // Counter 20 lies in the row 16 to 31. The 48 zeroed words are three rows, so the neighbours on
  // both sides are seen to survive.
  p.Increment(20);
  p.Command(kRowEraseProgram);
  p.WaitMs(6);
  for (uint32_t i = 0; i < 48; ++i) {
    EXPECT_EQ(chip->Memory().Get(ChipArea::kProgram, i), i >= 16 && i < 32 ? 0x3FFF : 0) << i;
  }
}

// A program that runs after a VDD-first power-up keeps the lines; one that VPP stops lets the
// next VPP rise in, and stays stopped until the power goes.
TEST(EntryTest, VppDroppedAndRaisedAgainEntersOnlyAProgramThatVppStops) {
  for (const bool stops : {false, true}) {
    SimChipOptions options;
    options.vppStopsProgram = stops;
    auto chip = Make("12F629", options);
    chip->Memory().Set(ChipArea::kConfig, 0x2007, 0x3FDC);
    TestProgrammer p(*chip);
    p.EnterVddFirst();
    EXPECT_EQ(chip->CurrentState(), State::kRunning);
    // The second pass shows that one re-entry neither wakes a stopped program nor lets a running
    // one be entered on a later try.
    for (int again = 0; again < 2; ++again) {
      p.LeaveVppLow();
      p.Set({.vpp = true, .vdd = true});
      p.Wait(10 * TestProgrammer::kUs);
      EXPECT_EQ(chip->CurrentState(), stops ? State::kProgramming : State::kRunning) << stops;
    }
    p.EnterVddFirst();
    EXPECT_EQ(chip->CurrentState(), State::kRunning) << "a new power-up runs the program again";
  }
}

}  // namespace
