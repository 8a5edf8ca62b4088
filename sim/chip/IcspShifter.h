#pragma once

#include <cstdint>
#include <optional>

// The chip's serial port: 6-bit commands and 16-clock data frames, taken on the falling
// clock edge least significant bit first. In a read frame the chip drives the data line from
// the rising edge of the 2nd clock until the rising edge of the 16th; each new bit is valid
// 80 ns (tdly3) after its rising edge. The start and stop clocks carry no data.
class IcspShifter {
 public:
  struct Event {
    enum class Kind { kNone, kCommand, kWord };
    Kind kind = Kind::kNone;
    uint16_t value = 0;
    int64_t firstEdgeNs = 0;  // the first rising clock edge of this command or frame
  };

  static constexpr int64_t kDataOutDelayNs = 80;

  void Reset();
  void Rise(int64_t ns);
  Event Fall(bool bit, int64_t ns);

  // After a command that takes a frame: the next 16 clocks are a frame the programmer
  // writes, or one the chip sends `word` in.
  void ExpectWrite();
  void ExpectRead(uint16_t word);

  std::optional<bool> Out(int64_t ns) const;

 private:
  enum class Phase { kCommand, kWriteFrame, kReadFrame };
  void Drive(std::optional<bool> level, int64_t ns);

  Phase phase_ = Phase::kCommand;
  int rises_ = 0;
  int falls_ = 0;
  uint16_t shift_ = 0;
  uint16_t readWord_ = 0;
  int64_t firstEdgeNs_ = 0;
  std::optional<bool> before_;
  std::optional<bool> after_;
  int64_t changeNs_ = 0;
};
