#pragma once

#include <cstdint>
#include <optional>

#include "icsp/ChipCalibration.h"
#include "icsp/ChipOutcome.h"

// What an erase does with a chip whose calibration cannot be put back as read.
struct CalibrationAnswer {
  bool erase = false;              // false: nothing is erased
  std::optional<uint16_t> osccal;  // the OSCCAL to put back (a RETLW) instead of the read one
};

// Told by a chip command as it goes from area to area, so that a front end can show which
// area is running, report each failure as it happens and take the area's data from its own
// views. Every call comes between programming-mode passes, never inside one.
class ChipCommandListener {
 public:
  virtual ~ChipCommandListener() = default;
  // `area` is next. False leaves it out: it counts as failed (with no failing index) and the
  // chip is not touched for it; AfterArea is not called for it.
  virtual bool BeforeArea(MemoryArea) { return true; }
  virtual void AfterArea(const AreaOutcome&) {}
  // The chip gave another part's device ID than the selected row's, before anything was done
  // to it. True runs the command on it all the same; the command is refused otherwise.
  virtual bool GoOnWithOtherPart(const PartMismatch&) { return false; }
  // The erase (of an erase or a write) would take OSCCAL and the band-gap bits, and `read`
  // says why they cannot be put back as read. Asked before anything is erased.
  virtual CalibrationAnswer CalibrationUnknown(const ChipCalibration& /*read*/) { return {}; }
};
