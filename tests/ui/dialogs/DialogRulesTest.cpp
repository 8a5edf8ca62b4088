/*
 * Tests the rules behind three dialogs without opening a window: which button stands for which
 * port address, how a position becomes a percentage, and when a calibration run reads and pauses.
 * The port tests go from a base address to a button and its text, also after a port has been
 * moved. The calibration tests pass in callbacks that record what the run does, so neither
 * hardware nor real waiting is involved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/dialogs/CalibrationSteps.h"
#include "ui/dialogs/PortChoices.h"
#include "ui/dialogs/ProgressPercent.h"

namespace {

TEST(PortChoicesTest, EveryBaseHasItsButtonAndNothingElseDoes) {
  const std::pair<int, int> buttons[] = {{0x378, 1001}, {0x3BC, 1004}, {0x278, 1005}, {0x3F8, 1003},
                                         {0x2F8, 1006}, {0x3E8, 1007}, {0x2E8, 1008}};
  for (const auto& [base, button] : buttons) {
    // Fatal, because the next line dereferences the optional.
    ASSERT_TRUE(PortChoiceFor(base).has_value()) << base;
    EXPECT_EQ(PortChoiceFor(base)->buttonId, button);
  }
  // 10378 has the same low 16 bits as the first port, so it would match if the base were cut to 16
  // bits.
  for (int other : {0, 1, 2, 0x379, 0x10000 + 0x378, -1})
    EXPECT_FALSE(PortChoiceFor(other)) << other;
}

TEST(PortChoicesTest, ButtonsShowTheirPortsBaseWithALowerCaseH) {
  const char* const texts[] = {"LPT1(378h)", "LPT2(3BCh)", "LPT3(278h)", "COM1(3F8h)",
                               "COM2(2F8h)", "COM3(3E8h)", "COM4(2E8h)"};
  // One index serves both arrays, so the texts must follow the order of `kPortChoices`.
  for (size_t i = 0; i < kPortChoices.size(); ++i)
    EXPECT_EQ(PortChoiceText(kPortChoices[i].name, kPortChoices[i].base), texts[i]);
}

// A port the settings moved to a card's address is chosen at that address, and only there.
TEST(PortChoicesTest, AMovedPortIsOfferedAtItsOwnAddress) {
  // The addresses feed the port table, and the choices are derived from that table. The button id
  // stays with the port's name: 1001 now answers to E010 and no longer to 378, while the other
  // ports keep their places.
  PortAddresses addresses;
  ASSERT_TRUE(addresses.Move("LPT1", 0xE010));
  const std::array<PortEntry, 8> table = PortTableAt(addresses);
  const std::array<PortChoice, 7> choices = PortChoicesAt(table);
  ASSERT_TRUE(PortChoiceFor(0xE010, choices).has_value());
  EXPECT_EQ(PortChoiceFor(0xE010, choices)->buttonId, 1001);
  EXPECT_EQ(PortChoiceText(choices[0].name, choices[0].base), "LPT1(E010h)");
  EXPECT_GT(choices[0].width, kPortChoices[0].width) << "room for the fourth digit";
  EXPECT_FALSE(PortChoiceFor(0x378, choices));
  EXPECT_EQ(PortChoiceFor(0x3BC, choices)->buttonId, 1004);
  EXPECT_EQ(PortLabelText("LPT1", 0xE010, true), "LPT1(E010H)");
}

TEST(PortChoicesTest, LabelIsUpperCaseWithTheBaseAddress) {
  EXPECT_EQ(PortLabelText("LPT1", 0x378, true), "LPT1(378H)");
  EXPECT_EQ(PortLabelText("LPT2", 0x3BC, true), "LPT2(3BCH)");
  EXPECT_EQ(PortLabelText("COM4", 0x2E8, true), "COM4(2E8H)");
  // When the last argument is false the text comes back alone, even though an address is passed.
  EXPECT_EQ(PortLabelText("失敗", 0x3F8, false), "失敗");
}

TEST(ProgressPercentTest, RangeArithmetic) {
  struct Row {
    int32_t position, lower, upper, percent;
  };
  // Positions outside the range wrap instead of being clamped: 150 in 0..100 gives 50, 200 gives 0
  // and -150 gives -50, while the upper end itself gives 100. The lower bound is subtracted first,
  // so 30 in 20..40 is 10 of 20, or 50. A range of no length gives 0 instead of dividing by zero.
  for (const Row& r :
       {Row{0, 0, 100, 0}, Row{5, 0, 100, 5}, Row{100, 0, 100, 100}, Row{99, 0, 100, 99},
        Row{150, 0, 100, 50}, Row{200, 0, 100, 0}, Row{-5, 0, 100, -5}, Row{-150, 0, 100, -50},
        Row{30, 20, 40, 50}, Row{40, 20, 40, 100}, Row{7, 5, 5, 0}})
    EXPECT_EQ(ProgressPercent(r.position, r.lower, r.upper), r.percent)
        << r.position << " in " << r.lower << ".." << r.upper;
  EXPECT_EQ(PercentText(100), "100%");
  EXPECT_EQ(PercentText(5), "5%");
  EXPECT_EQ(PercentText(-50), "-50%");
}

TEST(CalibrationPercentTest, DividesFirstInDoublePrecision) {
  // 29 / 100 has no exact binary form; multiplied by 100 it comes out just under 29 and truncates
  // to 28.
  EXPECT_EQ(CalibrationPercent(29, 100), 28);
  EXPECT_EQ(CalibrationPercent(0, 100), 0);
  EXPECT_EQ(CalibrationPercent(1, 200), 0);
  EXPECT_EQ(CalibrationPercent(19, 20), 95);
  EXPECT_EQ(CalibrationPercent(1, 3), 33);
}

// Divided first in double precision, the percent is the exact one except where step / count
// is exactly 29, 57 or 58 hundredths: those quotients lie just below, and truncate one lower.
// Extended-precision arithmetic (32-bit x86) would give the exact value there too.
TEST(CalibrationPercentTest, EveryStepTruncatesAsInDoublePrecision) {
  for (const int32_t count : {3, 20, 50, 100, 200, 1000, 4096}) {
    for (int32_t step = 0; step < count; ++step) {
      const int64_t scaled = int64_t{100} * step;
      int32_t expected = static_cast<int32_t>(scaled / count);
      // The remainder test picks out the exact quotients only. Step 58 of 200 is exactly 29 and is
      // expected as 28, while step 59 is 29.5 and stays at 29.
      if (scaled % count == 0 && (expected == 29 || expected == 57 || expected == 58)) --expected;
      ASSERT_EQ(CalibrationPercent(step, count), expected) << step << " of " << count;
    }
  }
}

struct Recorded {
  std::vector<int32_t> positions;
  int reads = 0;
  std::vector<uint32_t> pauses;
  int cancelChecks = 0;
};

// Checks are counted from 1, because the counter is raised before it is compared. The default of
// -1 is therefore never reached and the run goes to its end.
Recorded Calibrate(int32_t count, int cancelAtCheck = -1) {
  Recorded r;
  RunCalibrationSteps(count, {[&] { return ++r.cancelChecks == cancelAtCheck; },
                              [&](int32_t percent) { r.positions.push_back(percent); },
                              [&] { ++r.reads; }, [&](uint32_t ms) { r.pauses.push_back(ms); }});
  return r;
}

// Builds 0, 5, up to 95, each repeated `times` times. With 200 steps two steps share each
// percentage, so every multiple is reported twice, making 40 reads.
std::vector<int32_t> Multiples(int times) {
  std::vector<int32_t> out;
  for (int32_t p = 0; p < 100; p += 5)
    for (int t = 0; t < times; ++t) out.push_back(p);
  return out;
}

TEST(CalibrationStepsTest, ReadsAtEveryMultipleOfFive) {
  struct Row {
    int32_t count;
    int reads;
    std::vector<int32_t> positions;
  };
  const Row rows[] = {{100, 20, Multiples(1)},
                      {20, 20, Multiples(1)},
                      {200, 40, Multiples(2)},
                      {0, 0, {}},
                      {-3, 0, {}},
                      {1, 1, {0}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.count);
    const Recorded r = Calibrate(row.count);
    EXPECT_EQ(r.reads, row.reads);
    EXPECT_EQ(r.positions, row.positions);
    // Each read is followed by one pause of 200 ms, and steps without a read do not pause.
    EXPECT_EQ(r.pauses, std::vector<uint32_t>(static_cast<size_t>(row.reads), 200u));
    // Cancelling is checked on every step, also on those that read nothing: 100 checks for 20
    // reads. A count of zero or less does not even check once.
    EXPECT_EQ(r.cancelChecks, row.count > 0 ? row.count : 0);
  }
  // The last step is count - 1, so 100 steps end at 99 percent and the last multiple of five is
  // 95.
  EXPECT_EQ(Calibrate(100).positions.back(), 95) << "the bar never reaches 100";
}

TEST(CalibrationStepsTest, CancelEndsAtTheNextStep) {
  // The check comes before the step's work. Ten steps pass, at 0 to 45 percent, and the eleventh
  // check stops the run before it reports or reads anything more.
  const Recorded r = Calibrate(20, 11);  // cancelled before step 10
  EXPECT_EQ(r.reads, 10);
  EXPECT_EQ(r.positions.back(), 45);
  EXPECT_EQ(r.cancelChecks, 11);
  EXPECT_EQ(Calibrate(20, 1).reads, 0);
}

}  // namespace
