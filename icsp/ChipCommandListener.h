#pragma once

#include "icsp/ChipOutcome.h"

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
};
