#pragma once

#include <cstdint>

// The 6-bit ICSP command codes of the 14-bit-word flash PIC16 parts.
struct IcspCommands {
  uint8_t CmdLoadConfig = 0;  // moves the address to 0x2000 and loads a word
  uint8_t CmdEraseSetup1 = 1;
  uint8_t CmdLoadProgram = 2;
  uint8_t CmdLoadData = 3;
  uint8_t CmdReadProgram = 4;
  uint8_t CmdReadData = 5;
  uint8_t CmdIncrement = 6;
  uint8_t CmdEraseSetup2 = 7;
  uint8_t CmdBeginEraseProgram = 8;
  uint8_t CmdBulkEraseProgram = 9;
  uint8_t CmdBulkEraseData = 11;
  uint8_t CmdEndProgram0E = 0x0E;  // the End Programming of the 16F716, 16F7x and 16F7x7
  uint8_t CmdEndProgram = 0x17;
  uint8_t CmdBeginProgramOnly = 0x18;
  uint8_t CmdChipErase = 0x1F;
};
