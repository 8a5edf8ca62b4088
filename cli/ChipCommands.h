#pragma once

#include "cli/CliCommands.h"

// Exit statuses of the chip commands, beside those of CliExit.
namespace ChipExit {
inline constexpr int kPortFailed = 3;    // the port backend or the port could not be had
inline constexpr int kNoDevice = 4;      // the chip's device ID matches no device row
inline constexpr int kAreaFailed = 5;    // an area did not read back as written or expected
inline constexpr int kNoAnswer = 6;      // no chip gave its device ID, or it stopped giving it
inline constexpr int kUnsteadyRead = 7;  // a read's two passes disagreed
// The chip is code-protected: a read was saved with zeros for the protected areas, or a
// write or verify compared nothing.
inline constexpr int kProtected = 8;
inline constexpr int kOutOfReach = 10;  // the device row names a part that needs 8-9 V on MCLR
// The chip gave another part's device ID than the --device row's; nothing was done (--force
// goes on).
inline constexpr int kWrongPart = 11;
// An erase (erase, write) would take OSCCAL and the band-gap bits, which the chip did not give
// as a RETLW read the same twice; nothing was erased (--osccal gives the value, --force erases
// without it).
inline constexpr int kCalibrationUnknown = 12;
}  // namespace ChipExit

// The commands that work on the chip in the programmer, in the order the window runs them:
//   id                  read the device ID and name the matching rows
//   write FILE          erase, then program, data and configuration, each verified
//   write FILE --only A one area (program, data or config) on a chip that was not erased
//   verify FILE         compare program, data and configuration with the file
//   read FILE           read the chip into a blank image and save it as a HEX file
//   erase               erase the whole chip
//   osccal VALUE        write a lost OSCCAL word back (12F629 family; VALUE a RETLW)
// Options: --port NAME (default: the port of tesvo.ini), --device NAME or auto (default
// auto), --sim PART and --sim-file FILE (a simulated chip in the socket of that port),
// --force (go on with a chip whose device ID is another part's, erase without the calibration
// the chip did not give, osccal over a word that is there), --osccal VALUE (write, erase: the
// OSCCAL to put back where the chip's cannot be read).
void AddChipCommands(CliCommands& commands);
