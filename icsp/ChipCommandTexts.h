#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "icsp/ChipCommand.h"
#include "icsp/ChipOutcome.h"

// The messages of the chip commands, the same in the window and in tesvo-cli.
namespace chip_texts {
inline constexpr std::string_view kDetectFailed = "      失敗!\n手動で設定してください";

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
