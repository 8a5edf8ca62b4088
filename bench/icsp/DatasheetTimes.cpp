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
constexpr std::array<std::string_view, 4> k12F629 = {"PIC12F629", "PIC12F675", "PIC16F630",
                                                     "PIC16F676"};
constexpr std::array<std::string_view, 12> k12F683 = {
    "PIC12F683", "PIC16F684", "PIC16F688", "PIC16F631", "PIC16F677", "PIC16F685",
    "PIC16F687", "PIC16F689", "PIC16F690", "PIC12F635", "PIC16F636", "PIC16F639"};
constexpr std::array<std::string_view, 3> k16F882 = {"PIC16F882", "PIC16F883", "PIC16F884"};
constexpr std::array<std::string_view, 2> k16F886 = {"PIC16F886", "PIC16F887"};
constexpr std::array<std::string_view, 2> k16F818 = {"PIC16F818", "PIC16F819"};
constexpr std::array<std::string_view, 1> k16F716 = {"PIC16F716"};
constexpr std::array<std::string_view, 5> k16F7x = {"PIC16F72", "PIC16F73", "PIC16F74", "PIC16F76",
                                                    "PIC16F77"};
constexpr std::array<std::string_view, 4> k16F7x7 = {"PIC16F737", "PIC16F747", "PIC16F767",
                                                     "PIC16F777"};

// The least erases: the setup-pair erase at the configuration word (Load Configuration, seven
// increments, Setup 1, Setup 2, Begin, Setup 1, Setup 2), the two bulk erases after Load
// Configuration, Chip Erase after it, or Bulk Erase Program Memory alone after it.
constexpr int kSetupEraseCommands = 13;
constexpr int kBulkErasesCommands = 3;
constexpr int kOneEraseCommands = 2;

// Microchip's programming datasheets, read directly where a page could be seen, otherwise as
// the open programmer Pickle quotes them in its comments; where no page of one could be seen,
// the scripts of Microchip's PICkit 2 device file (PK2DeviceFile.dat), whose long waits are
// whole numbers of 5.46 ms.
constexpr std::array kTimes = {
    // DS30072B p. 2 as Pickle cites it: 20 ms for the 16F84's Begin Erase/Programming cycle,
    // which also runs the full erase after the setup pair at 0x2007. No Begin Programming Only.
    DatasheetTimes{.parts = k16F84,
                   .datasheet = "DS30072B",
                   .eraseMs = 20,
                   .eraseCommands = kSetupEraseCommands,
                   .eraseLoads = 1,
                   .programWordsPerCycle = 1,
                   .programCycleMs = 20,
                   .dataCycleMs = 20,
                   .configCycles = 5,
                   .configCycleMs = 20,
                   .endsEachCycle = false},
    // DS30262 as Pickle reads it: Begin Erase/Programming 4 + 4 ms, Begin Programming Only
    // 8 ms, the full erase 10 ms.
    DatasheetTimes{.parts = k16F84A,
                   .datasheet = "DS30262",
                   .eraseMs = 10,
                   .eraseCommands = kSetupEraseCommands,
                   .eraseLoads = 1,
                   .programWordsPerCycle = 1,
                   .programCycleMs = 8,
                   .dataCycleMs = 8,
                   .configCycles = 5,
                   .configCycleMs = 8,
                   .endsEachCycle = false},
    // DS30034 as Pickle reads it: TERA 5 ms, TPROG 8 ms. One Begin Erase/Programming after
    // the setup pair at 0x2007 erases the whole chip (5 + 8 ms); Begin Programming Only
    // writes an erased word or byte in TPROG.
    DatasheetTimes{.parts = k16F62x,
                   .datasheet = "DS30034",
                   .eraseMs = 13,
                   .eraseCommands = kSetupEraseCommands,
                   .eraseLoads = 1,
                   .programWordsPerCycle = 1,
                   .programCycleMs = 8,
                   .dataCycleMs = 8,
                   .configCycles = 5,
                   .configCycleMs = 8,
                   .endsEachCycle = false},
    // DS41196: TPROG 2.5 ms in revision E, 4 ms in revision G; TDPROG 6 ms; TERA 6 ms for
    // each of the two bulk erases (program memory with the user IDs and configuration word
    // from configuration memory, then data memory).
    DatasheetTimes{.parts = k16F62xA,
                   .datasheet = "DS41196",
                   .eraseMs = 12,
                   .eraseCommands = kBulkErasesCommands,
                   .eraseLoads = 1,
                   .programWordsPerCycle = 1,
                   .programCycleMs = 4,
                   .dataCycleMs = 6,
                   .configCycles = 5,
                   .configCycleMs = 4,
                   .endsEachCycle = false},
    // DS39025F Table 6-1: tera 4 ms and tprog 4 ms maximum; p. 7: the erase waits 8 ms.
    // Begin Programming Only writes an erased word or byte in tprog.
    DatasheetTimes{.parts = k16F87x,
                   .datasheet = "DS39025F",
                   .eraseMs = 8,
                   .eraseCommands = kSetupEraseCommands,
                   .eraseLoads = 1,
                   .programWordsPerCycle = 1,
                   .programCycleMs = 4,
                   .dataCycleMs = 4,
                   .configCycles = 5,
                   .configCycleMs = 4,
                   .endsEachCycle = false},
    // DS39589: externally timed 1 ms per operation (p. 1), eight words a cycle; the internally
    // timed cycle and Chip Erase 10 ms as Pickle reads the timing table (p. 1 says 4 ms per
    // internally timed operation). User IDs as one group, then the configuration word.
    DatasheetTimes{.parts = k16F87xA,
                   .datasheet = "DS39589",
                   .eraseMs = 10,
                   .eraseCommands = kOneEraseCommands,
                   .eraseLoads = 1,
                   .programWordsPerCycle = 8,
                   .programCycleMs = 1,
                   .dataCycleMs = 1,
                   .configCycles = 2,
                   .configCycleMs = 1,
                   .endsEachCycle = true},
    // DS39607C p. 9 as Pickle reads it: TPROG1 (Begin Programming Only) 1 ms, TPROG2 (row
    // erase) 1 ms, TPROG4 (Chip Erase) 10 ms; four words a cycle. User IDs as one group, then
    // the two configuration words.
    DatasheetTimes{.parts = k16F8788,
                   .datasheet = "DS39607C",
                   .eraseMs = 10,
                   .eraseCommands = kOneEraseCommands,
                   .eraseLoads = 1,
                   .programWordsPerCycle = 4,
                   .programCycleMs = 1,
                   .dataCycleMs = 1,
                   .configCycles = 3,
                   .configCycleMs = 1,
                   .endsEachCycle = true},
    // DS41191 (no page seen), PICkit 2: a word 2.5 ms, user IDs and configuration word 3 ms
    // each, a data byte 5.46 ms, each of the two bulk erases 10.92 ms.
    DatasheetTimes{.parts = k12F629,
                   .datasheet = "DS41191",
                   .eraseMs = 21.84,
                   .eraseCommands = kBulkErasesCommands,
                   .eraseLoads = 1,
                   .programWordsPerCycle = 1,
                   .programCycleMs = 2.5,
                   .dataCycleMs = 5.46,
                   .configCycles = 5,
                   .configCycleMs = 3,
                   .endsEachCycle = false},
    // DS41204 (no page with times seen), PICkit 2: four words 2.5 ms, user IDs and the
    // configuration word one by one, 3 ms each, a data byte 5.46 ms, bulk erases 10.92 ms.
    DatasheetTimes{.parts = k12F683,
                   .datasheet = "DS41204",
                   .eraseMs = 21.84,
                   .eraseCommands = kBulkErasesCommands,
                   .eraseLoads = 1,
                   .programWordsPerCycle = 4,
                   .programCycleMs = 2.5,
                   .dataCycleMs = 5.46,
                   .configCycles = 5,
                   .configCycleMs = 3,
                   .endsEachCycle = false},
    // DS41287 (only its first page seen), PICkit 2: four words 3 ms on the 16F882/883/884,
    // eight on the 16F886/887; user IDs and the two configuration words one by one, up to
    // 5.3 ms each; a data byte 5.46 ms; bulk erases 10.92 ms.
    DatasheetTimes{.parts = k16F882,
                   .datasheet = "DS41287",
                   .eraseMs = 21.84,
                   .eraseCommands = kBulkErasesCommands,
                   .eraseLoads = 1,
                   .programWordsPerCycle = 4,
                   .programCycleMs = 3,
                   .dataCycleMs = 5.46,
                   .configCycles = 6,
                   .configCycleMs = 5.3,
                   .endsEachCycle = false},
    DatasheetTimes{.parts = k16F886,
                   .datasheet = "DS41287",
                   .eraseMs = 21.84,
                   .eraseCommands = kBulkErasesCommands,
                   .eraseLoads = 1,
                   .programWordsPerCycle = 8,
                   .programCycleMs = 3,
                   .dataCycleMs = 5.46,
                   .configCycles = 6,
                   .configCycleMs = 5.3,
                   .endsEachCycle = false},
    // DS39603 (no page seen), PICkit 2: four words 2 ms, a data byte 2 ms once erased, Chip
    // Erase 10.92 ms; the user IDs as one group, then the configuration word, 2 ms each.
    DatasheetTimes{.parts = k16F818,
                   .datasheet = "DS39603",
                   .eraseMs = 10.92,
                   .eraseCommands = kOneEraseCommands,
                   .eraseLoads = 1,
                   .programWordsPerCycle = 4,
                   .programCycleMs = 2,
                   .dataCycleMs = 2,
                   .configCycles = 2,
                   .configCycleMs = 2,
                   .endsEachCycle = true},
    // DS40245 (no page seen), PICkit 2: four words 2 ms, the user IDs as one group and the
    // configuration word 2.5 ms each, the bulk erase 10.92 ms. No data EEPROM.
    DatasheetTimes{.parts = k16F716,
                   .datasheet = "DS40245",
                   .eraseMs = 10.92,
                   .eraseCommands = kOneEraseCommands,
                   .eraseLoads = 1,
                   .programWordsPerCycle = 4,
                   .programCycleMs = 2,
                   .dataCycleMs = 0,
                   .configCycles = 2,
                   .configCycleMs = 2.5,
                   .endsEachCycle = true},
    // DS30324 (no page seen; the 16F72's own not found), PICkit 2: a pair of words 1 ms, the
    // user IDs as two pairs and the configuration word 1 ms each, the bulk erase 32.76 ms.
    DatasheetTimes{.parts = k16F7x,
                   .datasheet = "DS30324",
                   .eraseMs = 32.76,
                   .eraseCommands = kOneEraseCommands,
                   .eraseLoads = 1,
                   .programWordsPerCycle = 2,
                   .programCycleMs = 1,
                   .dataCycleMs = 0,
                   .configCycles = 3,
                   .configCycleMs = 1,
                   .endsEachCycle = true},
    // DS30492 (no page seen), PICkit 2: as the 16F7x, with two configuration words.
    DatasheetTimes{.parts = k16F7x7,
                   .datasheet = "DS30492",
                   .eraseMs = 32.76,
                   .eraseCommands = kOneEraseCommands,
                   .eraseLoads = 1,
                   .programWordsPerCycle = 2,
                   .programCycleMs = 1,
                   .dataCycleMs = 0,
                   .configCycles = 4,
                   .configCycleMs = 1,
                   .endsEachCycle = true},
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
