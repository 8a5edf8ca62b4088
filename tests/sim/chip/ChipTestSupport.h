/*
 * Shared helpers for the chip tests: a factory wrapper that reports failures through the test
 * framework, the command codes, and short command sequences sent through a TestProgrammer already
 * in programming mode.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "sim/chip/ChipFactory.h"
#include "tests/sim/chip/TestProgrammer.h"

namespace simchip_test {

// Uses EXPECT because gtest's ASSERT macros cannot stand in a function that returns a value.
inline std::unique_ptr<PicChip> Make(std::string_view part, const SimChipOptions& options = {}) {
  std::string error;
  auto chip = MakePicChip(part, options, &error);
  EXPECT_TRUE(chip) << part << ": " << error;
  return chip;
}

// Command codes, named as in the programming datasheets.
inline constexpr uint8_t kBeginEraseProgram = 0x08;
inline constexpr uint8_t kBeginProgramOnly = 0x18;
inline constexpr uint8_t kEndProgramming = 0x17;
inline constexpr uint8_t kBulkEraseProgram = 0x09;
inline constexpr uint8_t kBulkEraseData = 0x0B;
inline constexpr uint8_t kChipErase = 0x1F;
inline constexpr uint8_t kEraseSetup1 = 0x01;
inline constexpr uint8_t kEraseSetup2 = 0x07;

// The code-protect disable sequence of the 16F84, 16F62x and 16F87x at 0x2007.
inline void DisableCodeProtection(TestProgrammer& p, double waitMs = 20) {
  p.LoadConfig(0x3FFF);
  p.Increment(7);
  p.Command(kEraseSetup1);
  p.Command(kEraseSetup2);
  p.Command(kBeginEraseProgram);
  p.WaitMs(waitMs);
  p.Command(kEraseSetup1);
  p.Command(kEraseSetup2);
}

// Works from any address, since Load Configuration sets the counter to 0x2000 first.
inline void GoToConfigWord(TestProgrammer& p) {
  p.LoadConfig(0x3FFF);
  p.Increment(7);
}

}  // namespace simchip_test
