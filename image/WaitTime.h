#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A programming wait of a device row, counted in tenths of a millisecond: the cycles of the
// later parts need 2.5 or 5.46 ms, and whole milliseconds would make every one of them wait up
// to a millisecond too long. A whole number converts as milliseconds, as tesvo.ini has always
// written them.
class WaitTime {
 public:
  // The longest wait a row may give: one minute, far beyond any part's erase.
  static constexpr int32_t kMostMilliseconds = 60'000;

  constexpr WaitTime() = default;
  // Whole milliseconds (implicit: a wait has always been a millisecond count).
  constexpr WaitTime(int32_t milliseconds)  // NOLINT(google-explicit-constructor)
      : tenths_(static_cast<int32_t>(
            std::clamp<int64_t>(int64_t{milliseconds} * 10, INT32_MIN, INT32_MAX))) {}
  static constexpr WaitTime FromTenths(int32_t tenths) {
    WaitTime wait;
    wait.tenths_ = tenths;
    return wait;
  }

  constexpr int32_t Tenths() const { return tenths_; }
  constexpr int64_t Nanoseconds() const { return int64_t{tenths_} * 100'000; }
  constexpr double Milliseconds() const { return tenths_ / 10.0; }
  constexpr bool IsZero() const { return tenths_ == 0; }

  // "3" for whole milliseconds, "2.5" otherwise: the way tesvo.ini writes it.
  std::string Text() const;

  constexpr auto operator<=>(const WaitTime&) const = default;

 private:
  int32_t tenths_ = 0;
};

// A wait as tesvo.ini writes it: whole milliseconds ("3", or "0x0B" as every integer key
// reads), or milliseconds with a decimal point and tenths ("2.5", "10.9"; "2.50" is the same).
// Blanks around it and a plus sign are allowed. Nothing for anything else: a minus sign, a
// finer fraction than a tenth ("5.46"), a unit ("3ms"), or more than kMostMilliseconds.
std::optional<WaitTime> ParseWaitTime(std::string_view text);
