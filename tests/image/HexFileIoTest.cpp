#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "image/HexFile.h"
#include "tests/image/FreshTestDirectory.h"
#include "tests/support/TestDevices.h"

namespace fs = std::filesystem;

namespace {

std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void Put(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

size_t EntriesIn(const fs::path& dir) {
  return static_cast<size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

class HexFileIoTest : public testing::Test {
 protected:
  void SetUp() override {
    dir = FreshTestDirectory(testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(HexFileIoTest, ReadsAFileAndLeavesTheImageAloneWhenItCannot) {
  MemoryImage image = ImageFor(Pic16F84A());
  HexFile hex;
  Put(dir / "good.hex", ":020002003412B6\r\n:00000001FF\r\n");
  ASSERT_EQ(hex.ReadHexFile(dir / "good.hex", image), HexResult::kOk);
  EXPECT_EQ(image.program[1], 0x1234);

  const MemoryImage before = image;
  Put(dir / "bad.hex", ":02400E00003F71\r\n:0200040056782C\r\n");  // no end record
  EXPECT_EQ(hex.ReadHexFile(dir / "bad.hex", image), HexResult::kNoRecordMark);
  EXPECT_EQ(hex.StopLine(), 3);
  EXPECT_EQ(image.config, before.config) << "the rejected file's configuration word is not kept";
  EXPECT_EQ(image.program, before.program);

  EXPECT_EQ(hex.ReadHexFile(dir / "missing.hex", image), HexResult::kCannotOpen);
  EXPECT_FALSE(hex.StopReason().empty());
  EXPECT_EQ(image.program, before.program);
}

TEST_F(HexFileIoTest, WritesAndReplacesAFile) {
  MemoryImage image = ImageFor(Pic16F628A());
  image.program[7] = 0x2ABC;
  const fs::path file = dir / "out.hex";
  Put(file, "older and longer contents than fit in a line\n");
  HexFile hex;
  ASSERT_TRUE(hex.WriteHexFile(file, image));
  std::ostringstream expected;
  hex.WriteHex(expected, image);
  EXPECT_EQ(Contents(file), expected.str());
  EXPECT_EQ(EntriesIn(dir), 1u) << "no temporary file is left behind";

  MemoryImage back = ImageFor(Pic16F628A());
  ASSERT_EQ(hex.ReadHexFile(file, back), HexResult::kOk);
  EXPECT_EQ(back.program[7], 0x2ABC);
}

TEST_F(HexFileIoTest, FailedSaveKeepsTheOldFileAndSaysSo) {
  const MemoryImage image = ImageFor(Pic16F84A());
  HexFile hex;
  EXPECT_FALSE(hex.WriteHexFile(dir / "no-such-folder" / "out.hex", image));
  EXPECT_FALSE(fs::exists(dir / "no-such-folder"));

  // A directory in the target's place cannot be replaced by a file.
  fs::create_directory(dir / "taken.hex");
  Put(dir / "taken.hex" / "inside", "kept");
  EXPECT_FALSE(hex.WriteHexFile(dir / "taken.hex", image));
  EXPECT_EQ(Contents(dir / "taken.hex" / "inside"), "kept");
  EXPECT_EQ(EntriesIn(dir), 1u) << "the temporary file is removed";
}

}  // namespace
