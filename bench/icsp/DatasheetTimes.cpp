#include "bench/icsp/DatasheetTimes.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 1> k16F84 = {"PIC16F84"};
constexpr std::array<std::string_view, 1> k16F84A = {"PIC16F84A"};
constexpr std::array<std::string_view, 2> k16F62x = {"PIC16F627", "PIC16F628"};
constexpr std::array<std::string_view, 3> k16F62xA = {"PIC16F627A", "PIC16F628A", "PIC16F648A"};
constexpr std::array<std::string_view, 7> k16F87x = {
    "PIC16F870", "PIC16F871", "PIC16F872", "PIC16F873", "PIC16F874", "PIC16F876", "PIC16F877"};
constexpr std::array<std::string_view, 4> k16F87xA = {"PIC16F873A", "PIC16F874A", "PIC16F876A",
                                                      "PIC16F877A"};
constexpr std::array<std::string_view, 2> k16F8788 = {"PIC16F87", "PIC16F88"};

// Microchip's programming datasheets, read directly where a page could be seen, otherwise as
// the open programmer Pickle quotes them in its comments.
constexpr std::array kTimes = {
    // DS30072B p. 2 as Pickle cites it: 20 ms for the 16F84's Begin Erase/Programming cycle,
    // which also runs the full erase after the setup pair at 0x2007. No Begin Programming Only.
    DatasheetTimes{.parts = k16F84,
                   .datasheet = "DS30072B",
                   .eraseMs = 20,
                   .programWordsPerCycle = 1,
                   .programCycleMs = 20,
                   .dataCycleMs = 20,
                   .configCycles = 5},
    // DS30262 as Pickle reads it: Begin Erase/Programming 4 + 4 ms, Begin Programming Only
    // 8 ms, the full erase 10 ms.
    DatasheetTimes{.parts = k16F84A,
                   .datasheet = "DS30262",
                   .eraseMs = 10,
                   .programWordsPerCycle = 1,
                   .programCycleMs = 8,
                   .dataCycleMs = 8,
                   .configCycles = 5},
    // DS30034 as Pickle reads it: TERA 5 ms, TPROG 8 ms. One Begin Erase/Programming after
    // the setup pair at 0x2007 erases the whole chip (5 + 8 ms); Begin Programming Only
    // writes an erased word or byte in TPROG.
    DatasheetTimes{.parts = k16F62x,
                   .datasheet = "DS30034",
                   .eraseMs = 13,
                   .programWordsPerCycle = 1,
                   .programCycleMs = 8,
                   .dataCycleMs = 8,
                   .configCycles = 5},
    // DS41196: TPROG 2.5 ms in revision E, 4 ms in revision G; TDPROG 6 ms; TERA 6 ms for
    // each of the two bulk erases (program memory with the user IDs and configuration word
    // from configuration memory, then data memory).
    DatasheetTimes{.parts = k16F62xA,
                   .datasheet = "DS41196",
                   .eraseMs = 12,
                   .programWordsPerCycle = 1,
                   .programCycleMs = 4,
                   .dataCycleMs = 6,
                   .configCycles = 5},
    // DS39025F Table 6-1: tera 4 ms and tprog 4 ms maximum; p. 7: the erase waits 8 ms.
    // Begin Programming Only writes an erased word or byte in tprog.
    DatasheetTimes{.parts = k16F87x,
                   .datasheet = "DS39025F",
                   .eraseMs = 8,
                   .programWordsPerCycle = 1,
                   .programCycleMs = 4,
                   .dataCycleMs = 4,
                   .configCycles = 5},
    // DS39589: externally timed 1 ms per operation (p. 1), eight words a cycle; the internally
    // timed cycle and Chip Erase 10 ms as Pickle reads the timing table (p. 1 says 4 ms per
    // internally timed operation). User IDs as one group, then the configuration word.
    DatasheetTimes{.parts = k16F87xA,
                   .datasheet = "DS39589",
                   .eraseMs = 10,
                   .programWordsPerCycle = 8,
                   .programCycleMs = 1,
                   .dataCycleMs = 1,
                   .configCycles = 2},
    // DS39607C p. 9 as Pickle reads it: TPROG1 (Begin Programming Only) 1 ms, TPROG2 (row
    // erase) 1 ms, TPROG4 (Chip Erase) 10 ms; four words a cycle. User IDs as one group, then
    // the two configuration words.
    DatasheetTimes{.parts = k16F8788,
                   .datasheet = "DS39607C",
                   .eraseMs = 10,
                   .programWordsPerCycle = 4,
                   .programCycleMs = 1,
                   .dataCycleMs = 1,
                   .configCycles = 3},
};

}  // namespace

const DatasheetTimes* DatasheetTimesOf(std::string_view devName) {
  for (const DatasheetTimes& times : kTimes) {
    for (std::string_view part : times.parts) {
      if (part == devName) return &times;
    }
  }
  return nullptr;
}

std::span<const DatasheetTimes> AllDatasheetTimes() {
  return kTimes;
}
