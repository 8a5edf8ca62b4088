#pragma once

#include <optional>

#include "icsp/CProgrammer.h"
#include "icsp/ChipCommand.h"
#include "icsp/ChipCommandListener.h"
#include "icsp/ChipOutcome.h"
#include "icsp/DeviceDetection.h"
#include "image/DeviceInfo.h"
#include "image/MemoryImage.h"
#include "port/ProgrammingClock.h"
#include "port/TimeSource.h"

// The chip commands on one programmer, for the window and tesvo-cli alike: which areas each
// command runs, in which WriteMode, whether it erases first, and what it took. The caller
// checks that a port is open and asks the user first; it shows the outcome its own way.
class ChipCommandRunner {
 public:
  // `clock` is the counter the programmer's waits run on.
  ChipCommandRunner(CProgrammer& programmer, TimeSource& clock);

  // Runs `command` on the image's current device. Every area of the command runs whatever
  // the ones before it gave. Where the device row has an ID, the chip must give it before the
  // command (else nothing is done), at the end of every pass, still in programming mode, and
  // again after the command. A read reads the chip twice and takes
  // it into the image only when both agree and the chip still answers, and names
  // the areas its configuration word protects. A write or verify compares each area in a second
  // pass of its own as well. A write or verify that would compare an area
  // the chip protects (after a write's erase) compares nothing. `seconds` of the outcome
  // leaves out the erase in front of a write's areas. Whatever it gave, a command whose chip
  // cannot keep what it now holds (PortIo::Flush) fails. `listener` may be null.
  ChipOutcome Run(ChipCommand command, MemoryImage& image, ChipCommandListener* listener);

  // The check `Run` starts with, for a command of the front end's own on one word: where the
  // row has an ID, the chip must answer with it, or with another part's that the listener
  // goes on with.
  ChipOutcome CheckSelectedPart(const MemoryImage& image, ChipCommandListener* listener);

  // Device detection: the device ID read up to kDetectionAttempts times, stopping at the
  // first read that matches a row of `devices`.
  Detection Detect(const DeviceList& devices);

  // What a command does: erase first or not, read or write-and-verify, in which mode, and
  // which areas.
  struct Plan;

 private:
  static const Plan& PlanOf(ChipCommand command);
  ChipOutcome RunPlan(const Plan& plan, MemoryImage& image, ChipCommandListener* listener);
  // The command's erase and areas, with what a read took (nothing where it failed).
  std::optional<MemoryImage> RunPasses(const Plan& plan, MemoryImage& image,
                                       ChipCommandListener* listener, ChipOutcome& outcome);
  void RunAreas(const Plan& plan, MemoryImage& image, ChipCommandListener* listener,
                ChipOutcome& outcome);
  // Both reads of the chip, or nothing where they disagree (the outcome says where).
  std::optional<MemoryImage> ReadTwice(const Plan& plan, const MemoryImage& image,
                                       ChipCommandListener* listener, ChipOutcome& outcome);
  bool SameIdAfter(const DeviceInfo& device, uint16_t before);
  // The erase of `plan`, with the chip's calibration read twice first; false, with the
  // outcome failed, when nothing was erased for want of the calibration or what was put back
  // did not read back.
  bool Erase(const MemoryImage& image, ChipCommandListener* listener, ChipOutcome& outcome);
  // What the erase puts back: the calibration as read, or as the listener completes it;
  // nothing when the erase is not to be done.
  std::optional<ChipCalibration> CalibrationToKeep(const MemoryImage& image,
                                                   ChipCommandListener* listener);
  // False, with the outcome failed, when the chip's ID `chipId` is not the selected row's and
  // the listener does not go on; a second read that gives the row's ID replaces it.
  bool SelectedPartAnswered(const MemoryImage& image, uint16_t& chipId,
                            ChipCommandListener* listener, ChipOutcome& outcome);
  // What the configuration word on the chip protects now.
  static ProtectedAreas ProtectionOf(const MemoryImage& image, uint16_t configWord);
  ProtectedAreas ProtectionOnChip(const MemoryImage& image);
  // Fails the outcome where the chip does not read blank after the erase.
  void CheckErased(const MemoryImage& image, ChipOutcome& outcome);
  // The chip did not answer even to the serial port's second VPP pulse: a part of a VPP-first
  // family running its own program.
  bool RunsItsProgram(const MemoryImage& image) const;
  AreaOutcome RunArea(const Plan& plan, MemoryArea area, MemoryImage& image);
  // One pass of the area in `mode`: written and read back, or only read back and compared.
  AreaOutcome CompareArea(int32_t mode, MemoryArea area, MemoryImage& image);
  // Where the chip holds `area` otherwise than the image; -1 for the configuration area, which
  // names no address, and where no location was found.
  int32_t FirstDifference(MemoryArea area, const MemoryImage& image);
  void ReadArea(MemoryArea area, MemoryImage& image);

  CProgrammer& programmer_;
  ProgrammingClock clock_;
};
