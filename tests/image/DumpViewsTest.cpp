#include "image/DumpViews.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TestDevices.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  lines.push_back(text.substr(start));
  return lines;
}

TEST(DumpViewsTest, BlankImageShowsTheBlankValues) {
  const MemoryImage image = ImageFor(MakeDevice("blank", 1024, 64, 0));
  const auto program = Lines(BuildProgramView(image));
  ASSERT_EQ(program.size(), 128u);
  EXPECT_EQ(program[0], "0000H : 3FFF 3FFF 3FFF 3FFF 3FFF 3FFF 3FFF 3FFF  ?.?.?.?.?.?.?.?.");
  EXPECT_EQ(program[21], "00a8H : 3FFF 3FFF 3FFF 3FFF 3FFF 3FFF 3FFF 3FFF  ?.?.?.?.?.?.?.?.");
  EXPECT_EQ(program[127], "03f8H : 3FFF 3FFF 3FFF 3FFF 3FFF 3FFF 3FFF 3FFF  ?.?.?.?.?.?.?.?.");
  for (const auto& line : program) EXPECT_EQ(line.size(), 65u);

  const auto data = Lines(BuildDataView(image));
  ASSERT_EQ(data.size(), 8u);
  EXPECT_EQ(data[0], "0000H : FF FF FF FF FF FF FF FF  ........");
  EXPECT_EQ(data[7], "0038H : FF FF FF FF FF FF FF FF  ........");

  EXPECT_EQ(BuildUserIdView(image), "2000H : 007F 007F 007F 007F  ........");
  EXPECT_EQ(BuildConfigDisplay(image), "3FFFH");
}

TEST(DumpViewsTest, CharacterColumnShowsPrintableBytes) {
  MemoryImage image = ImageFor(MakeDevice("chars", 8, 8, 0));
  const uint16_t words[8] = {0x4142, 0x3F7F, 0x2020, 0x7E1F, 0x0000, 0xFFFF, 0x8021, 0x3031};
  std::copy(std::begin(words), std::end(words), image.program.begin());
  const uint16_t bytes[8] = {'T', 'e', 's', 0x7F, 0x20, 0x1F, 0x7E, 0x80};
  std::copy(std::begin(bytes), std::end(bytes), image.data.begin());
  image.userId = {0x4142, 0x3F7F, 0x0030, 0x3100};
  EXPECT_EQ(BuildProgramView(image),
            "0000H : 4142 3F7F 2020 7E1F 0000 FFFF 8021 3031  AB?.  ~......!01");
  EXPECT_EQ(BuildDataView(image), "0000H : 54 65 73 7F 20 1F 7E 80  Tes. .~.");
  EXPECT_EQ(BuildUserIdView(image), "2000H : 4142 3F7F 0030 3100  AB?..01.");
}

TEST(DumpViewsTest, ShortLastLineEndsAfterItsCells) {
  MemoryImage image = ImageFor(MakeDevice("1020", 1020, 12, 0));
  const std::string program = BuildProgramView(image);
  const auto lines = Lines(program);
  ASSERT_EQ(lines.size(), 128u);
  EXPECT_EQ(lines.back(), "03f8H : 3FFF 3FFF 3FFF 3FFF");
  EXPECT_EQ(program.size(), 127u * 67 + lines.back().size()) << "no line break after the last";
  EXPECT_EQ(Lines(BuildDataView(image)).back(), "0008H : FF FF FF FF");
}

TEST(DumpViewsTest, SizesFollowTheCurrentDevice) {
  MemoryImage image = ImageFor(MakeDevice("empty", 0, 0, 0));
  EXPECT_EQ(BuildProgramView(image), "");
  EXPECT_EQ(BuildDataView(image), "");

  image = ImageFor(Pic16F877A());
  const auto program = Lines(BuildProgramView(image));
  ASSERT_EQ(program.size(), 1024u);
  EXPECT_EQ(program.back().substr(0, 7), "1ff8H :");
  EXPECT_EQ(Lines(BuildDataView(image)).back().substr(0, 7), "00f8H :");

  DeviceInfo odd = Pic16F84A();
  odd.userIdBase = 0x12345;
  EXPECT_EQ(BuildUserIdView(ImageFor(odd)).substr(0, 9), "12345H : ")
      << "at least four address digits";
}

TEST(DumpViewsTest, ConfigurationDisplayShowsOneOrTwoWords) {
  MemoryImage image = ImageFor(Pic16F88());
  image.config = {0x3F10, 0x3FFF};
  EXPECT_EQ(BuildConfigDisplay(image), "3F10 3FFFH");
  image = ImageFor(Pic16F84A());
  image.config = {0xABCD, 0x1234};
  EXPECT_EQ(BuildConfigDisplay(image), "ABCDH");
}

TEST(DumpViewsTest, HeadingsMatchTheColumns) {
  // Each "+nn" ends above the last digit of its cell; "ASCII" starts above the characters.
  MemoryImage image = ImageFor(Pic16F84A());
  image.program[0] = 0x1234;
  image.program[7] = 0x5678;
  image.data[0] = 0x12;
  image.data[7] = 0x56;
  image.userId[0] = 0x1234;
  image.userId[3] = 0x5678;
  const std::string program = BuildProgramView(image);
  EXPECT_EQ(kProgramViewHeading.find("+00") + 3, program.find("1234") + 4);
  EXPECT_EQ(kProgramViewHeading.find("+07") + 3, program.find("5678") + 4);
  EXPECT_EQ(kProgramViewHeading.find("ASCII"), program.find("  .4") + 2);
  const std::string data = BuildDataView(image);
  EXPECT_EQ(kDataViewHeading.find("+0") + 2, data.find("12") + 2);
  EXPECT_EQ(kDataViewHeading.find("+7") + 2, data.find("56") + 2);
  EXPECT_EQ(kDataViewHeading.find("ASCII"), data.find("  .") + 2);
  const std::string userId = BuildUserIdView(image);
  EXPECT_EQ(kUserIdViewHeading.find("+03") + 3, userId.find("5678") + 4);
  EXPECT_EQ(kUserIdViewHeading.find("ASCII"), userId.find("  .") + 2);
}

}  // namespace
