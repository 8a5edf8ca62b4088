/*
 * Checks the size limit of ReadFileBytes at both moments it matters: when the path is looked at
 * and when the file has been opened. An OpenObserverScope is told of each open just before it
 * happens, which lets one test count opens and the other change the file in between.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "file/FileRead.h"
#include "file/FileSizeLimit.h"
#include "tests/support/OpenObserverScope.h"
#include "tests/support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

// Sizes are set with resize_file, which leaves a sparse file: a gigabyte costs no disk.
struct SizeCase {
  const char* what;
  std::uintmax_t size;
  bool read;
};

// The two middle rows pin the limit to the byte: 4194304 is read, 4194305 is refused.
const SizeCase kSizes[] = {
    {"empty", 0, true},
    {"at the limit", kMaxReadBytes, true},
    {"one byte over the limit", kMaxReadBytes + 1, false},
    {"a gigabyte", std::uintmax_t{1} << 30, false},
};

TEST(ReadFileSizeLimitTest, FilesOverTheLimitAreRefusedBeforeTheyAreOpened) {
  for (const SizeCase& c : kSizes) {
    SCOPED_TRACE(c.what);
    const ScratchFolder folder;
    const fs::path file = folder / "input.hex";
    ScratchFolder::Write(file, "");
    fs::resize_file(file, c.size);
    int opens = 0;
    const OpenObserverScope count([&](FileOpen, const fs::path&) { ++opens; });

    const FileBytes read = ReadFileBytes(file);
    ASSERT_EQ(read.ok(), c.read) << read.reason;
    if (c.read) {
      EXPECT_EQ(read.bytes->size(), c.size);
      EXPECT_EQ(opens, 1);
    } else {
      EXPECT_EQ(read.fault, ReadFault::kTooLarge);
      EXPECT_EQ(read.reason, "is too large (" + std::to_string(c.size) +
                                 " bytes; files of up to 4194304 bytes are read)");
      // No open at all shows that the refusal rests on the size found at the path.
      EXPECT_EQ(opens, 0);
    }
  }
}

// Between the look at the path and the open, the file may be replaced by a larger one.
TEST(ReadFileSizeLimitTest, TheOpenedFileIsMeasuredAgain) {
  const ScratchFolder folder;
  const fs::path file = folder / "input.hex";
  ScratchFolder::Write(file, ":00000001FF\n");
  // The file passes the first look with a few bytes and is grown to 4194304 * 256 = 1073741824
  // before it is opened, so only a second measurement can catch it.
  const OpenObserverScope grow(
      [&](FileOpen, const fs::path& path) { fs::resize_file(path, kMaxReadBytes * 256); });

  const FileBytes read = ReadFileBytes(file);
  EXPECT_EQ(read.fault, ReadFault::kTooLarge);
  EXPECT_NE(read.reason.find(std::to_string(kMaxReadBytes * 256) + " bytes"), std::string::npos)
      << read.reason;
}

}  // namespace
