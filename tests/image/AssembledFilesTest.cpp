#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "image/HexFile.h"
#include "tests/image/SrecTools.h"
#include "tests/support/TestDevices.h"

namespace {

struct Program {
  const char* name;
  DeviceInfo device;
};

// The image that srec_cat's reading of a file gives under the address convention of the
// device rows: word w is bytes 2w (low) and 2w + 1 (high).
MemoryImage ExpectedImage(const DeviceInfo& device, const std::map<uint32_t, uint8_t>& bytes) {
  MemoryImage image = ImageFor(device);
  for (const auto& [address, low] : bytes) {
    if (address % 2 != 0) continue;
    const uint32_t w = address / 2;
    const auto word = static_cast<uint16_t>(low | bytes.at(address + 1) << 8);
    if (w < static_cast<uint32_t>(device.progSize)) {
      image.program[w] = word;
    } else if (w >= 0x2000 && w < 0x2004) {
      image.userId[w - 0x2000] = word;
    } else if (w == 0x2007 || (w == 0x2008 && device.devType == 5)) {
      image.config[w - 0x2007] = word;
    } else if (w >= 0x2100 && w < 0x2100u + device.dataSize) {
      image.data[w - 0x2100] = low;
    } else {
      ADD_FAILURE() << "srec_cat found a word outside the device at 0x" << std::hex << w;
    }
  }
  return image;
}

TEST(AssembledFilesTest, GpasmOutputLoadsEveryWordIntoItsCell) {
  const Program programs[] = {{"blink84a", Pic16F84A()},
                              {"table628a", Pic16F628A()},
                              {"spread877a", Pic16F877A()},
                              {"twoconfig88", Pic16F88()}};
  for (const auto& program : programs) {
    for (const char* format : {"inhx8m", "inhx32"}) {
      const std::string stem = std::string(TESVO_ASM_HEX_DIR) + "/" + program.name + "-" + format;
      SCOPED_TRACE(stem);
      const auto bytes = ParseSrecDump(stem + ".dump");
      ASSERT_TRUE(bytes.contains(2 * 0x2007)) << "the program sets its configuration word";
      ASSERT_TRUE(bytes.contains(2 * 0x2000)) << "the program sets its user IDs";
      ASSERT_TRUE(bytes.contains(2 * 0x2100)) << "the program sets EEPROM data";
      const MemoryImage expected = ExpectedImage(program.device, bytes);

      MemoryImage image = ImageFor(program.device);
      HexFile hex;
      ASSERT_EQ(hex.ReadHexFile(stem + ".hex", image), HexResult::kOk) << hex.StopReason();
      EXPECT_EQ(image.program, expected.program);
      EXPECT_EQ(image.data, expected.data);
      EXPECT_EQ(image.userId, expected.userId);
      EXPECT_EQ(image.config, expected.config);
    }
  }
}

TEST(AssembledFilesTest, SecondConfigurationWordOfThe16F88) {
  const std::string file = std::string(TESVO_ASM_HEX_DIR) + "/twoconfig88-inhx8m.hex";
  const auto bytes = ParseSrecDump(std::string(TESVO_ASM_HEX_DIR) + "/twoconfig88-inhx8m.dump");
  MemoryImage image = ImageFor(Pic16F88());
  HexFile hex;
  ASSERT_EQ(hex.ReadHexFile(file, image), HexResult::kOk);
  EXPECT_EQ(image.config[1], bytes.at(0x4010) | bytes.at(0x4011) << 8);
  EXPECT_NE(image.config[1], MemoryImage::kBlankConfig);

  DeviceInfo oneWord = Pic16F88();
  oneWord.devType = 4;
  MemoryImage other = ImageFor(oneWord);
  EXPECT_EQ(hex.ReadHexFile(file, other), HexResult::kOutsideDevice)
      << "a part with one configuration word drops the second";
  EXPECT_EQ(other.config[1], MemoryImage::kBlankConfig);
}

TEST(AssembledFilesTest, GpasmsOneByteAndOddLengthEepromRecordsLoadByTheirByteAddresses) {
  const std::string file = std::string(TESVO_ASM_HEX_DIR) + "/eebytes628a-inhx8m.hex";
  MemoryImage image = ImageFor(Pic16F628A());
  HexFile hex;
  ASSERT_EQ(hex.ReadHexFile(file, image), HexResult::kOk) << hex.StopReason();
  // db 0x55, 0x66, 0x11, 0x22, 0x33 at 0x4208: the bytes at odd addresses are high halves.
  const uint16_t expected[] = {0x55, 0x11, 0x33};
  for (size_t k = 0; k < std::size(expected); ++k)
    EXPECT_EQ(image.data[4 + k], expected[k]) << "data byte " << 4 + k;
  EXPECT_EQ(image.data[7], MemoryImage::kBlankData);
  // de 0xC3 at org 0x217F: C3 on the unused high half of data word 0x3F, 00 in data byte 0x40.
  EXPECT_EQ(image.data[0x3F], MemoryImage::kBlankData);
  EXPECT_EQ(image.data[0x40], 0x00);
  EXPECT_EQ(image.program[0], 0x2800);
}

TEST(AssembledFilesTest, GpasmsInhx16IsNamedAsSuch) {
  MemoryImage image = ImageFor(Pic16F84A());
  const MemoryImage before = image;
  HexFile hex;
  EXPECT_EQ(hex.ReadHexFile(std::string(TESVO_ASM_HEX_DIR) + "/blink84a-inhx16.hex", image),
            HexResult::kNotIntelHex);
  EXPECT_EQ(hex.StopLine(), 1);
  EXPECT_NE(hex.StopReason().find("INHX16"), std::string::npos) << hex.StopReason();
  EXPECT_EQ(image.program, before.program);
}

TEST(AssembledFilesTest, SrecCatsFillOf0xFFLoadsAs14BitWordsAndSavesThem) {
  const std::string stem = std::string(TESVO_ASM_HEX_DIR) + "/blink84a-";
  MemoryImage plain = ImageFor(Pic16F84A());
  HexFile hex;
  ASSERT_EQ(hex.ReadHexFile(stem + "inhx8m.hex", plain), HexResult::kOk);
  const auto assembled = ParseSrecDump(stem + "inhx8m.dump");
  const int usedWords = static_cast<int>(std::count_if(
      assembled.begin(), assembled.end(), [](const auto& byte) { return byte.first < 0x800; }));

  MemoryImage filled = ImageFor(Pic16F84A());
  ASSERT_EQ(hex.ReadHexFile(stem + "filled.hex", filled), HexResult::kOk) << hex.StopReason();
  EXPECT_EQ(hex.WideWords(), 1024 - usedWords / 2);
  EXPECT_EQ(filled.program, plain.program) << "every filled word is the blank 3FFF";
  EXPECT_EQ(filled.data, plain.data);
  EXPECT_EQ(filled.config, plain.config);
  EXPECT_EQ(filled.userId, plain.userId);

  const auto saved = FreshTestDirectory("filled") / "saved.hex";
  ASSERT_TRUE(hex.WriteHexFile(saved, filled));
  for (const auto& [address, byte] : SrecBytes(saved)) {
    if (address % 2 != 0 && address < 0x800) {
      ASSERT_LE(byte, 0x3F) << std::hex << address;
    }
  }
  std::filesystem::remove_all(saved.parent_path());
}

}  // namespace
