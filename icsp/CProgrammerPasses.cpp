// The passes every area is written, verified and read with. Each enters programming mode,
// puts the address on the area's first location with a load of 0x3FFF, moves on by one
// increment a location and leaves programming mode again.

#include <algorithm>

#include "icsp/CProgrammer.h"
#include "icsp/ProgressMeter.h"

const CProgrammer::AreaWalk CProgrammer::kProgramWalk = {.load = &CProgrammer::LoadProg,
                                                         .read = &CProgrammer::ReadProg,
                                                         .blank = MemoryImage::kBlankProgram};
const CProgrammer::AreaWalk CProgrammer::kDataWalk = {.load = &CProgrammer::LoadData,
                                                      .read = &CProgrammer::ReadDataByte,
                                                      .blank = MemoryImage::kBlankData};

// Right after the erase a blank word needs no cycle: the write is as long as the file, and
// the verify pass still finds a location the erase did not leave blank.
bool CProgrammer::WriteVerifyArea(int32_t mode, const AreaWriting& area, const AreaWalk& walk,
                                  const AreaCells& cells, const DeviceInfo& device,
                                  ProgressArea progress, int32_t& firstFail) {
  firstFail = -1;
  Programming programming;
  if (Writing(mode)) {
    programming = {.cycle = &CycleFor(area, mode),
                   .device = &device,
                   .leftAsErased = {},
                   .chipErased = mode == kWriteAfterErase};
    if (mode == kWriteAfterErase && !writeBlankWords_) programming.leftAsErased = walk.blank;
  }
  const int count = static_cast<int>(cells.words.size());
  if (area.layout == AreaLayout::kWordByWord) {
    ProgressMeter meter(progress_, progress, count);
    return VerifyPass(walk, cells, firstFail, meter, programming);
  }
  const int written = Writing(mode) ? area.WholeBlocks(count) : 0;
  ProgressMeter meter(progress_, progress, written + count);
  if (Writing(mode)) {
    WriteLatchedPass(area, programming, std::span(cells.words).first(static_cast<size_t>(written)),
                     walk.load, meter);
  }
  return VerifyPass(walk, cells, firstFail, meter, {});
}

bool CProgrammer::VerifyPass(const AreaWalk& walk, const AreaCells& cells, int32_t& firstFail,
                             ProgressMeter& meter, const Programming& programming) {
  bool result = true;
  port.EnterProgramMode();
  (this->*walk.load)(0x3FFF);
  for (size_t i = 0; i < cells.words.size(); ++i) {
    const uint16_t word = cells.words[i];
    if (programming.Programs(word)) {
      (this->*walk.load)(word);
      Run(*programming.cycle, *programming.device);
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

// Each latch is loaded with an increment between its locations and programmed by one cycle.
// Where the family erases before programming, a row erase runs at the first location of each
// erase unit before its first latch is loaded, unless the whole chip was erased just before. The
// address moves on by increments only as far as the next latch that is programmed, so that the pass
// ends with the last one.
void CProgrammer::WriteLatchedPass(const AreaWriting& area, const Programming& programming,
                                   std::span<const uint16_t> cells, Load load,
                                   ProgressMeter& meter) {
  const size_t latch = static_cast<size_t>(std::max(area.latchWords, 1));
  const size_t eraseUnit = static_cast<size_t>(std::max(area.eraseWords, 1));
  size_t at = 0;
  const auto moveTo = [&](size_t location) {
    for (; at < location; ++at) Inc();
  };
  size_t erasedUpTo = 0;
  port.EnterProgramMode();
  (this->*load)(0x3FFF);
  for (size_t start = 0; start + latch <= cells.size(); start += latch) {
    const std::span<const uint16_t> words = cells.subspan(start, latch);
    if (std::none_of(words.begin(), words.end(),
                     [&](uint16_t word) { return programming.Programs(word); })) {
      for (size_t k = 0; k < latch; ++k) meter.Step();
      continue;
    }
    if (const size_t unit = start / eraseUnit * eraseUnit;
        area.rowErase && !programming.chipErased && unit >= erasedUpTo) {
      moveTo(unit);
      Run(*area.rowErase, *programming.device);
      erasedUpTo = unit + eraseUnit;
    }
    for (size_t k = 0; k < latch; ++k) {
      moveTo(start + k);
      (this->*load)(words[k]);
      meter.Step();
    }
    Run(*programming.cycle, *programming.device);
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
