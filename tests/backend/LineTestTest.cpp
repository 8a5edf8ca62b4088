#include <gtest/gtest.h>

#include <string>

#include "backend/SimulatorBackend.h"
#include "backend/doctor/ProbeProgrammer.h"
#include "tests/backend/DoctorTestText.h"

namespace {

struct LineCase {
  const char* name;
  const char* port;
  bool chipAbsent;
  bool undrivenHigh;
  BrokenLine broken;
  bool usable;
  const char* finding;
};

const LineCase kCases[] = {
    {"parallel, empty socket", "LPT1", true, true, BrokenLine::kNone, true,
     "ok: line test on LPT1: released reads 1, driven 0 reads 0, driven 1 reads 1: the "
     "programmer's data line answers"},
    // MCLR stays at ground, so a chip left in the socket cannot spoil the test.
    {"parallel, chip in the socket", "LPT1", false, true, BrokenLine::kNone, true,
     "ok: line test on LPT1: released reads 1, driven 0 reads 0, driven 1 reads 1"},
    {"parallel without the pull-up", "LPT1", true, false, BrokenLine::kNone, false,
     "problem: line test on LPT1: released reads 0, driven 0 reads 0, driven 1 reads 1: the "
     "released PGD reads 0: the pull-up on PGD is missing"},
    {"parallel, data output broken", "LPT1", true, true, BrokenLine::kDataOut, false,
     "problem: line test on LPT1: released reads 1, driven 0 reads 1, driven 1 reads 1: PGD "
     "reads 1 whatever is driven: no programmer answers"},
    {"parallel, data output broken, no pull-up", "LPT1", true, false, BrokenLine::kDataOut, false,
     "driven 1 reads 0: PGD reads 0 whatever is driven: its input (BUSY, pin 11)"},
    {"parallel, data input broken", "LPT1", true, true, BrokenLine::kDataIn, false,
     "PGD reads 1 whatever is driven: no programmer answers. Check the cable and the "
     "programmer's supply, PGD's output (data bit 0, pin 2) and its input (BUSY, pin 11)"},
    {"serial, empty socket", "COM1", true, true, BrokenLine::kNone, true,
     "ok: line test on COM1: DTR set reads 1, DTR clear reads 0: the programmer's data line "
     "answers"},
    {"serial, data input broken", "COM1", true, true, BrokenLine::kDataIn, false,
     "problem: line test on COM1: DTR set reads 0, DTR clear reads 0: CTS stays 0 whatever DTR "
     "does: no programmer answers, or the data line from DTR (pin 4) through PGD to CTS (pin 8) "
     "is broken"},
    {"serial, data output broken", "COM1", true, true, BrokenLine::kDataOut, false,
     "DTR set reads 1, DTR clear reads 1: CTS stays 1 whatever DTR does"},
};

// The simulated programmer on `port` with a 16F877A made for its socket.
std::unique_ptr<SimulatorBackend> Programmer(const char* port, const LineFaults& faults) {
  SimulatorSettings settings;
  settings.simPart = "16F877A";
  settings.simPort = port;
  settings.faults = faults;
  PortBackendError error;
  std::unique_ptr<SimulatorBackend> backend = SimulatorBackend::Make(settings, error);
  EXPECT_TRUE(backend) << error.text;
  return backend;
}

class LineTestCasesTest : public testing::TestWithParam<LineCase> {};

TEST_P(LineTestCasesTest, TellsWhichLineIsWrong) {
  const LineCase& c = GetParam();
  const std::unique_ptr<SimulatorBackend> backend = Programmer(
      c.port, {.chipAbsent = c.chipAbsent, .undrivenHigh = c.undrivenHigh, .brokenLine = c.broken});
  ASSERT_TRUE(backend);

  DoctorReport report;
  report.subject = c.port;
  ProbeProgrammer(*backend, c.port, report);

  const std::string all = FindingsText(report);
  EXPECT_EQ(report.usable, c.usable) << all;
  ASSERT_EQ(report.findings.size(), 1u) << all;
  EXPECT_NE(all.find(c.finding), std::string::npos) << all;
  EXPECT_FALSE(backend->Port().Claimed()) << "the port was not released";
  // The programming voltage never reached MCLR.
  EXPECT_FALSE(backend->Port().Programmer()->Pins().vpp);
}

INSTANTIATE_TEST_SUITE_P(Circuits, LineTestCasesTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<LineCase>& info) {
                           return CaseName(info.param.name);
                         });

TEST(LineTest, APortWithoutTheProgrammerSaysThatNoProgrammerAnswers) {
  const std::unique_ptr<SimulatorBackend> backend = Programmer("LPT1", {});
  ASSERT_TRUE(backend);
  DoctorReport report;
  report.subject = "COM2";
  ProbeProgrammer(*backend, "COM2", report);
  EXPECT_FALSE(report.usable);
  ASSERT_EQ(report.findings.size(), 1u);
  EXPECT_NE(report.findings[0].text.find("CTS stays 0 whatever DTR does: no programmer answers"),
            std::string::npos)
      << report.findings[0].text;
}

}  // namespace
