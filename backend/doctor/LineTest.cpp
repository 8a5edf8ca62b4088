#include "backend/doctor/LineTest.h"

#include <array>
#include <string>

namespace {

using namespace port_regs;

// One state of the output register and the data level it must read.
struct LineStep {
  uint8_t pattern;
  const char* state;
  bool expected;
};

// Supply on but MCLR held at ground: a chip in the socket stays in reset and leaves PGD alone.
constexpr std::array<LineStep, 3> kParallelSteps{{
    {.pattern = kParallelEntry, .state = "released", .expected = true},
    {.pattern = kParallelEntryDataLow, .state = "driven 0", .expected = false},
    {.pattern = kParallelEntryDataLow | kDataHigh, .state = "driven 1", .expected = true},
}};

// The programming voltage stays off; OUT2 is set in every pattern, as in the frames.
constexpr std::array<LineStep, 2> kSerialSteps{{
    {.pattern = kFrameIdle | kSerialRelease, .state = "DTR set", .expected = true},
    {.pattern = kFrameIdle, .state = "DTR clear", .expected = false},
}};

// Long enough for a programmer's driver and an RS-232 level shifter to settle.
constexpr uint32_t kSettleMs = 2;

template <size_t N>
std::array<bool, N> ReadSteps(PortAccess& port, const std::array<LineStep, N>& steps) {
  std::array<bool, N> levels{};
  for (size_t i = 0; i < N; ++i) {
    port.WriteOutput(steps[i].pattern);
    port.WaitMilliseconds(kSettleMs);
    levels[i] = port.ReadDataBit();
  }
  return levels;
}

template <size_t N>
std::string Readings(const std::array<LineStep, N>& steps, const std::array<bool, N>& levels) {
  std::string text;
  for (size_t i = 0; i < N; ++i) {
    if (!text.empty()) text += ", ";
    text += steps[i].state;
    text += levels[i] ? " reads 1" : " reads 0";
  }
  return text;
}

// What is wrong when the line does not follow. Pins of the DB-25 connector.
std::string ParallelDiagnosis(bool released, bool low, bool high) {
  if (low == high && high) {
    return "PGD reads 1 whatever is driven: no programmer answers. Check the cable and the "
           "programmer's supply, PGD's output (data bit 0, pin 2) and its input (BUSY, pin 11)";
  }
  if (low == high) {
    return "PGD reads 0 whatever is driven: its input (BUSY, pin 11) is held low or PGD is "
           "shorted to ground";
  }
  if (low) return "PGD reads the opposite of what is driven: its input is wired inverted";
  if (!released) {
    return "the released PGD reads 0: the pull-up on PGD is missing, so the chip's 1 bits "
           "cannot be read";
  }
  return "";
}

// Pins of the DB-9 connector.
std::string SerialDiagnosis(bool set, bool clear) {
  if (set == clear && !set) {
    return "CTS stays 0 whatever DTR does: no programmer answers, or the data line from DTR "
           "(pin 4) through PGD to CTS (pin 8) is broken";
  }
  if (set == clear) {
    return "CTS stays 1 whatever DTR does: PGD is held high (the line from DTR, pin 4, or a "
           "short to the supply)";
  }
  if (clear) return "CTS reads the opposite of DTR: the data line is wired inverted";
  return "";
}

}  // namespace

bool RunLineTest(PortAccess& port, DoctorReport& report) {
  const std::string name(port.Current().name);
  std::string readings;
  std::string diagnosis;
  if (port.Kind() == kParallelPort) {
    const auto levels = ReadSteps(port, kParallelSteps);
    readings = Readings(kParallelSteps, levels);
    diagnosis = ParallelDiagnosis(levels[0], levels[1], levels[2]);
    port.WriteOutput(kParallelRest);
  } else {
    const auto levels = ReadSteps(port, kSerialSteps);
    readings = Readings(kSerialSteps, levels);
    diagnosis = SerialDiagnosis(levels[0], levels[1]);
    port.WriteOutput(kFrameIdle);
  }
  port.WaitMilliseconds(kSettleMs);
  if (diagnosis.empty()) {
    report.Add(FindingLevel::kOk,
               "line test on " + name + ": " + readings + ": the programmer's data line answers");
    return true;
  }
  report.Add(FindingLevel::kProblem, "line test on " + name + ": " + readings + ": " + diagnosis);
  return false;
}
