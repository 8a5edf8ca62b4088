// The passes every area is written, verified and read with. Each enters programming mode,
// puts the address on the area's first location with a load of 0x3FFF, moves on by one
// increment a location and leaves programming mode again.

#include <algorithm>

#include "icsp/CProgrammer.h"
#include "icsp/ProgressMeter.h"

const CProgrammer::AreaWalk CProgrammer::kProgramWalk = {
    .load = &CProgrammer::LoadProg,
    .readCommand = &IcspCommands::CmdReadProgram,
    .readMask = 0x3FFF,
    .blank = MemoryImage::kBlankProgram};
const CProgrammer::AreaWalk CProgrammer::kDataWalk = {.load = &CProgrammer::LoadData,
                                                      .readCommand = &IcspCommands::CmdReadData,
                                                      .readMask = 0xFF,
                                                      .blank = MemoryImage::kBlankData};

// The read frames go out queued, and their words are handed on in the order of the locations
// as soon as the port has answered them: right after each frame where it answers at once, so
// that the frames, the waits and the steps of the meter are those of a read at a time, and
// where it queues its writes, once a cycle's wait or a full queue sent them, or at the end.
// Where a stop throws out of the walk, the words of every location whose increment went out
// are handed on first, so that the position a pass reports is that of a read at a time.
template <typename Visit, typename Take>
void CProgrammer::WalkQueued(const AreaWalk& walk, size_t count, Visit visit, Take take) {
  size_t taken = 0;
  size_t walked = 0;
  bool going = true;
  const auto takeQueued = [&](size_t below) {
    for (const uint16_t read : port.TakeQueuedReads()) {
      if (going && taken < below) going = take(taken, static_cast<uint16_t>(read & walk.readMask));
      ++taken;
    }
  };
  try {
    for (; walked < count && going; ++walked) {
      if (visit(walked) && port.QueuedReadsDue()) takeQueued(count);
      QueueRead(walk);
      Inc();
      if (port.QueuedReadsDue()) takeQueued(count);
    }
    takeQueued(count);
  } catch (...) {
    takeQueued(walked);
    throw;
  }
}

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
  WalkQueued(
      walk, cells.words.size(),
      [&](size_t i) {
        if (!programming.Programs(cells.words[i])) return false;
        (this->*walk.load)(cells.words[i]);
        Run(*programming.cycle, *programming.device);
        return true;
      },
      [&](size_t i, uint16_t read) {
        const int index = static_cast<int>(i);
        if (index != cells.uncompared) Check(read, cells.words[i], index, result, &firstFail);
        meter.Step();
        return true;
      });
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
  WalkQueued(
      walk, into.size(), [](size_t) { return false; },
      [&](size_t i, uint16_t read) {
        into[i] = read;
        meter.Step();
        return true;
      });
  port.ExitProgramMode();
}

int32_t CProgrammer::FirstReadWhere(const AreaWalk& walk, int count,
                                    const std::function<bool(int, uint16_t)>& found) {
  int32_t first = -1;
  port.EnterProgramMode();
  (this->*walk.load)(0x3FFF);
  WalkQueued(
      walk, static_cast<size_t>(std::max(count, 0)), [](size_t) { return false; },
      [&](size_t i, uint16_t read) {
        if (!found(static_cast<int>(i), read)) return true;
        first = static_cast<int32_t>(i);
        return false;
      });
  port.ExitProgramMode();
  return first;
}
