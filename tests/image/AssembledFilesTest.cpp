#include <gtest/gtest.h>

#include "image/HexFile.h"
#include "tests/image/SrecTools.h"
#include "tests/image/TestDevices.h"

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

TEST(AssembledFiles, GpasmOutputLoadsEveryWordIntoItsCell) {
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

TEST(AssembledFiles, SecondConfigurationWordOfThe16F88) {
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

}  // namespace
