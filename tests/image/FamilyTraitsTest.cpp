// The family traits against the shipped tesvo.ini, the memory image and the two documents
// that describe the families (the README's devType table and the head of tesvo.ini).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/DeviceDatabase.h"
#include "app/IniFile.h"
#include "image/ConfigOptions.h"
#include "image/FamilyTraits.h"
#include "image/MemoryImage.h"

namespace {

const std::filesystem::path kSource = TESVO_SOURCE_DIR;

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string DevTypeText(const FamilyTraits& row) {
  return row.devType ? std::to_string(*row.devType) : "other";
}

TEST(FamilyTraitsTest, RowsAreUniqueInOrderAndEndWithTheRowForUnknownFamilies) {
  const auto rows = AllFamilyTraits();
  ASSERT_FALSE(rows.empty());
  EXPECT_FALSE(rows.back().devType.has_value());
  for (size_t i = 0; i + 1 < rows.size(); ++i) {
    ASSERT_TRUE(rows[i].devType.has_value()) << "row " << i;
    EXPECT_EQ(*rows[i].devType, static_cast<int32_t>(i)) << "devType numbers run from 0";
    EXPECT_EQ(&FamilyTraitsOf(*rows[i].devType), &rows[i]);
  }
  for (int32_t unknown : {15, 100, -1, INT32_MIN, INT32_MAX}) {
    EXPECT_EQ(&FamilyTraitsOf(unknown), &rows.back()) << unknown;
  }
}

// A latched area writes whole latches inside whole blocks, and a row erase clears whole
// latches; anything else would leave locations loaded but never programmed, or erased but
// never written.
TEST(FamilyTraitsTest, LatchBlockAndEraseSizesFitTogether) {
  for (const FamilyTraits& row : AllFamilyTraits()) {
    SCOPED_TRACE(DevTypeText(row));
    EXPECT_GE(row.configWords, 1);
    EXPECT_LE(row.configWords, MemoryImage::kConfigCapacity);
    const std::pair<const char*, const AreaWriting*> areas[] = {
        {"program", &row.program}, {"data", &row.data}, {"config", &row.config}};
    for (const auto& [name, area] : areas) {
      SCOPED_TRACE(name);
      ASSERT_GE(area->latchWords, 1);
      ASSERT_GE(area->blockWords, 1);
      EXPECT_EQ(area->blockWords % area->latchWords, 0);
      EXPECT_EQ(area->rowErase.has_value(), area->eraseWords > 0);
      if (area->eraseWords > 0) {
        EXPECT_EQ(area->eraseWords % area->latchWords, 0);
        EXPECT_EQ(area->blockWords % area->eraseWords, 0);
      }
      if (area->layout == AreaLayout::kWordByWord) {
        EXPECT_EQ(area->latchWords, 1) << "a word-by-word area has no latch";
        EXPECT_FALSE(area->rowErase.has_value());
      }
    }
    // The latched configuration area loads the four user IDs as whole latches.
    if (row.config.layout == AreaLayout::kLatched) {
      EXPECT_EQ(MemoryImage::kUserIdCount % row.config.latchWords, 0);
    }
    EXPECT_EQ(ConfigOptionsOf(row).words, row.configWords)
        << "only the two-word editor edits a second word";
  }
}

TEST(FamilyTraitsTest, EveryShippedRowHasItsFamilyAndFitsTheImageAndTheLatches) {
  const IniFile ini(kSource / "tesvo.ini");
  const DeviceList rows = ReadDeviceRows(ini);
  ASSERT_FALSE(rows.empty());
  for (size_t i = 0; i < rows.size(); ++i) {
    const DeviceInfo& row = rows[i];
    const std::string section = DeviceSectionName(static_cast<int32_t>(i));
    SCOPED_TRACE(row.devName);
    const FamilyTraits& family = FamilyTraitsOf(row.devType);
    EXPECT_EQ(family.devType, row.devType) << "devType " << row.devType << " has no traits";

    const int32_t progSize = ini.GetInt(section, "progSize", 0);
    const int32_t dataSize = ini.GetInt(section, "dataSize", 0);
    EXPECT_LE(progSize, MemoryImage::kProgramCapacity);
    EXPECT_LE(dataSize, MemoryImage::kDataCapacity);
    EXPECT_LE(row.configBase + family.configWords, row.dataBase)
        << "the configuration words run into the data EEPROM's HEX addresses";
    // A size that ends inside a block would leave its tail verified but never written.
    EXPECT_EQ(family.program.WholeBlocks(progSize), progSize);
    EXPECT_EQ(family.data.WholeBlocks(dataSize), dataSize);
  }
}

// The table under "| `devType` | family |" in the README, one vector of cells per line.
std::vector<std::vector<std::string>> ReadmeFamilyTable() {
  std::istringstream lines(ReadText(kSource / "README.md"));
  std::vector<std::vector<std::string>> table;
  std::string line;
  bool inTable = false;
  while (std::getline(lines, line)) {
    if (line.starts_with("| `devType` | family |")) {
      inTable = true;
      continue;
    }
    if (!inTable) continue;
    if (!line.starts_with("|")) break;
    if (line.starts_with("|---")) continue;
    std::vector<std::string> cells;
    std::istringstream parts(line.substr(1));
    std::string cell;
    while (std::getline(parts, cell, '|')) {
      const size_t first = cell.find_first_not_of(' ');
      const size_t last = cell.find_last_not_of(' ');
      cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
    }
    table.push_back(cells);
  }
  return table;
}

std::string ProgramText(const AreaWriting& program) {
  if (program.layout == AreaLayout::kWordByWord) {
    return program.afterErase.command == BeginCommand::kProgramOnly
               ? "word by word, Begin Programming Only"
               : "word by word, Begin Erase/Programming";
  }
  std::string text = std::to_string(program.latchWords) + "-word latches";
  if (program.rowErase)
    text += ", " + std::to_string(program.eraseWords) + "-word rows erased first";
  return text;
}

std::string EraseText(EraseMethod erase) {
  const std::map<EraseMethod, std::string> names = {
      {EraseMethod::kCodeProtectSequence, "code-protect sequence"},
      {EraseMethod::kBulkErase, "bulk erase"},
      {EraseMethod::kChipErase, "chip erase"},
      {EraseMethod::kBulkEraseProgram, "bulk erase of program memory"},
  };
  return names.at(erase);
}

std::string EditorText(const FamilyTraits& row) {
  const FamilyOptions options = ConfigOptionsOf(row);
  return options.options.empty() ? "hexadecimal entry" : std::string(options.name);
}

// A row's own configuration and data-programming waits time exactly the cycles they name, and
// a row without them times those cycles as before, with its family's wait.
TEST(FamilyTraitsTest, OwnWaitsTimeTheirCyclesAndFallBackToTheFamilysWait) {
  const DeviceInfo plain = {.devName = "plain", .waitTERA = 11, .waitTPROG = 2, .waittDPROG = 4};
  DeviceInfo own = plain;
  own.waitConfig = WaitTime::FromTenths(25);
  own.waitDataProgram = WaitTime::FromTenths(15);
  const struct {
    int32_t devType;
    WaitTime configPlain;  // the configuration area's wait after the erase without waitConfig
    WaitTime dataPlain;    // a data byte's programming wait after the erase
    bool dataProgramOnly;  // that cycle only programs: waitDataProgram times it
  } cases[] = {
      {.devType = 0, .configPlain = 2, .dataPlain = 4, .dataProgramOnly = false},
      {.devType = 6, .configPlain = 2, .dataPlain = 4, .dataProgramOnly = true},
      {.devType = 7, .configPlain = 2, .dataPlain = 4, .dataProgramOnly = false},
      {.devType = 10, .configPlain = 4, .dataPlain = 4, .dataProgramOnly = false},
      {.devType = 11, .configPlain = 2, .dataPlain = 4, .dataProgramOnly = true},
      {.devType = 12, .configPlain = 2, .dataPlain = 2, .dataProgramOnly = false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("devType " + std::to_string(c.devType));
    const FamilyTraits& family = FamilyTraitsOf(c.devType);
    EXPECT_EQ(WaitOf(plain, family.config.afterErase), c.configPlain);
    EXPECT_EQ(WaitOf(own, family.config.afterErase), own.waitConfig);
    EXPECT_EQ(WaitOf(own, family.config.alone), own.waitConfig);
    EXPECT_EQ(WaitOf(plain, family.data.afterErase), c.dataPlain);
    EXPECT_EQ(WaitOf(own, family.data.afterErase),
              c.dataProgramOnly ? own.waitDataProgram : c.dataPlain);
    EXPECT_EQ(WaitOf(own, family.program.afterErase), WaitOf(plain, family.program.afterErase))
        << "program memory keeps its own wait";
    if (family.data.rowErase) {
      EXPECT_EQ(WaitOf(own, *family.data.rowErase), plain.waittDPROG) << "the erase keeps it";
    }
  }
}

TEST(FamilyTraitsTest, ReadmeTableDescribesEveryRow) {
  const auto table = ReadmeFamilyTable();
  const auto rows = AllFamilyTraits();
  ASSERT_EQ(table.size(), rows.size()) << "one README line per traits row";
  for (size_t i = 0; i < rows.size(); ++i) {
    const FamilyTraits& row = rows[i];
    SCOPED_TRACE(DevTypeText(row));
    const std::vector<std::string> expected = {
        DevTypeText(row),
        std::string(row.family),
        ProgramText(row.program),
        EraseText(row.erase),
        std::to_string(row.configWords),
        EditorText(row),
        row.vppFirst ? "VPP first" : "VDD first",
    };
    EXPECT_EQ(table[i], expected);
  }
}

// The head of tesvo.ini names each family beside its number: ";   5      16F87/88   ...".
bool SettingsHeadNames(const std::string& text, int32_t devType, std::string_view family) {
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (!line.starts_with(";")) continue;
    std::istringstream words(line.substr(1));
    std::string number;
    words >> number >> std::ws;
    std::string rest;
    std::getline(words, rest);
    if (number == std::to_string(devType) && rest.starts_with(family) &&
        (rest.size() == family.size() || rest[family.size()] == ' ')) {
      return true;
    }
  }
  return false;
}

TEST(FamilyTraitsTest, SettingsFileHeadNamesEveryFamily) {
  const std::string text = ReadText(kSource / "tesvo.ini");
  for (const FamilyTraits& row : AllFamilyTraits()) {
    if (!row.devType) continue;
    EXPECT_TRUE(SettingsHeadNames(text, *row.devType, row.family))
        << "devType " << *row.devType << " " << row.family;
  }
}

}  // namespace
