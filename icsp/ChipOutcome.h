#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "icsp/ChipCalibration.h"
#include "image/FamilyTraits.h"

// The memory areas a chip command works on, in the order it works on them.
enum class MemoryArea { kProgram, kData, kConfig };

// How one area of a command ended.
struct AreaOutcome {
  MemoryArea area = MemoryArea::kProgram;
  bool ok = true;
  // The lowest index within the area that did not read back as expected; -1 for none. The
  // configuration area records none, but for an erase, where it is the address (0x2000 up).
  int32_t firstFail = -1;
};

// Why a command cannot be trusted whatever its areas gave: nobody drove the data line when the
// device ID was read before it started, the ID read after its last pass was not the one read
// before (the chip lost power or left the socket), a pass ended without the chip giving its
// ID (it was not in programming mode for that pass, so what the pass read is not the chip's), a
// read's two passes disagreed, or the chip's configuration word protects an area the command
// would compare (it reads as zeros, so a file of zeros would pass). A part that wants VPP first
// and did not answer on the serial port even to its second VPP pulse runs its own program: only
// the parallel port's entry reaches it. A device row that names a part needing 8-9 V on MCLR is
// refused before anything reaches the chip. What the chip holds after the command could not be
// put where it lasts (a simulated chip whose memory file cannot be written): the command's work
// is lost. An erase left a location that does not read blank (the area and its first one).
// A chip that gives another part's device ID than the selected row's would be run by the
// wrong algorithm: nothing is done unless the front end says to go on.
// An erase that would take calibration values it cannot put back (its two reads disagree, or
// OSCCAL is no RETLW) is not done unless the front end gives the value or says to erase without
// it; values put back that do not read back so fail the command.
enum class ChipFault {
  kNone,
  kNoAnswer,
  kStoppedAnswering,
  kUnsteadyRead,
  kProtected,
  kNeedsVppFirst,
  kOutOfReach,
  kNotSaved,
  kPassUnanswered,
  kNotErased,
  kWrongPart,
  kCalibrationUnknown,
  kCalibrationNotKept,
};

// The chip in the socket and the selected row are different parts.
struct PartMismatch {
  std::string selected;                 // the selected row's devName
  uint16_t chipDevid = 0;               // the device ID the chip gave (bits 13 to 5)
  std::optional<std::string> chipName;  // the first row with that ID, where one has it
};

// How a chip command ended: its first failing area and that area's first failing index, and
// the time it took on the programmer's clock.
struct ChipOutcome {
  bool ok = true;
  ChipFault fault = ChipFault::kNone;
  std::optional<MemoryArea> failedArea;
  int32_t firstFailAddress = -1;
  double seconds = 0;
  // The device row has no ID: an empty socket cannot be told from a blank chip.
  bool presenceUnchecked = false;
  // What the chip's configuration word says is code-protected: after a successful read, the
  // image holds zeros there, not the chip's content; for kProtected, why nothing was compared.
  ProtectedAreas protection;
  // For kNotSaved: why the chip's memory could not be saved.
  std::string notSavedReason;
  // kWrongPart: which part the chip is, and which the row.
  std::optional<PartMismatch> mismatch;
  // kCalibrationUnknown: what the two reads gave; kCalibrationNotKept: the values that were
  // to be put back.
  std::optional<ChipCalibration> calibration;

  // Truncated, as the completion messages count them.
  long WholeSeconds() const { return static_cast<long>(seconds); }

  // Takes in one area's outcome; the first failure is the one kept.
  void Add(const AreaOutcome& area) {
    if (area.ok) return;
    if (ok) {
      failedArea = area.area;
      firstFailAddress = area.firstFail;
    }
    ok = false;
  }

  void Fail(ChipFault why) {
    if (fault == ChipFault::kNone) fault = why;
    ok = false;
  }
};
