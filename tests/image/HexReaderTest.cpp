#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "image/HexFile.h"
#include "tests/image/TestDevices.h"

namespace {

int Read(HexFile& hex, const std::string& text, MemoryImage& image) {
  std::istringstream in(text, std::ios::binary);
  return hex.ReadHex(in, image);
}

int Read(const std::string& text, MemoryImage& image) {
  HexFile hex;
  return Read(hex, text, image);
}

bool SameCells(const MemoryImage& a, const MemoryImage& b) {
  return a.program == b.program && a.data == b.data && a.userId == b.userId && a.config == b.config;
}

// A typical file for a 14-bit part: extended address, program words, user IDs, configuration
// word, EEPROM data, end record.
constexpr const char* kTypicalFile =
    ":020000040000FA\n"
    ":06000000553086000228C5\n"
    ":084000000100020003000400AE\n"
    ":02400E00F13F80\n"
    ":0A4200000000010048006900FF0003\n"
    ":00000001FF\n";

TEST(HexReader, TypicalFileLandsInEveryArea) {
  MemoryImage image = ImageFor(Pic16F84A());
  HexFile hex;
  ASSERT_EQ(Read(hex, kTypicalFile, image), HexResult::kOk);
  EXPECT_EQ(image.program[0], 0x3055);
  EXPECT_EQ(image.program[1], 0x0086);
  EXPECT_EQ(image.program[2], 0x2802);
  EXPECT_EQ(image.program[3], MemoryImage::kBlankProgram);
  EXPECT_EQ(image.userId, (std::array<uint16_t, 4>{1, 2, 3, 4}));
  EXPECT_EQ(image.config[0], 0x3FF1);
  EXPECT_EQ(image.config[1], MemoryImage::kBlankConfig);
  const uint16_t data[] = {0x00, 0x01, 'H', 'i', 0xFF, 0xFF};
  for (size_t k = 0; k < std::size(data); ++k) EXPECT_EQ(image.data[k], data[k]) << k;
  EXPECT_EQ(hex.StopLine(), 0);
  EXPECT_EQ(hex.StopReason(), "");
}

TEST(HexReader, AcceptsEveryLineEnd) {
  for (const char* end : {"\r\n", "\n", "\r"}) {
    std::string text = kTypicalFile;
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
      text.replace(at, 1, end);
      at += std::char_traits<char>::length(end) - 1;
    }
    MemoryImage image = ImageFor(Pic16F84A());
    EXPECT_EQ(Read(text, image), HexResult::kOk) << "line end of " << strlen(end) << " chars";
    EXPECT_EQ(image.config[0], 0x3FF1);
  }
}

struct FaultCase {
  const char* what;
  const char* text;
  int result;
  int line;
  int column;
  const char* reason;  // a part of the reason
};

TEST(HexReader, FaultsEndTheReadWithTheirCodeLineAndReason) {
  const FaultCase cases[] = {
      {"blank line between records", ":0200000055AAFF\n\n:00000001FF\n", -3, 2, 1, "line feed"},
      {"leading blank", " :00000001FF\n", -3, 1, 1, "' '"},
      {"trailing blank after a data record", ":0200000055AAFF \n:00000001FF\n", -3, 2, 1,
       "line feed"},
      {"lower-case digit", ":0200000055aaFF\n:00000001FF\n", -2, 1, 12, "'a'"},
      {"lower-case digit in the count", ":0a000000\n", -2, 1, 3, "'a'"},
      {"no end record", ":0200000055AAFF\n", -3, 2, 0, "without an end record"},
      {"empty file", "", -3, 1, 0, "without an end record"},
      {"file ends inside the data", ":04000000FF3F", -1, 1, 0, "ends inside the record"},
      {"file ends after the mark", ":", -1, 1, 0, "ends inside the record"},
      {"file ends before the checksum", ":0200000055AA", -1, 1, 0, "ends inside the record"},
      {"wrong checksum", ":0200000055AAFE\n:00000001FF\n", -4, 1, 14, "checksum"},
      {"wrong checksum in the middle", ":0200000055AAFF\n:02000200AA55FC\n:00000001FF\n", -4, 2, 14,
       "checksum"},
      // With an odd count the last data byte is taken as the checksum.
      {"odd count", ":0300000055AA01FE\n:00000001FF\n", -4, 1, 14, "checksum"},
      {"end record with a wrong checksum", ":00000001FE\n", -4, 1, 10, "checksum"},
      {"no record mark", "00000001FF\n", -3, 1, 1, "'0'"},
      {"binary byte", "\x01", -3, 1, 1, "0x01"},
  };
  for (const auto& c : cases) {
    MemoryImage image = ImageFor(Pic16F84A());
    HexFile hex;
    EXPECT_EQ(Read(hex, c.text, image), c.result) << c.what;
    EXPECT_EQ(hex.StopLine(), c.line) << c.what;
    EXPECT_EQ(hex.StopColumn(), c.column) << c.what;
    EXPECT_NE(hex.StopReason().find(c.reason), std::string::npos)
        << c.what << ": " << hex.StopReason();
  }
}

TEST(HexReader, FailedReadChangesNoCell) {
  // Each file stores words (configuration word included) before its fault.
  const char* failing[] = {
      ":02400E00003F71\n:0200000055AAFE\n:00000001FF\n",  // bad checksum
      ":02400E00003F71\n:0200000055AAFF\n",               // no end record
      ":02400E00003F71\n:0200000055aaFF\n",               // lower-case digit
      ":02400E00003F71\n:0400000055AA",                   // file ends in a record
      ":0200000055AAFE\n",                                // its own words, then a bad checksum
  };
  for (const char* text : failing) {
    MemoryImage image = ImageFor(Pic16F84A());
    image.program[0] = 0x1234;
    const MemoryImage before = image;
    EXPECT_LT(Read(text, image), 0) << text;
    EXPECT_TRUE(SameCells(image, before)) << text;
  }
}

TEST(HexReader, WordsOutsideTheDeviceAreDroppedAndReported) {
  struct Case {
    const char* what;
    DeviceInfo device;
    const char* text;
    int line;
  };
  const Case cases[] = {
      {"program word beyond progSize", Pic16F84A(),
       ":020000001133BA\n:0207FE002233A4\n:0208000044337F\n:00000001FF\n", 3},
      {"second configuration word on a part with one", Pic16F84A(),
       ":02400E00F13F80\n:02401000AB3FC4\n:00000001FF\n", 2},
      {"data byte beyond dataSize", Pic16F84A(), ":024280005500E7\n:00000001FF\n", 1},
  };
  for (const auto& c : cases) {
    MemoryImage image = ImageFor(c.device);
    HexFile hex;
    EXPECT_EQ(Read(hex, c.text, image), HexResult::kOutsideDevice) << c.what;
    EXPECT_EQ(hex.StopLine(), c.line) << c.what;
    EXPECT_NE(hex.StopReason().find("outside"), std::string::npos) << c.what;
  }
  MemoryImage image = ImageFor(Pic16F84A());
  ASSERT_EQ(Read(cases[0].text, image), HexResult::kOutsideDevice);
  EXPECT_EQ(image.program[0], 0x3311);
  EXPECT_EQ(image.program[1023], 0x3322);
  EXPECT_EQ(image.program[1024], MemoryImage::kBlankProgram);
}

TEST(HexReader, FileOfALargerPartLoadsTheWordsThatFit) {
  std::string text;
  for (int line = 0; line < 256; ++line) {  // 2048 words of 0x0000
    char record[64];
    const int address = line * 16;
    const int sum = 0x10 + (address >> 8) + (address & 0xFF);
    std::snprintf(record, sizeof record, ":10%04X0000000000000000000000000000000000%02X\n", address,
                  (0x100 - (sum & 0xFF)) & 0xFF);
    text += record;
  }
  text += ":00000001FF\n";
  MemoryImage image = ImageFor(Pic16F84A());
  ASSERT_EQ(Read(text, image), HexResult::kOutsideDevice);
  for (int w = 0; w < 1024; ++w) ASSERT_EQ(image.program[w], 0) << w;
  for (int w = 1024; w < 2048; ++w) ASSERT_EQ(image.program[w], MemoryImage::kBlankProgram) << w;
}

TEST(HexReader, SecondConfigurationWordOnlyForDevType5) {
  const char* text = ":04400E00F13FAB3F94\n:00000001FF\n";
  MemoryImage two = ImageFor(Pic16F88());
  EXPECT_EQ(Read(text, two), HexResult::kOk);
  EXPECT_EQ(two.config[0], 0x3FF1);
  EXPECT_EQ(two.config[1], 0x3FAB);
}

TEST(HexReader, FirstAreaHoldingTheAddressWins) {
  // Device rows whose areas overlap show the order: program, user ID, configuration word 1,
  // configuration word 2, data.
  enum Area { kProgram, kUserId, kConfig1, kConfig2, kData };
  struct Case {
    const char* what;
    int userIdBase, configBase, dataBase;
    Area area;
  };
  const Case cases[] = {
      {"program before user ID", 0x0002, 0x2007, 0x2100, kProgram},
      {"user ID before configuration", 0x2007, 0x2008, 0x2100, kUserId},
      {"configuration before data", 0x2000, 0x2008, 0x2008, kConfig1},
      {"second configuration word before data", 0x2000, 0x2007, 0x2008, kConfig2},
      {"data", 0x2000, 0x2010, 0x2008, kData},
  };
  for (const auto& c : cases) {
    DeviceInfo device = Pic16F88();
    device.userIdBase = c.userIdBase;
    device.configBase = c.configBase;
    device.dataBase = c.dataBase;
    const MemoryImage blank = ImageFor(device);
    MemoryImage image = blank;
    // One word, 0x2A5A: at word 2 for the program case, else at word 0x2008.
    const char* text =
        c.area == kProgram ? ":020004005A2A76\n:00000001FF\n" : ":024010005A2A2A\n:00000001FF\n";
    ASSERT_EQ(Read(text, image), HexResult::kOk) << c.what;
    const bool changed[] = {image.program != blank.program, image.userId != blank.userId,
                            image.config[0] != blank.config[0], image.config[1] != blank.config[1],
                            image.data != blank.data};
    for (int area = kProgram; area <= kData; ++area)
      EXPECT_EQ(changed[area], area == c.area) << c.what << ", area " << area;
  }
  DeviceInfo device = Pic16F88();
  device.dataBase = 0x2008;
  device.configBase = 0x2010;
  MemoryImage image = ImageFor(device);
  ASSERT_EQ(Read(":024010005A2A2A\n:00000001FF\n", image), HexResult::kOk);
  EXPECT_EQ(image.data[0], 0x5A) << "a data cell takes the low byte";
}

TEST(HexReader, StoresWholeWordsAndMergesFiles) {
  MemoryImage image = ImageFor(Pic16F84A());
  ASSERT_EQ(Read(":04000000FFFF3412B8\n:02400E00FFFFB2\n:00000001FF\n", image), HexResult::kOk);
  EXPECT_EQ(image.program[0], 0xFFFF) << "not limited to 14 bits";
  EXPECT_EQ(image.config[0], 0xFFFF);
  // A second file names only word 1 and a user ID: the first file's other cells stay.
  ASSERT_EQ(Read(":020002002200DA\n:024000000500B9\n:00000001FF\n", image), HexResult::kOk);
  EXPECT_EQ(image.program[0], 0xFFFF);
  EXPECT_EQ(image.program[1], 0x0022);
  EXPECT_EQ(image.config[0], 0xFFFF);
  EXPECT_EQ(image.userId[0], 0x0005);
}

TEST(HexReader, ExtendedAddressRecordsAreIgnored) {
  MemoryImage image = ImageFor(Pic16F84A());
  image.program[0] = 0x0123;
  ASSERT_EQ(Read(":020000040001F9\n:020002003412B6\n:00000001FF\n", image), HexResult::kOk);
  EXPECT_EQ(image.program[0], 0x0123) << "the words of a type-4 record are not stored";
  EXPECT_EQ(image.program[1], 0x1234) << "the next record lands at its 16-bit address";
}

TEST(HexReader, LaterRecordsOverwriteAndNothingAfterTheEndIsRead) {
  MemoryImage image = ImageFor(Pic16F84A());
  const char* text = ":020002001111DA\n:020002002222B8\n:00000001FF\ngarbage:zz";
  std::istringstream in(text, std::ios::binary);
  HexFile hex;
  ASSERT_EQ(hex.ReadHex(in, image), HexResult::kOk);
  EXPECT_EQ(image.program[1], 0x2222);
  std::string rest;
  std::getline(in, rest);
  EXPECT_EQ(rest, "garbage:zz");
}

TEST(HexReader, ReadHexByteSumsAndKeepsItsFaultSticky) {
  HexFile hex;
  std::istringstream in("3Fq7AB", std::ios::binary);
  const int32_t start = hex.Sum();
  EXPECT_EQ(hex.ReadHexByte(in), 0x3F);
  EXPECT_EQ(hex.Sum(), start + 0x3F);
  EXPECT_EQ(hex.ReadHexByte(in), 0x00);  // 'q' is no digit
  EXPECT_EQ(hex.Error(), HexResult::kNotHexDigit);
  EXPECT_EQ(hex.ReadHexByte(in), 0);
  EXPECT_EQ(hex.Sum(), start + 0x3F);
  EXPECT_EQ(in.tellg(), 3) << "after the fault no character is taken";
}

}  // namespace
