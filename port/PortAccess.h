#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/Alert.h"
#include "port/DriverLoader.h"
#include "port/PortIo.h"
#include "port/PortTable.h"
#include "port/PrecisionTimer.h"
#include "port/TimeSource.h"

// The port the programmer hangs on: the port table (at the bases the port I/O gives: the
// standard ones unless the settings moved a port), the selection and claim of one port, the
// register and bit map of its kind, the rest and shutdown states of its lines, and the ICSP
// frames built on its registers. Constructing it secures the right to touch the ports;
// destroying it returns the lines to their shutdown state and gives the right back.
class PortAccess : public PrecisionTimer, public DriverLoader {
 public:
  // Opens no port and touches no register. A failed driver start is reported on `alert` and
  // leaves Ready() false.
  PortAccess(PortIo& io, TimeSource& clock, Alert& alert);
#if !defined(_WIN32)
  // The same with the kernel's port grant replaced, as DriverLoader allows.
  PortAccess(PortIo& io, TimeSource& clock, Alert& alert, DriverLoader::PortRangeGrant grant);
#endif
  ~PortAccess() override;

  // Both close the open port first, whatever the lookup gives. A name must match a row
  // exactly (case matters), or be an adapter's own name the port I/O drives (PortIo::
  // NamesAdapter), which becomes the adapter's row. On failure the message names the row that was
  // current (or the row that could not be opened), the current row becomes "失敗" and the result is
  // false. Without the port grant nothing is claimed and no register is touched: the selection
  // fails the same way, so no device operation can run on an ungranted port.
  bool SelectPortByName(std::string_view name);
  bool SelectPortByBase(uint16_t base);

  // Stored unchecked: the clock-phase time in microseconds.
  void SetClkCycleTime(int32_t microseconds) {
    clkCycleTime = microseconds;
  }
  int32_t ClkCycleTime() const {
    return clkCycleTime;
  }

  // The port table, each port at the base the port I/O has it.
  const std::array<PortEntry, 8>& Table() const {
    return ports;
  }
  const PortEntry& Current() const {
    return current == kAdapterRow ? adapter_ : ports[static_cast<size_t>(current)];
  }
  // The adapters the port I/O offers by their own names; none for the PC's ports.
  std::vector<std::string> Adapters() const {
    return io_.Adapters();
  }
  int CurrentRow() const {
    return current;
  }
  bool PortOpen() const {
    return io_.Claimed();
  }
  bool Ready() const {
    return ready;
  }
  PortKind Kind() const {
    return kind;
  }

  // Register primitives of the open port.
  uint16_t InputAddress() const {
    return static_cast<uint16_t>(Current().base + inputOffset);
  }
  void WriteOutput(uint8_t pattern) {
    io_.Out(static_cast<uint16_t>(Current().base + outputOffset), pattern);
  }
  bool ReadDataBit();
  // The data bit an input register value shows (the port kind's rule).
  bool DataBitOf(uint8_t input) const;
  void SetProgrammingVoltage(bool on);  // serial only: the break bit of the line control

  // The programming-mode entry of the following operations: VPP before VDD on the parallel
  // port; on the serial port, whose supply cannot wait, a check of the device ID and one more
  // VPP pulse when the chip does not answer.
  void SetVppFirst(bool vppFirst) {
    vppFirst_ = vppFirst;
  }
  // What the hardware behind the port keeps beyond the run, put where it lasts (PortIo::Flush).
  bool FlushHardware(std::string* error) {
    return io_.Flush(error);
  }

  // The last entry was a VPP-first one on the serial port and the chip still did not answer.
  bool EntryUnanswered() const {
    return entryUnanswered_;
  }

  // While a device ID is set, every pass ends, still in programming mode, by reading the
  // device-ID word: a chip that was not in programming mode for the pass (it ran its own
  // program, lost its supply, left the socket) does not give it, whatever the pass read. Such
  // passes are counted from the call that sets the ID.
  void ProveEveryPass(std::optional<uint16_t> devid) {
    provenId_ = devid;
    unprovenPasses_ = 0;
  }
  int UnprovenPasses() const {
    return unprovenPasses_;
  }

  // ICSP frames (IcspFrames.cpp); valid only while a port is open.
  void EnterProgramMode();
  void ExitProgramMode();
  void SendCommand(uint8_t command);
  void SendCommandWithData(uint8_t command, uint16_t word);
  uint16_t ReadCommandData(uint8_t command);

  // Read frames whose words are taken together, so that a port that queues its writes answers
  // a pass's reads in one transfer rather than one each: every frame is clocked as
  // ReadCommandData clocks it, and TakeQueuedReads gives the words in the order the frames
  // went out. A pass takes them as soon as they are due, which on a port that answers at once
  // is after every frame: the frames and their waits are then those of one read at a time.
  static constexpr size_t kQueuedReadFrames = 256;
  void QueueReadCommandData(uint8_t command);
  // Frames are queued and the port has answered them all, or there are kQueuedReadFrames.
  bool QueuedReadsDue() const {
    return queued_ > 0 && (queued_ >= kQueuedReadFrames || io_.Answered());
  }
  // Settles the port and empties the queue; valid until the next frame is queued.
  std::span<const uint16_t> TakeQueuedReads();

 private:
  static constexpr int kNotFound = -1;
  static constexpr size_t kDataBits = 14;
  // The input register as sampled at each data bit's falling clock.
  using FrameSamples = std::array<uint8_t, kDataBits>;

  void SecurePortAccess();
  bool Select(int row);
  void SetKindValues();
  void PutLinesAtRest();
  void Fail(std::string_view rowName);
  void RaiseProgrammingVoltage();
  bool DeviceIdAnswers();
  uint16_t ReadDeviceIdWord();
  bool GivesDeviceId(uint16_t devid);
  void ClockReadFrame(uint8_t command, FrameSamples& samples);
  uint16_t WordOf(const FrameSamples& samples) const;

  PortIo& io_;
  Alert& alert_;

  std::array<PortEntry, 8> ports;  // at the bases the port I/O has them
  std::string adapterName_;
  PortEntry adapter_;  // the row kAdapterRow, named adapterName_
  int current = kStartRow;
  PortKind kind = kParallelPort;
  int32_t clkCycleTime = 1;
  const int32_t settleMs = 10;
  int32_t readReleaseBits = port_regs::kParallelRelease;
  int32_t inputOffset = port_regs::kParallelStatus;
  int32_t outputOffset = port_regs::kParallelData;
  bool ready = true;
  bool vppFirst_ = false;
  bool entryUnanswered_ = false;
  std::optional<uint16_t> provenId_;
  int unprovenPasses_ = 0;
  // The port may fill samples after the frame that asked for them is gone (a stop request
  // throws out of a frame; the port answers with its next transfer), so they live as long as
  // the port: a deque keeps every queued frame's samples where they are while it grows. A full
  // queue's worth is there from the start, so that the passes allocate nothing.
  FrameSamples frameSamples_{};
  std::deque<FrameSamples> queuedSamples_ = std::deque<FrameSamples>(kQueuedReadFrames);
  std::vector<uint16_t> queuedWords_ = std::vector<uint16_t>(kQueuedReadFrames);
  size_t queued_ = 0;
};
