#pragma once

// The commands that work on the chip in the programmer, as the window's buttons and
// tesvo-cli's subcommands offer them.
enum class ChipCommand {
  kWriteAll,      // erase, then program, data and configuration after the erase, each verified
  kWriteProgram,  // one area alone, on a chip that was not erased first, verified
  kWriteData,
  kWriteConfig,
  kVerify,  // program, data and configuration compared with the image
  kRead,    // program, data and configuration read into the image
  kErase,   // the whole chip
};

// The commands that program areas of the chip, each area verified as it is written.
constexpr bool WritesChip(ChipCommand command) {
  return command == ChipCommand::kWriteAll || command == ChipCommand::kWriteProgram ||
         command == ChipCommand::kWriteData || command == ChipCommand::kWriteConfig;
}
