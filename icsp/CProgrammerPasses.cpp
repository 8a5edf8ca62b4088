// The passes every area is written, verified and read with. Each enters programming mode,
// puts the address on the area's first location with a load of 0x3FFF, moves on by one
// increment a location and leaves programming mode again.

#include <algorithm>

#include "icsp/CProgrammer.h"
#include "icsp/ProgressMeter.h"

const CProgrammer::AreaWalk CProgrammer::kProgramWalk = {.load = &CProgrammer::LoadProg,
                                                         .read = &CProgrammer::ReadProg};
const CProgrammer::AreaWalk CProgrammer::kDataWalk = {.load = &CProgrammer::LoadData,
                                                      .read = &CProgrammer::ReadDataByte};

bool CProgrammer::WriteVerifyArea(int32_t mode, const AreaWriting& area, const AreaWalk& walk,
                                  const AreaCells& cells, const DeviceInfo& device,
                                  ProgressArea progress, int32_t& firstFail) {
  firstFail = -1;
  const int count = static_cast<int>(cells.words.size());
  if (area.layout == AreaLayout::kWordByWord) {
    ProgressMeter meter(progress_, progress, count);
    const ProgrammingCycle* cycle = Writing(mode) ? &CycleFor(area, mode) : nullptr;
    return VerifyPass(walk, cells, firstFail, meter, {.cycle = cycle, .device = &device});
  }
  const int written = Writing(mode) ? area.WholeBlocks(count) : 0;
  ProgressMeter meter(progress_, progress, written + count);
  if (Writing(mode)) {
    WriteLatchedPass(area, CycleFor(area, mode), device,
                     std::span(cells.words).first(static_cast<size_t>(written)), walk.load, meter);
  }
  return VerifyPass(walk, cells, firstFail, meter, {});
}

bool CProgrammer::VerifyPass(const AreaWalk& walk, const AreaCells& cells, int32_t& firstFail,
                             ProgressMeter& meter, const WritingEach& writing) {
  bool result = true;
  port.EnterProgramMode();
  (this->*walk.load)(0x3FFF);
  for (size_t i = 0; i < cells.words.size(); ++i) {
    const uint16_t word = cells.words[i];
    if (writing.cycle != nullptr) {
      (this->*walk.load)(word);
      Run(*writing.cycle, *writing.device);
    }
    const uint16_t read = (this->*walk.read)();
    const int index = static_cast<int>(i);
    if (index != cells.uncompared) Check(read, word, index, result, &firstFail);
    Inc();
    meter.Step();
  }
  port.ExitProgramMode();
  return result;
}

// Each latch is loaded with an increment between its locations and programmed by one cycle;
// the address then moves on to the next latch. Where the family erases before programming,
// a row erase runs before the first latch of each erase unit.
void CProgrammer::WriteLatchedPass(const AreaWriting& area, const ProgrammingCycle& cycle,
                                   const DeviceInfo& device, std::span<const uint16_t> cells,
                                   Load load, ProgressMeter& meter) {
  const size_t latch = static_cast<size_t>(std::max(area.latchWords, 1));
  const size_t eraseUnit = static_cast<size_t>(std::max(area.eraseWords, 1));
  port.EnterProgramMode();
  (this->*load)(0x3FFF);
  for (size_t start = 0; start + latch <= cells.size(); start += latch) {
    if (area.rowErase && start % eraseUnit == 0) Run(*area.rowErase, device);
    for (size_t k = 0; k < latch; ++k) {
      (this->*load)(cells[start + k]);
      if (k + 1 < latch) Inc();
      meter.Step();
    }
    Run(cycle, device);
    if (start + latch < cells.size()) Inc();
  }
  port.ExitProgramMode();
}

void CProgrammer::ReadPass(const AreaWalk& walk, std::span<uint16_t> into, ProgressMeter& meter) {
  port.EnterProgramMode();
  (this->*walk.load)(0x3FFF);
  for (uint16_t& cell : into) {
    cell = (this->*walk.read)();
    Inc();
    meter.Step();
  }
  port.ExitProgramMode();
}
