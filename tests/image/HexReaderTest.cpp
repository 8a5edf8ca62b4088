#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>

#include "image/HexFile.h"
#include "image/HexFileTexts.h"
#include "tests/support/TestDevices.h"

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

TEST(HexReaderTest, TypicalFileLandsInEveryArea) {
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

TEST(HexReaderTest, AcceptsEveryLineEnd) {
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

TEST(HexReaderTest, FaultsEndTheReadWithTheirCodeLineAndReason) {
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
      {"wrong checksum after an odd count", ":0300000055AA01FE\n:00000001FF\n", -4, 1, 16,
       "checksum"},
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

TEST(HexReaderTest, FailedReadChangesNoCell) {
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

TEST(HexReaderTest, WordsOutsideTheDeviceAreDroppedAndReported) {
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

TEST(HexReaderTest, FileOfALargerPartLoadsTheWordsThatFit) {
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

TEST(HexReaderTest, SecondConfigurationWordOnlyForDevType5) {
  const char* text = ":04400E00F13FAB3F94\n:00000001FF\n";
  MemoryImage two = ImageFor(Pic16F88());
  EXPECT_EQ(Read(text, two), HexResult::kOk);
  EXPECT_EQ(two.config[0], 0x3FF1);
  EXPECT_EQ(two.config[1], 0x3FAB);
}

TEST(HexReaderTest, FirstAreaHoldingTheAddressWins) {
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

TEST(HexReaderTest, LimitsWordsTo14BitsAndMergesFiles) {
  MemoryImage image = ImageFor(Pic16F84A());
  HexFile hex;
  ASSERT_EQ(Read(hex, ":04000000FFFF3412B8\n:02400E00FFFFB2\n:00000001FF\n", image),
            HexResult::kOk);
  EXPECT_EQ(image.program[0], 0x3FFF);
  EXPECT_EQ(image.program[1], 0x1234);
  EXPECT_EQ(image.config[0], 0x3FFF);
  EXPECT_EQ(hex.WideWords(), 2);
  // A second file names only word 1 and a user ID: the first file's other cells stay.
  ASSERT_EQ(Read(hex, ":020002002200DA\n:024000000500B9\n:00000001FF\n", image), HexResult::kOk);
  EXPECT_EQ(hex.WideWords(), 0) << "counted afresh by every read";
  EXPECT_EQ(image.program[0], 0x3FFF);
  EXPECT_EQ(image.program[1], 0x0022);
  EXPECT_EQ(image.config[0], 0x3FFF);
  EXPECT_EQ(image.userId[0], 0x0005);
}

TEST(HexReaderTest, OnlyTheFilesOwnWordsAreLimitedAndCounted) {
  MemoryImage image = ImageFor(Pic16F88());
  image.program[5] = 0xC123;  // not named by the file
  HexFile hex;
  // Word 0 from two one-byte records, user ID 3 and configuration word 2: three words above 14
  // bits. A data word 0xFFFF is a byte and a high half that is not used.
  const char* text =
      ":010000003CC3\n:01000100FFFF\n:02400600008038\n:0240100034B2C8\n:02420000FFFFBE\n"
      ":00000001FF\n";
  ASSERT_EQ(Read(hex, text, image), HexResult::kOk);
  EXPECT_EQ(image.program[0], 0x3F3C);
  EXPECT_EQ(image.userId[3], 0x0000);
  EXPECT_EQ(image.config[1], 0x3234);
  EXPECT_EQ(image.data[0], 0xFF);
  EXPECT_EQ(image.program[5], 0xC123);
  EXPECT_EQ(hex.WideWords(), 3);

  const MemoryImage before = image;
  EXPECT_EQ(Read(hex, ":02000000FFFF00\n:0200000055AAFE\n:00000001FF\n", image),
            HexResult::kBadChecksum);
  EXPECT_EQ(hex.WideWords(), 0) << "a failed read loads and counts nothing";
  EXPECT_TRUE(SameCells(image, before));
}

TEST(HexReaderTest, BytesLandInTheHalfTheirByteAddressNames) {
  struct Case {
    const char* what;
    const char* text;
    int program0, program1, program2;  // -1: blank
    std::array<int, 4> data;           // data bytes 0x08 to 0x0B; -1: blank
  };
  constexpr int B = -1;
  const Case cases[] = {
      {"low byte alone keeps the high byte",
       ":0100000055AA\n:00000001FF\n",
       0x3F55,
       B,
       B,
       {B, B, B, B}},
      {"high byte alone keeps the low byte",
       ":0100010012EC\n:00000001FF\n",
       0x12FF,
       B,
       B,
       {B, B, B, B}},
      {"a pair from an odd address spans two words",
       ":020001003412B7\n:00000001FF\n",
       0x34FF,
       0x3F12,
       B,
       {B, B, B, B}},
      {"an odd count ends on a low byte",
       ":0300000011223397\n:00000001FF\n",
       0x2211,
       0x3F33,
       B,
       {B, B, B, B}},
      {"halves from two records",
       ":0100030021DB\n:0100020043BA\n:00000001FF\n",
       B,
       0x2143,
       B,
       {B, B, B, B}},
      // gpasm's db in the EEPROM area: five bytes from 0x4210, every second one a high half.
      {"odd-length data record",
       ":05421000556611223388\n:00000001FF\n",
       B,
       B,
       B,
       {0x55, 0x11, 0x33, B}},
      {"data byte at an odd address is not used",
       ":01421100C3E9\n:00000001FF\n",
       B,
       B,
       B,
       {B, B, B, B}},
  };
  for (const auto& c : cases) {
    MemoryImage image = ImageFor(Pic16F877A());
    HexFile hex;
    ASSERT_EQ(Read(hex, c.text, image), HexResult::kOk) << c.what << ": " << hex.StopReason();
    const int program[] = {c.program0, c.program1, c.program2};
    for (size_t w = 0; w < std::size(program); ++w)
      EXPECT_EQ(image.program[w], program[w] < 0 ? MemoryImage::kBlankProgram : program[w])
          << c.what << ", word " << w;
    for (size_t k = 0; k < c.data.size(); ++k)
      EXPECT_EQ(image.data[8 + k], c.data[k] < 0 ? MemoryImage::kBlankData : c.data[k])
          << c.what << ", data byte " << 8 + k;
    EXPECT_EQ(hex.WideWords(), 0) << c.what;
  }
}

TEST(HexReaderTest, GpasmsOneByteRecordsOfTheLastEepromByte) {
  // gpasm 1.4 writes "org 0x217F" / "de 0xC3" for a part with 128 EEPROM bytes as two one-byte
  // records: the C3 lies on the unused high half of data word 0x3F, the 00 is data byte 0x40.
  DeviceInfo device = Pic16F877A();
  device.dataSize = 128;
  MemoryImage image = ImageFor(device);
  image.data[0x3F] = 0x12;
  HexFile hex;
  ASSERT_EQ(Read(hex, ":01427F00C37B\n:01428000003D\n:00000001FF\n", image), HexResult::kOk)
      << hex.StopReason();
  EXPECT_EQ(image.data[0x3F], 0x12);
  EXPECT_EQ(image.data[0x40], 0x00);
  EXPECT_EQ(hex.DroppedDataBytes(), 1) << "the C3 is not loaded, and the user is told";
  EXPECT_EQ(hex_texts::LoadNotes(hex),
            std::vector<std::string>{hex_texts::DroppedDataBytesText(1)});
}

TEST(HexReaderTest, OnlyHighDataBytesWithAValueAreCountedAsDropped) {
  struct Case {
    const char* what;
    const char* text;
    int dropped;
  };
  const Case cases[] = {
      {"byte-and-00 pairs", ":044200004100420037\n:00000001FF\n", 0},
      {"a fill of FF", ":04420000FFFFFFFFBE\n:00000001FF\n", 0},
      {"values on both high halves", ":044200004112421312\n:00000001FF\n", 2},
      {"a failed read counts nothing", ":044200004112421313\n:00000001FF\n", 0},
  };
  for (const Case& c : cases) {
    MemoryImage image = ImageFor(Pic16F877A());
    HexFile hex;
    Read(hex, c.text, image);
    EXPECT_EQ(hex.DroppedDataBytes(), c.dropped) << c.what;
  }
}

TEST(HexReaderTest, RecordsThatAreNotIntelHexAreNamedWithTheirLine) {
  struct Case {
    const char* what;
    const char* text;
    int result;
    int line;
    const char* reason;  // a part of the reason
  };
  const Case cases[] = {
      // gpasm -a inhx16: a count of words, word addresses, high byte first.
      {"INHX16 record", ":020000000000FE\n:0300000030552800000050\n:00000001FF\n", -6, 2, "INHX16"},
      {"INHX16 record ending the file", ":0300000030552800000050", -6, 1, "INHX16"},
      {"count larger than the line", ":020000000000FE\n:10000000AABB99\n:00000001FF\n", -6, 2,
       "the count 0x10 does not fit the line: 16 data bytes and the checksum take 34 digits "
       "after the type, the line holds 6"},
      {"count smaller than the line", ":0100000055AAFF\r\n:00000001FF\r\n", -6, 1,
       "the count 0x01 does not fit the line"},
      {"count larger, CR line ends", ":04000000AABB99\r:00000001FF\r", -6, 1,
       "the count 0x04 does not fit"},
      // Too long by a byte that happens to match the sum: the line runs on past the line end.
      {"count smaller, checksum by chance", ":0100000055AB00\n:00000001FF\n", -6, 1,
       "the count 0x01 does not fit the line"},
      {"an odd number of digits", ":0200000055AAFF0\n:00000001FF\n", -6, 1, "the line holds 7"},
      // Faults of their own stay what they are.
      {"right length, wrong sum", ":0200000055AAFE\n:00000001FF\n", -4, 1, "checksum"},
      {"a line end inside the header", ":0200\n:00000001FF\n", -2, 1, "line feed"},
      {"the file ends inside the data", ":04000000FF3F", -1, 1, "ends inside the record"},
      {"a blank inside the data", ":04000000FF 3F\n:00000001FF\n", -2, 1, "' '"},
      {"a digit after the line end's place", ":0200000055AAFF0X\n:00000001FF\n", -3, 2, "'X'"},
  };
  for (const auto& c : cases) {
    MemoryImage image = ImageFor(Pic16F84A());
    const MemoryImage before = image;
    HexFile hex;
    EXPECT_EQ(Read(hex, c.text, image), c.result) << c.what << ": " << hex.StopReason();
    EXPECT_EQ(hex.StopLine(), c.line) << c.what;
    EXPECT_NE(hex.StopReason().find(c.reason), std::string::npos)
        << c.what << ": " << hex.StopReason();
    EXPECT_TRUE(SameCells(image, before)) << c.what;
  }
}

TEST(HexReaderTest, ExtendedAddressRecordsAreIgnored) {
  MemoryImage image = ImageFor(Pic16F84A());
  image.program[0] = 0x0123;
  ASSERT_EQ(Read(":020000040001F9\n:020002003412B6\n:00000001FF\n", image), HexResult::kOk);
  EXPECT_EQ(image.program[0], 0x0123) << "the words of a type-4 record are not stored";
  EXPECT_EQ(image.program[1], 0x1234) << "the next record lands at its 16-bit address";
}

TEST(HexReaderTest, LaterRecordsOverwriteAndNothingAfterTheEndIsRead) {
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

TEST(HexReaderTest, ReadHexByteSumsAndKeepsItsFaultSticky) {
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
