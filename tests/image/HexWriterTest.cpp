#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "image/HexFile.h"
#include "tests/image/SrecTools.h"
#include "tests/support/TestDevices.h"

namespace {

std::string Written(const MemoryImage& image) {
  std::ostringstream out(std::ios::binary);
  HexFile hex;
  hex.WriteHex(out, image);
  return out.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  EXPECT_EQ(start, text.size()) << "every line ends with CR LF";
  return lines;
}

MemoryImage FilledImage(const DeviceInfo& device, uint32_t seed) {
  MemoryImage image = ImageFor(device);
  std::mt19937 random(seed);
  for (auto& word : image.program) word = static_cast<uint16_t>(random());
  for (auto& byte : image.data) byte = static_cast<uint16_t>(random() & 0xFF);
  for (auto& word : image.userId) word = static_cast<uint16_t>(random());
  for (auto& word : image.config) word = static_cast<uint16_t>(random());
  return image;
}

TEST(HexWriterTest, BlankImageGivesTheFullFile) {
  const auto lines = Lines(Written(ImageFor(MakeDevice("blank", 1024, 64, 0))));
  ASSERT_EQ(lines.size(), 139u);
  EXPECT_EQ(lines[0], ":10000000FF3FFF3FFF3FFF3FFF3FFF3FFF3FFF3F00");
  EXPECT_EQ(lines[127].substr(0, 9), ":1007F000");
  EXPECT_EQ(lines[128], ":10420000FF00FF00FF00FF00FF00FF00FF00FF00B6");
  EXPECT_EQ(lines[135].substr(0, 9), ":10427000");
  EXPECT_EQ(lines[136], ":02400E00FF3F72");
  EXPECT_EQ(lines[137], ":084000007F007F007F007F00BC");
  EXPECT_EQ(lines[138], ":00000001FF");
  for (int record = 0; record < 128; ++record) {
    char address[8];
    std::snprintf(address, sizeof address, "%04X", record * 16);
    EXPECT_EQ(lines[record].substr(3, 4), address) << record;
    EXPECT_EQ(lines[record].substr(9, 32), lines[0].substr(9, 32)) << record;
  }
  for (int record = 0; record < 8; ++record) {
    char address[8];
    std::snprintf(address, sizeof address, "%04X", 0x4200 + record * 16);
    EXPECT_EQ(lines[128 + record].substr(3, 4), address) << record;
    EXPECT_EQ(lines[128 + record].substr(9, 32), lines[128].substr(9, 32)) << record;
  }
}

TEST(HexWriterTest, RecordsFollowTheDevice) {
  struct Case {
    const char* what;
    DeviceInfo device;
    size_t lines;
    const char* line;  // a line that must be there
  };
  const Case cases[] = {
      {"two configuration words", MakeDevice("five", 8, 8, 5), 5, ":04400E00FF3FFF3F32"},
      {"a last program record of four words", MakeDevice("1020", 1020, 0, 0), 131,
       ":0807F000FF3FFF3FFF3FFF3F"},
      {"no data record for dataSize 0", MakeDevice("nodata", 8, 0, 0), 4, ":02400E00FF3F72"},
      {"nothing but configuration, user ID and end", MakeDevice("none", 0, 0, 0), 3,
       ":084000007F007F007F007F00BC"},
  };
  for (const auto& c : cases) {
    const auto lines = Lines(Written(ImageFor(c.device)));
    EXPECT_EQ(lines.size(), c.lines) << c.what;
    const bool found = std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.rfind(c.line, 0) == 0;
    });
    EXPECT_TRUE(found) << c.what;
    for (const auto& line : lines)
      EXPECT_EQ(line.find_first_not_of(":0123456789ABCDEF"), std::string::npos) << line;
  }
}

TEST(HexWriterTest, WordAddressesWrapAtSixteenBits) {
  const uint16_t cells[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  std::ostringstream out;
  HexFile hex;
  hex.WriteRecords(out, cells, 0x7FFC, 9);
  const auto lines = Lines(out.str());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].substr(0, 9), ":10FFF800");
  EXPECT_EQ(lines[1], ":020008000900ED");
}

TEST(HexWriterTest, WrittenFilesReadBackUnchangedAndPassSrecInfo) {
  const auto dir = FreshTestDirectory("writer");
  uint32_t seed = 1;
  for (const DeviceInfo& device : {Pic16F84A(), Pic16F628A(), Pic16F877A(), Pic16F88()}) {
    const MemoryImage image = FilledImage(device, seed++);
    const std::string text = Written(image);

    // The file holds the cells as they are; the reader takes every word above 14 bits as its
    // 14 bits, and counts them.
    MemoryImage limited = image;
    int wide = 0;
    const auto limit = [&wide](uint16_t* cells, int count) {
      for (int i = 0; i < count; ++i) {
        if (cells[i] <= 0x3FFF) continue;
        cells[i] &= 0x3FFF;
        ++wide;
      }
    };
    limit(limited.program.data(), device.progSize);
    limit(limited.userId.data(), 4);
    limit(limited.config.data(), device.devType == 5 ? 2 : 1);

    MemoryImage back = ImageFor(device);
    std::istringstream in(text, std::ios::binary);
    HexFile hex;
    ASSERT_EQ(hex.ReadHex(in, back), HexResult::kOk) << device.devName;
    EXPECT_EQ(hex.WideWords(), wide) << device.devName;
    EXPECT_TRUE(std::equal(limited.program.begin(), limited.program.begin() + device.progSize,
                           back.program.begin()))
        << device.devName;
    EXPECT_TRUE(
        std::equal(image.data.begin(), image.data.begin() + device.dataSize, back.data.begin()))
        << device.devName;
    EXPECT_EQ(back.userId, limited.userId) << device.devName;
    EXPECT_EQ(back.config[0], limited.config[0]) << device.devName;
    if (device.devType == 5) {
      EXPECT_EQ(back.config[1], limited.config[1]);
    }
    const auto file = dir / (device.devName + ".hex");
    std::ofstream(file, std::ios::binary) << text;
    std::string report;
    EXPECT_EQ(SrecInfo(file, report), 0) << report;

    // srec_cat's reading: every byte of the file sits where the areas put its cell.
    const auto bytes = SrecBytes(file);
    const auto expectWord = [&](uint32_t wordAddress, uint16_t cell) {
      EXPECT_EQ(bytes.at(2 * wordAddress), cell & 0xFF) << std::hex << wordAddress;
      EXPECT_EQ(bytes.at(2 * wordAddress + 1), cell >> 8) << std::hex << wordAddress;
    };
    for (int w = 0; w < device.progSize; ++w) expectWord(w, image.program[w]);
    for (int k = 0; k < device.dataSize; ++k) expectWord(device.dataBase + k, image.data[k]);
    for (int j = 0; j < 4; ++j) expectWord(device.userIdBase + j, image.userId[j]);
    expectWord(device.configBase, image.config[0]);
    const int configWords = device.devType == 5 ? 2 : 1;
    if (configWords == 2) expectWord(device.configBase + 1, image.config[1]);
    EXPECT_EQ(bytes.size(), 2u * (device.progSize + device.dataSize + 4 + configWords));
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
