#pragma once

#include <span>
#include <string_view>

// The cycle times the parts' programming datasheets give, the longest where revisions
// differ (where no page of a datasheet could be seen, those of Microchip's PICkit 2 device
// file), the least number of cycles of each kind that a whole-chip write needs and the
// commands of the least erase: the floor of the programming-time benchmark, kept apart from
// the device rows and the family traits it measures.
struct DatasheetTimes {
  std::span<const std::string_view> parts;  // device names as tesvo.ini spells them
  std::string_view datasheet;
  double eraseMs;            // the least erase of the whole chip: all its erase cycles
  int eraseCommands;         // the commands of that erase, and of them
  int eraseLoads;            // the ones with a data frame (Load Configuration)
  int programWordsPerCycle;  // program words one programming cycle writes
  double programCycleMs;     // one programming cycle on erased program memory
  double dataCycleMs;        // one data EEPROM byte, erased
  int configCycles;          // cycles for the four user IDs and the configuration words,
  double configCycleMs;      // each this long
  bool endsEachCycle;        // externally timed: every cycle takes an End Programming command
};

// The entry naming `devName`; null for a part the table lacks.
const DatasheetTimes* DatasheetTimesOf(std::string_view devName);

std::span<const DatasheetTimes> AllDatasheetTimes();
