#include <gtest/gtest.h>

#include <random>
#include <string>

#include "image/DumpViews.h"
#include "image/ParseHex.h"
#include "tests/support/TestDevices.h"

namespace {

// The position of program word i in a view with full lines of 65 characters.
size_t ProgramCell(int i) {
  return static_cast<size_t>(i / 8) * 67 + 8 + 5 * (i % 8);
}

TEST(TakeBackTest, UnchangedViewsStoreTheSameCells) {
  for (const DeviceInfo& device :
       {Pic16F84A(), Pic16F877A(), MakeDevice("1020", 1020, 60, 0), MakeDevice("one", 1, 1, 0)}) {
    MemoryImage image = ImageFor(device);
    std::mt19937 random(device.progSize);
    for (auto& word : image.program) word = static_cast<uint16_t>(random() & 0x3FFF);
    for (auto& byte : image.data) byte = static_cast<uint16_t>(random() & 0xFF);
    for (auto& word : image.userId) word = static_cast<uint16_t>(random() & 0x3FFF);
    const MemoryImage shown = image;
    image.program.fill(0);
    image.data.fill(0);
    image.userId.fill(0);

    EXPECT_TRUE(TakeBackProgramView(BuildProgramView(shown), image).Complete());
    EXPECT_TRUE(TakeBackDataView(BuildDataView(shown), image).Complete());
    EXPECT_TRUE(TakeBackUserIdView(BuildUserIdView(shown), image).Complete());
    EXPECT_TRUE(std::equal(image.program.begin(), image.program.begin() + device.progSize,
                           shown.program.begin()))
        << device.devName;
    EXPECT_TRUE(
        std::equal(image.data.begin(), image.data.begin() + device.dataSize, shown.data.begin()))
        << device.devName;
    EXPECT_EQ(image.userId, shown.userId);
    if (device.progSize < MemoryImage::kProgramCapacity) {
      EXPECT_EQ(image.program[device.progSize], 0) << "cells beyond the device are not touched";
    }
  }
}

TEST(TakeBackTest, FirstDigitAboveThreeCountsAsThree) {
  struct Case {
    const char* shown;
    uint16_t stored;
  };
  const Case cases[] = {{"FFFF", 0x3FFF}, {"8000", 0x3000}, {"4ABC", 0x3ABC}, {"3FFF", 0x3FFF},
                        {"0000", 0x0000}, {"A123", 0x3123}, {"9999", 0x3999}, {"2F01", 0x2F01}};
  for (const auto& c : cases) {
    MemoryImage image = ImageFor(Pic16F84A());
    std::string program = BuildProgramView(image);
    program.replace(ProgramCell(13), 4, c.shown);
    std::string userId = BuildUserIdView(image);
    userId.replace(8 + 5 * 2, 4, c.shown);
    std::string data = BuildDataView(image);
    data.replace(41 + 2 + 8 + 3 * 5, 2, std::string(c.shown, 2));

    ASSERT_TRUE(TakeBackProgramView(program, image).Complete());
    ASSERT_TRUE(TakeBackUserIdView(userId, image).Complete());
    ASSERT_TRUE(TakeBackDataView(data, image).Complete());
    EXPECT_EQ(image.program[13], c.stored) << c.shown;
    EXPECT_EQ(image.userId[2], c.stored) << c.shown;
    EXPECT_EQ(image.data[13], ParseHex(std::string_view(c.shown, 2)))
        << "data digits are not limited";
  }
}

TEST(TakeBackTest, WholeWordsFromAHexFileComeBackLimited) {
  MemoryImage image = ImageFor(Pic16F84A());
  image.program[5] = 0xFFFF;
  const std::string view = BuildProgramView(image);
  EXPECT_EQ(view.substr(ProgramCell(5), 4), "FFFF");
  ASSERT_TRUE(TakeBackProgramView(view, image).Complete());
  EXPECT_EQ(image.program[5], 0x3FFF);
}

TEST(TakeBackTest, ReadsOnlyTheCellColumns) {
  MemoryImage image = ImageFor(MakeDevice("small", 24, 24, 0));
  std::string view = BuildProgramView(image);
  // Addresses, separators, the character column and the second line break are not looked at;
  // only the first line break matters, as it gives the stride.
  for (size_t pos : {0u, 4u, 6u, 7u, 47u, 50u, 64u, 67u, 71u, 132u, 133u}) view[pos] = '#';
  ASSERT_TRUE(TakeBackProgramView(view, image).Complete());
  for (int i = 0; i < 24; ++i) EXPECT_EQ(image.program[i], 0x3FFF) << i;
}

TEST(TakeBackTest, ShortTextStopsAtTheFirstMissingCell) {
  MemoryImage image = ImageFor(MakeDevice("short", 16, 16, 0));
  MemoryImage edited = image;
  for (int i = 0; i < 16; ++i) edited.program[i] = static_cast<uint16_t>(i);
  const std::string full = BuildProgramView(edited);
  // Cut inside word 10: words 0 to 9 are stored, 10 to 15 keep their values.
  const TakeBackResult result =
      TakeBackProgramView(std::string_view(full).substr(0, ProgramCell(10) + 3), image);
  EXPECT_FALSE(result.Complete());
  EXPECT_EQ(result.taken, 10);
  EXPECT_EQ(result.expected, 16);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(image.program[i], i);
  for (int i = 10; i < 16; ++i) EXPECT_EQ(image.program[i], 0x3FFF);

  EXPECT_EQ(TakeBackDataView("", image).taken, 0);
  EXPECT_EQ(TakeBackUserIdView("2000H : 0001 0002", image).taken, 2);
  EXPECT_EQ(image.userId[1], 2);
  EXPECT_EQ(image.userId[2], MemoryImage::kBlankUserId);
}

TEST(TakeBackTest, EmptyAreaStoresNothing) {
  MemoryImage image = ImageFor(MakeDevice("nodata", 8, 0, 0));
  image.data[0] = 0x42;
  const TakeBackResult result = TakeBackDataView("", image);
  EXPECT_TRUE(result.Complete());
  EXPECT_EQ(result.expected, 0);
  EXPECT_EQ(image.data[0], 0x42);
}

}  // namespace
