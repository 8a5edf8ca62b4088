#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "icsp/ChipCommand.h"
#include "icsp/ChipOutcome.h"
#include "text/Text.h"

// The messages of the chip commands, the same in the window and in tesvo-cli.
namespace chip_texts {

// What a failure says of one memory area.
struct AreaTexts {
  Text name;
  Text writeFailed;
  Text verifyFailed;
};

// The words the messages are made of, one table per language.
struct ChipCommandTexts {
  Text detectFailed;  // the detection's result line, under the window's device list
  AreaTexts program;
  AreaTexts data;
  AreaTexts config;
  Text addressLine;  // {0}: the index in hexadecimal
  Text mismatch;     // {0}: the selected row's part, {1}: the chip's
  Text checkSocket;
  Text noAnswer;
  Text stoppedAnswering;
  Text passUnanswered;
  Text notErased;
  Text presenceUnchecked;
  Text needsVppFirst;
  Text outOfReach;
  Text notSaved;
  Text unsteadyRead;
  Text programUncomparable;
  Text dataUncomparable;
  Text programProtected;
  Text dataProtected;
  Text writeAllDone;
  Text writeProgramDone;
  Text writeDataDone;
  Text writeConfigDone;
  Text verifyDone;
  Text readDone;
  Text eraseDone;
  Text seconds;  // {0}: whole seconds
};

extern const ChipCommandTexts kChipCommandTextsJapanese;
extern const ChipCommandTexts kChipCommandTextsEnglish;

// The table of the current language.
const ChipCommandTexts& ChipCommandText();

// "選択したデバイス(PIC12F683)とチップのID(PIC12F675)が一致しません": the chip named by the
// row that has its ID, or by the ID word itself ("ID:0FC0H") where no row has it.
std::string MismatchText(const PartMismatch& mismatch);

// The message an area failure shows. `withAddress` adds the line with the first failing
// index, where the area records one.
std::string FailureText(ChipCommand command, const AreaOutcome& area, bool withAddress);

// Why the command as a whole cannot be trusted, where its outcome names a fault: no chip
// answered, the chip stopped answering, a pass ended without the chip in programming mode, a
// read's two passes disagreed (with the area and the first differing index), the chip protects
// the areas it would have compared, the device row names a part out of the programmer's reach,
// the simulated chip's memory file could not be saved (with the reason), or an erase left a
// location that is not blank (with the area and the first such index or address).
std::optional<std::string> FaultText(const ChipOutcome& outcome);

// What a read that succeeded says of the chip's code protection, one line per protected
// area; nothing when the chip is not protected.
std::optional<std::string> ProtectionText(const ChipOutcome& outcome);

// The message a command ends with: its completion when it succeeded, with the whole seconds
// for the commands that report them and, on a row without a device ID, the line saying that
// the chip's presence could not be checked; a verify's completion even after failures; nothing for
// any other failed command, nor for a command whose outcome names a fault.
std::optional<std::string> ClosingText(ChipCommand command, const ChipOutcome& outcome);
}  // namespace chip_texts
