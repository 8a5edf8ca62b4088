#include "file/FileRead.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/NonRegularFiles.h"
#include "tests/support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

// Bytes a text reader would stumble on, more than one read call takes at once.
const std::string kAwkwardBytes = std::string("a\0b\r\n\x1A", 6) + std::string(200000, 'x');

// What stands at the path; the returned object keeps it alive (an open socket, a writer).
using Maker = std::function<std::shared_ptr<void>(const fs::path& file, const ScratchFolder&)>;

struct ReadCase {
  const char* what;
  Maker make;
  ReadFault fault;
  const char* reason;  // part of the reason
  int opens;           // opens of the path the read may make
};

std::shared_ptr<void> Nothing() {
  return nullptr;
}

const ReadCase kCases[] = {
    {"a regular file",
     [](const fs::path& file, const ScratchFolder&) {
       ScratchFolder::Write(file, kAwkwardBytes);
       return Nothing();
     },
     ReadFault::kNone, "", 1},
    {"a link to a regular file",
     [](const fs::path& file, const ScratchFolder& folder) {
       ScratchFolder::Write(folder / "real", kAwkwardBytes);
       fs::create_symlink("real", file);
       return Nothing();
     },
     ReadFault::kNone, "", 1},
    {"nothing", [](const fs::path&, const ScratchFolder&) { return Nothing(); },
     ReadFault::kMissing, "does not exist", 0},
    {"a link whose file vanished",
     [](const fs::path& file, const ScratchFolder&) {
       fs::create_symlink("gone", file);
       return Nothing();
     },
     ReadFault::kMissing, "does not exist", 0},
    {"a directory",
     [](const fs::path& file, const ScratchFolder&) {
       fs::create_directory(file);
       return Nothing();
     },
     ReadFault::kNotRegular, "is a directory", 0},
    {"a FIFO without a writer",
     [](const fs::path& file, const ScratchFolder&) {
       MakeFifo(file);
       return Nothing();
     },
     ReadFault::kNotRegular, "is a FIFO", 0},
    {"a FIFO whose writer never writes",
     [](const fs::path& file, const ScratchFolder&) -> std::shared_ptr<void> {
       return std::make_shared<StalledFifo>(file);
     },
     ReadFault::kNotRegular, "is a FIFO", 0},
    {"a socket",
     [](const fs::path& file, const ScratchFolder&) -> std::shared_ptr<void> {
       return std::make_shared<LocalSocket>(file);
     },
     ReadFault::kNotRegular, "is a socket", 0},
    {"a link to /dev/zero",
     [](const fs::path& file, const ScratchFolder&) {
       fs::create_symlink("/dev/zero", file);
       return Nothing();
     },
     ReadFault::kNotRegular, "is a device", 0},
};

TEST(ReadFileBytesTest, ReadsRegularFilesOnlyAndNeverWaits) {
  for (const ReadCase& c : kCases) {
    SCOPED_TRACE(c.what);
    const ScratchFolder folder;
    const fs::path file = folder / "input";
    const std::shared_ptr<void> keep = c.make(file, folder);
    int opens = 0;
    const OpenObserverScope count([&](FileOpen, const fs::path&) { ++opens; });

    const FileBytes read = WithinMinutes(c.what, [&] { return ReadFileBytes(file); });
    EXPECT_EQ(read.fault, c.fault);
    EXPECT_EQ(read.ok(), c.fault == ReadFault::kNone);
    if (read.ok()) {
      EXPECT_EQ(*read.bytes, kAwkwardBytes);
    }
    EXPECT_NE(read.reason.find(c.reason), std::string::npos) << read.reason;
    EXPECT_EQ(opens, c.opens) << "devices and FIFOs are turned away before any open";
  }
}

TEST(ReadFileBytesTest, DeviceNodesAndUnreadableFilesAreFaults) {
  const FileBytes zero = ReadFileBytes("/dev/zero");
  EXPECT_EQ(zero.fault, ReadFault::kNotRegular);
  EXPECT_EQ(zero.reason, "is a device, not a regular file");

  const ScratchFolder folder;
  if (IsSuperuser()) {
    ASSERT_TRUE(MakeNullDeviceNode(folder / "node"));
    EXPECT_EQ(ReadFileBytes(folder / "node").fault, ReadFault::kNotRegular);
  } else {
    ScratchFolder::Write(folder / "locked", "secret");
    fs::permissions(folder / "locked", fs::perms::none);
    const FileBytes locked = ReadFileBytes(folder / "locked");
    EXPECT_EQ(locked.fault, ReadFault::kCannotOpen);
    EXPECT_NE(locked.reason.find("Permission denied"), std::string::npos) << locked.reason;
  }
}

// Another process may change the folder between the look at the path and its open.
TEST(ReadFileBytesTest, WhatIsOpenedIsCheckedAgain) {
  const ScratchFolder folder;
  const fs::path file = folder / "input";

  ScratchFolder::Write(file, "text");
  {
    const OpenObserverScope swap([&](FileOpen, const fs::path& path) {
      fs::remove(path);
      MakeFifo(path);
    });
    const FileBytes read =
        WithinMinutes("a read of a swapped-in FIFO", [&] { return ReadFileBytes(file); });
    EXPECT_EQ(read.fault, ReadFault::kNotRegular);
    EXPECT_NE(read.reason.find("FIFO"), std::string::npos) << read.reason;
  }
  fs::remove(file);

  ScratchFolder::Write(file, "text");
  {
    const OpenObserverScope vanish([&](FileOpen, const fs::path& path) { fs::remove(path); });
    EXPECT_EQ(ReadFileBytes(file).fault, ReadFault::kMissing);
  }
}

}  // namespace
