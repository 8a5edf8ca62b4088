#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "port/PortHardware.h"
#include "port/PortIo.h"
#include "port/TimeSource.h"
#include "port/VirtualClock.h"
#include "sim/LineFaults.h"
#include "sim/ProgrammerCircuit.h"
#include "sim/SimChip.h"
#include "sim/TraceSink.h"

// The seven ports' registers in memory, with the simulated programmer on one of them.
//
// Every register of every port can be written and read back as a plain register file,
// except the ones the hardware drives itself: the parallel status register reads 0x7F (its
// inputs pulled up) and the UART's interrupt identification, line status and modem status
// registers read 0x01, 0x60 and 0x00; writes to these are ignored. On the programmer's port
// the circuit turns writes into socket pins and puts the data line into the input bit.
// Accesses outside the seven ports (at their standard bases unless SetAddresses moved them)
// read 0xFF. No access needs a claim, as on the bare
// hardware; claiming serves to keep the port and, on a serial port, powers the programmer.
class SimPortIo : public PortIo {
 public:
  static constexpr int64_t kDefaultAccessNs = 1000;  // an ISA port's access time

  // On the virtual clock: every access moves it on by `accessNs`.
  explicit SimPortIo(VirtualClock& clock, int64_t accessNs = kDefaultAccessNs);
  // On a real clock: accesses cost whatever real time they take.
  explicit SimPortIo(TimeSource& clock);
  ~SimPortIo() override;
  SimPortIo(const SimPortIo&) = delete;
  SimPortIo& operator=(const SimPortIo&) = delete;

  // Hangs the programmer on `portName` with `chip` in its socket (null: an empty socket),
  // replacing any programmer before. False for a name that is no port.
  bool AttachProgrammer(std::string_view portName, SimChip* chip, const LineFaults& faults = {});
  // Sinks are told of every access and line change until removed; they must outlive that.
  void AddTraceSink(TraceSink* sink);
  void RemoveTraceSink(TraceSink* sink);

  bool Claim(std::string_view portName, uint16_t base) override;
  void Release() override;
  bool Claimed() const override { return claimed_ != nullptr; }
  bool NeedsPortGrant() const override { return false; }
  const PortAddresses& Addresses() const override { return addresses_; }
  // Puts the ports' registers at `addresses` (a card's port at its own base); before the
  // first claim.
  void SetAddresses(const PortAddresses& addresses) { addresses_ = addresses; }
  uint8_t In(uint16_t address) override;
  void Out(uint16_t address, uint8_t value) override;
  // The chip in the programmer's socket keeps its memory file.
  bool Flush(std::string* error) override;

  // The latched content of a register, without spending time or tracing (0xFF off the ports).
  uint8_t Peek(uint16_t address) const;
  // The port the programmer hangs on and its circuit, or null before AttachProgrammer.
  const StandardPort* ProgrammerPort() const { return programmerPort_; }
  const ProgrammerCircuit* Programmer() const { return programmer_.get(); }
  // The time of the simulation in nanoseconds.
  int64_t NowNs() const;

 private:
  using RegisterFile = std::array<uint8_t, 8>;
  // A port's registers and the offset of `address` in them, or null off the ports.
  RegisterFile* Locate(uint16_t address, const StandardPort** port, uint16_t* offset);
  uint8_t ReadRegister(const StandardPort& port, uint16_t offset, int64_t ns);
  void UpdateProgrammer(int64_t ns);
  void Spend();
  void Report(const RegisterAccess& access);

  VirtualClock* virtualClock_ = nullptr;
  TimeSource* clock_;
  int64_t accessNs_ = 0;
  PortAddresses addresses_;
  std::array<RegisterFile, kStandardPorts.size()> registers_{};
  const StandardPort* claimed_ = nullptr;
  const StandardPort* programmerPort_ = nullptr;
  std::unique_ptr<ProgrammerCircuit> programmer_;
  SimChip* chip_ = nullptr;  // in the programmer's socket; not owned
  std::vector<TraceSink*> sinks_;
};
