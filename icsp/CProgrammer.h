#pragma once

#include <cstdint>

#include "app/Alert.h"
#include "icsp/IcspCommands.h"
#include "icsp/ProgressListener.h"
#include "image/MemoryImage.h"
#include "port/PortAccess.h"
#include "port/PortIo.h"
#include "port/PrecisionTimer.h"
#include "port/TimeSource.h"

class ProgressMeter;

// What an area operation does besides reading back and comparing.
enum WriteMode : int32_t {
  kVerifyOnly = 0,
  kWriteArea = 1,        // this area alone, on a chip that was not erased first
  kWriteAfterErase = 2,  // right after a whole-chip erase
};

// The device operations: read, write and verify of program memory, data EEPROM and the
// configuration area by device family (devType), whole-chip erase and the device-ID read.
// Each operation is one or two complete programming-mode passes and leaves the lines at
// rest. Loops are bounded by the image's capacities whatever the device row says. The caller
// checks that a port is open first.
class CProgrammer : public PrecisionTimer {
 public:
  CProgrammer(PortIo& io, TimeSource& clock, Alert& alert);
  ~CProgrammer() override = default;

  // True when every location read back equals the image. A mode other than 1 or 2 only
  // verifies. The program and data operations record the lowest failing index (-1: none).
  bool WriteVerifyProgram(int32_t mode, const MemoryImage& image);
  bool WriteVerifyData(int32_t mode, const MemoryImage& image);
  bool WriteVerifyConfig(int32_t mode, const MemoryImage& image);

  void ReadProgram(MemoryImage& image);
  void ReadData(MemoryImage& image);
  // The user IDs and configuration word 0, and for devType 5 configuration word 1.
  void ReadConfig(MemoryImage& image);

  // Always true: a chip that did not erase shows only in the following verification.
  bool EraseDevice(int32_t devType, int32_t waitTERA);
  // Bits 13 to 5 of the device-ID word at 0x2006 (0 to 0x1FF).
  uint16_t ReadDeviceId();

  // Null for none. Not owned.
  void SetProgressListener(ProgressListener* listener) { progress_ = listener; }

  int32_t firstFailProgram = -1;
  int32_t firstFailData = -1;
  PortAccess port;
  const IcspCommands commands;

 private:
  bool ProgramFamily5(int32_t mode, const MemoryImage& image);
  bool ProgramFamily6(int32_t mode, const MemoryImage& image);
  bool DataFamily5(int32_t mode, const MemoryImage& image);
  bool DataFamily6(int32_t mode, const MemoryImage& image);
  bool ConfigFamily5(int32_t mode, const MemoryImage& image);
  bool ConfigFamily6(int32_t mode, const MemoryImage& image);
  bool VerifyProgramPass(const MemoryImage& image, ProgressMeter& meter);
  bool VerifyDataPass(const MemoryImage& image, ProgressMeter& meter);
  bool VerifyUserIds(const MemoryImage& image);

  void BulkErase(int32_t waitTERA);
  void ChipErase(int32_t waitTERA);
  void CodeProtectErase(int32_t waitTERA);
  void EraseBlock(int32_t waitTERA);

  // The notation of the algorithms: load-prog, load-data, load-config, read-prog,
  // read-data (low 8 bits), inc, a bare command, and a millisecond wait.
  void LoadProg(uint16_t word) { port.SendCommandWithData(commands.CmdLoadProgram, word); }
  void LoadData(uint16_t byte) { port.SendCommandWithData(commands.CmdLoadData, byte); }
  void LoadConfig(uint16_t word) { port.SendCommandWithData(commands.CmdLoadConfig, word); }
  uint16_t ReadProg() { return port.ReadCommandData(commands.CmdReadProgram); }
  uint16_t ReadDataByte() { return port.ReadCommandData(commands.CmdReadData) & 0xFF; }
  void Inc() { port.SendCommand(commands.CmdIncrement); }
  void Command(uint8_t code) { port.SendCommand(code); }
  void Wait(int32_t ms) { WaitMilliseconds(static_cast<uint32_t>(ms)); }
  // A programming command and its wait, closed by End Programming when `end` is set (the
  // externally timed cycles).
  void Cycle(uint8_t code, int32_t ms, bool end);

  static bool Writing(int32_t mode) { return mode == kWriteArea || mode == kWriteAfterErase; }
  // Compares and keeps the lowest failing index; verification never stops early.
  static void Check(uint16_t read, uint16_t expected, int index, bool& result, int32_t* firstFail);

  ProgressListener* progress_ = nullptr;
};
