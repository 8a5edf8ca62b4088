// An erase counts only when the chip reads back blank wherever the erase reaches.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "icsp/ChipCommandRunner.h"
#include "icsp/ChipCommandTexts.h"
#include "image/OutOfReachParts.h"
#include "sim/chip/PartTable.h"
#include "tests/support/SimRig.h"

namespace {

struct EraseCase {
  const char* name;
  const char* part;
  const char* port;
  SimChipOptions options = {};
  int32_t waitTERA = -1;  // the row's own where negative
  ChipFault fault = ChipFault::kNone;
  std::optional<std::string> text = std::nullopt;  // the fault's message, where it names an address
};

SimChipOptions Stuck(ChipArea area, uint32_t address, uint16_t value) {
  SimChipOptions options;
  options.stuckCells = {{.area = area, .address = address, .value = value}};
  return options;
}

SimChipOptions PowerLostInTheFirstCycle() {
  SimChipOptions options;
  options.powerLossAfterCycles = 0;
  return options;
}

// The chip holds a written program before each erase: the ones a failed erase leaves.
void Written(SimRig& sim) {
  for (uint32_t i = 0; i < 0x20; ++i) sim.chip->Memory().Set(ChipArea::kProgram, i, 0x0100 + i);
  sim.chip->Memory().Set(ChipArea::kData, 3, 0x5A);
}

TEST(EraseCheckTest, AnEraseThatLeavesACellFailsNamingTheFirstOne) {
  const EraseCase cases[] = {
      {.name = "stuck program word",
       .part = "PIC16F877A",
       .port = "LPT1",
       .options = Stuck(ChipArea::kProgram, 0x1A3, 0),
       .fault = ChipFault::kNotErased,
       .text = "消去失敗\nプログラム領域\nアドレス:01a3H"},
      {.name = "stuck data byte",
       .part = "PIC16F628A",
       .port = "COM1",
       .options = Stuck(ChipArea::kData, 0x21, 0x12),
       .fault = ChipFault::kNotErased,
       .text = "消去失敗\nデータ領域\nアドレス:0021H"},
      {.name = "cut erase wait",
       .part = "PIC16F627A",
       .port = "LPT1",
       .waitTERA = 0,
       .fault = ChipFault::kNotErased,
       .text = "消去失敗\nプログラム領域\nアドレス:0000H"},
      {.name = "power lost in the erase",
       .part = "PIC16F627A",
       .port = "LPT1",
       .options = PowerLostInTheFirstCycle(),
       .fault = ChipFault::kNotErased,
       .text = "消去失敗\nプログラム領域\nアドレス:0000H"},
      // The serial programmer keeps the supply on: the chip stays dead and reads blank.
      {.name = "power lost in the erase, serial",
       .part = "PIC16F877A",
       .port = "COM1",
       .options = PowerLostInTheFirstCycle(),
       .fault = ChipFault::kStoppedAnswering},
  };
  for (const EraseCase& c : cases) {
    SCOPED_TRACE(c.name);
    SimRig sim(c.part, c.port, {}, c.options);
    DeviceInfo row = ShippedRow(c.part);
    if (c.waitTERA >= 0) row.waitTERA = c.waitTERA;
    sim.Use(row);
    Written(sim);
    ChipCommandRunner runner(*sim.programmer, sim.clock);
    const ChipOutcome outcome = runner.Run(ChipCommand::kErase, sim.image, nullptr);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.fault, c.fault);
    if (c.text) {
      EXPECT_EQ(chip_texts::FaultText(outcome), c.text);
    }
    EXPECT_EQ(chip_texts::ClosingText(ChipCommand::kErase, outcome), std::nullopt);
  }
}

// Every shipped row erases a written chip to blank and says so; the calibration the family
// keeps is not taken for a cell left unerased.
TEST(EraseCheckTest, EveryShippedRowErasesAWrittenChip) {
  for (const DeviceInfo& row : ShippedRows()) {
    if (OutOfReachFamily(row.devName) || FindPart(row.devName) == nullptr) continue;
    for (const char* port : {"LPT1", "COM1"}) {
      SCOPED_TRACE(row.devName + " " + port);
      SimRig sim(row.devName, port);
      sim.Use(row);
      FillPattern(sim.image, 9);
      ASSERT_TRUE(WriteAll(*sim.programmer, sim.image));
      ChipCommandRunner runner(*sim.programmer, sim.clock);
      const ChipOutcome outcome = runner.Run(ChipCommand::kErase, sim.image, nullptr);
      EXPECT_TRUE(outcome.ok) << chip_texts::FaultText(outcome).value_or("");
    }
  }
}

}  // namespace
