// Walks every device row of the tesvo.ini that ships with the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/DeviceDatabase.h"
#include "app/ProgramSettings.h"
#include "file/FileRead.h"

namespace {

const std::filesystem::path kShipped = std::filesystem::path(TESVO_SOURCE_DIR) / "tesvo.ini";

// The family each part needs for its programming algorithm.
const std::map<std::string, int> kFamilies = {
    {"PIC16F84", 1},   {"PIC16F84A", 1},  {"PIC16F627", 2},  {"PIC16F628", 2},  {"PIC16F627A", 3},
    {"PIC16F628A", 3}, {"PIC16F648A", 3}, {"PIC16F870", 4},  {"PIC16F871", 4},  {"PIC16F872", 4},
    {"PIC16F873", 4},  {"PIC16F874", 4},  {"PIC16F876", 4},  {"PIC16F877", 4},  {"PIC16F873A", 6},
    {"PIC16F874A", 6}, {"PIC16F876A", 6}, {"PIC16F877A", 6}, {"PIC16F87", 5},   {"PIC16F88", 5},
    {"PIC12F629", 7},  {"PIC12F675", 7},  {"PIC16F630", 7},  {"PIC16F676", 7},  {"PIC12F683", 8},
    {"PIC16F684", 8},  {"PIC16F688", 8},  {"PIC16F631", 8},  {"PIC16F677", 8},  {"PIC16F685", 8},
    {"PIC16F687", 8},  {"PIC16F689", 8},  {"PIC16F690", 8},  {"PIC12F635", 9},  {"PIC16F636", 9},
    {"PIC16F639", 9},  {"PIC16F882", 10}, {"PIC16F883", 10}, {"PIC16F884", 10}, {"PIC16F886", 10},
    {"PIC16F887", 10}, {"PIC16F818", 11}, {"PIC16F819", 11}, {"PIC16F716", 12}, {"PIC16F72", 13},
    {"PIC16F73", 13},  {"PIC16F74", 13},  {"PIC16F76", 13},  {"PIC16F77", 13},  {"PIC16F737", 14},
    {"PIC16F747", 14}, {"PIC16F767", 14}, {"PIC16F777", 14},
};

bool FamilyFits(const std::string& name, int devType) {
  // The 16F84A has Begin Programming Only as well, so either 16F84 style fits it; the 16F84
  // has only Begin Erase/Programming.
  if (name == "PIC16F84A") return devType == 0 || devType == 1;
  const auto found = kFamilies.find(name);
  return found != kFamilies.end() && found->second == devType;
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// The comment lines just above each section line, by lower-case section name.
std::map<std::string, std::vector<std::string>> CommentsAboveSections(const std::string& text) {
  std::map<std::string, std::vector<std::string>> comments;
  std::vector<std::string> pending;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.starts_with(";")) {
      pending.push_back(line);
    } else if (line.starts_with("[")) {
      comments[Lower(line.substr(1, line.find(']') - 1))] = pending;
      pending.clear();
    } else if (!line.empty() && line != "\r") {
      pending.clear();
    }
  }
  return comments;
}

TEST(ShippedIniTest, SettingSectionStartsOnTheSimulatedChipOfTheSelectedRow) {
  const IniFile ini(kShipped);
  for (const char* key : {"port", "clkCycleTime", "cleanningNum", "selectDevice"}) {
    EXPECT_NE(ini.GetString(kSettingSection, key, "<missing>"), "<missing>") << key;
  }
  const ProgramSettings settings = ReadProgramSettings(ini);
  const ProgramSettings defaults;
  EXPECT_EQ(settings.port, defaults.port);
  EXPECT_EQ(settings.clkCycleTime, defaults.clkCycleTime);
  EXPECT_EQ(settings.cleanningNum, defaults.cleanningNum);

  // A first start shows the device whose simulated chip sits in the socket.
  const DeviceList rows = ReadDeviceRows(ini);
  ASSERT_GE(settings.selectDevice, 0);
  ASSERT_LT(static_cast<size_t>(settings.selectDevice), rows.size());
  EXPECT_EQ(ini.GetString(kSettingSection, "portBackend", ""), "simulator");
  EXPECT_EQ("PIC" + ini.GetString("simulator", "part", ""),
            rows[static_cast<size_t>(settings.selectDevice)].devName);
  EXPECT_EQ(ini.GetString("simulator", "port", ""), settings.port);
}

TEST(ShippedIniTest, EveryRowIsCompleteAndWithinTheImage) {
  const IniFile ini(kShipped);
  const DeviceList rows = ReadDeviceRows(ini);
  ASSERT_EQ(rows.size(), 53u);
  // Sections beyond the last row would be silently ignored: a gap in the numbering.
  EXPECT_EQ(ini.GetString(DeviceSectionName(54), "devName", ""), "");

  std::set<std::string> names;
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::string section = DeviceSectionName(static_cast<int32_t>(i));
    const DeviceInfo& row = rows[i];
    SCOPED_TRACE(section + " " + row.devName);
    for (const DeviceIntegerKey& entry : kDeviceIntegerKeys) {
      const std::string raw = ini.GetString(section, entry.key, "");
      EXPECT_FALSE(raw.empty()) << "missing " << entry.key;
      EXPECT_TRUE(
          std::all_of(raw.begin(), raw.end(), [](unsigned char c) { return std::isdigit(c); }))
          << entry.key << "=" << raw << " is not plain decimal";
    }
    EXPECT_TRUE(row.devName.starts_with("PIC16F") || row.devName.starts_with("PIC12F"))
        << row.devName;
    EXPECT_TRUE(names.insert(row.devName).second) << "listed twice";
    // Raw values: the limits applied while loading must not hide an oversized row.
    EXPECT_GT(ini.GetInt(section, "progSize", 0), 0);
    EXPECT_LE(ini.GetInt(section, "progSize", 0), MemoryImage::kProgramCapacity);
    EXPECT_GE(ini.GetInt(section, "dataSize", -1), 0);
    EXPECT_LE(ini.GetInt(section, "dataSize", 0), MemoryImage::kDataCapacity);
    EXPECT_EQ(row.progSize % 8, 0);
    EXPECT_EQ(row.userIdBase, 0x2000);
    EXPECT_EQ(row.configBase, 0x2007);
    EXPECT_EQ(row.dataBase, 0x2100);
    EXPECT_GE(row.devType, 0);
    EXPECT_LE(row.devType, 14);
    EXPECT_TRUE(FamilyFits(row.devName, row.devType)) << "devType " << row.devType;
    for (const char* key : {"waitTERA", "waitTPROG", "waittDPROG"}) {
      EXPECT_NE(ini.GetString(section, key, ""), "") << "missing " << key;
    }
    EXPECT_GT(row.waitTERA, 0);
    EXPECT_GT(row.waitTPROG, 0);
    // A part without data EEPROM has no data cycle to time.
    if (row.dataSize > 0) {
      EXPECT_GT(row.waittDPROG, 0);
    } else {
      EXPECT_EQ(row.waittDPROG, 0);
    }
    EXPECT_GE(row.devid, 0);
    EXPECT_LT(row.devid, 1 << 9) << "a 14-bit ID word shifted right by five";
  }
  EXPECT_EQ(names.size(), kFamilies.size());
  EXPECT_FALSE(FindDeviceRowProblem(ini).has_value()) << "every wait reads as one";
}

TEST(ShippedIniTest, NoTwoRowsShareADeviceIdWithoutAReason) {
  const IniFile ini(kShipped);
  const DeviceList rows = ReadDeviceRows(ini);
  const auto comments = CommentsAboveSections(*ReadFileBytes(kShipped).bytes);
  std::map<int32_t, std::string> firstWithId;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].devid == 0) continue;
    const auto [earlier, isNew] = firstWithId.emplace(rows[i].devid, rows[i].devName);
    if (isNew) continue;
    const std::string reason = "; same devid as " + earlier->second + ":";
    const auto found = comments.find(DeviceSectionName(static_cast<int32_t>(i)));
    const bool explained =
        found != comments.end() &&
        std::any_of(found->second.begin(), found->second.end(),
                    [&](const std::string& line) { return line.starts_with(reason); });
    EXPECT_TRUE(explained) << rows[i].devName << " shares devid " << rows[i].devid << " with "
                           << earlier->second;
  }
}

}  // namespace
