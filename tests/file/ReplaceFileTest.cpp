#include "file/ReplaceFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "tests/support/NonRegularFiles.h"
#include "tests/support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

bool IsTemporary(const std::string& name) {
  return name.find("tesvo-tmp") != std::string::npos;
}

// The type at `path`, the link's own or that of the file it leads to.
fs::file_type LinkType(const fs::path& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type();
}
fs::file_type FileType(const fs::path& path) {
  std::error_code ec;
  return fs::status(path, ec).type();
}

size_t TemporariesIn(const fs::path& folder) {
  size_t count = 0;
  for (const std::string& name : NamesIn(folder)) count += IsTemporary(name) ? 1 : 0;
  return count;
}

struct TargetCase {
  const char* what;
  // Makes what stands at `target`; the returned object keeps it alive.
  std::function<std::shared_ptr<void>(const fs::path& target, const ScratchFolder&)> make;
  const char* refusal;  // nullptr: replaced
  const char* written;  // where the new contents end up when replaced
};

const TargetCase kTargets[] = {
    {"nothing yet", [](const fs::path&, const ScratchFolder&) { return nullptr; }, nullptr,
     "target"},
    {"a regular file",
     [](const fs::path& target, const ScratchFolder&) {
       ScratchFolder::Write(target, "older and longer contents");
       return nullptr;
     },
     nullptr, "target"},
    {"a chain of links to a file in another folder",
     [](const fs::path& target, const ScratchFolder& folder) {
       fs::create_directory(folder / "elsewhere");
       ScratchFolder::Write(folder / "elsewhere" / "real", "old");
       fs::create_symlink("elsewhere/real", folder / "hop");
       fs::create_symlink("hop", target);
       return nullptr;
     },
     nullptr, "elsewhere/real"},
    {"a dangling link",
     [](const fs::path& target, const ScratchFolder&) {
       fs::create_symlink("named", target);
       return nullptr;
     },
     nullptr, "named"},
    {"a loop of links",
     [](const fs::path& target, const ScratchFolder& folder) {
       fs::create_symlink("other", target);
       fs::create_symlink("target", folder / "other");
       return nullptr;
     },
     "loop", nullptr},
    {"a directory",
     [](const fs::path& target, const ScratchFolder&) {
       fs::create_directory(target);
       ScratchFolder::Write(target / "inside", "kept");
       return nullptr;
     },
     "is a directory, not a regular file", nullptr},
    {"a FIFO",
     [](const fs::path& target, const ScratchFolder&) {
       MakeFifo(target);
       return nullptr;
     },
     "is a FIFO", nullptr},
    {"a socket",
     [](const fs::path& target, const ScratchFolder&) -> std::shared_ptr<void> {
       return std::make_shared<LocalSocket>(target);
     },
     "is a socket", nullptr},
    {"a link to a device node",
     [](const fs::path& target, const ScratchFolder& folder) {
       // Without the superuser a FIFO stands in for the device.
       if (!MakeNullDeviceNode(folder / "node")) MakeFifo(folder / "node");
       fs::create_symlink("node", target);
       return nullptr;
     },
     ", not a regular file", nullptr},
    // The mode bits bind the superuser here too, who passes every access check.
    {"a file no one may write (0444)",
     [](const fs::path& target, const ScratchFolder&) {
       ScratchFolder::Write(target, "old");
       fs::permissions(target,
                       fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
       return nullptr;
     },
     "is read-only", nullptr},
    {"a link to a read-only program (0555)",
     [](const fs::path& target, const ScratchFolder& folder) {
       ScratchFolder::Write(folder / "real", "old");
       fs::permissions(folder / "real", fs::perms::owner_read | fs::perms::owner_exec |
                                            fs::perms::group_read | fs::perms::group_exec |
                                            fs::perms::others_read | fs::perms::others_exec);
       fs::create_symlink("real", target);
       return nullptr;
     },
     "is read-only", nullptr},
};

TEST(ReplaceFileTest, ReplacesRegularFilesThroughLinksAndRefusesAnythingElse) {
  for (const TargetCase& c : kTargets) {
    SCOPED_TRACE(c.what);
    const ScratchFolder folder;
    const fs::path target = folder / "target";
    const std::shared_ptr<void> keep = c.make(target, folder);
    const fs::file_type linkBefore = LinkType(target);
    const fs::file_type fileBefore = FileType(target);
    const std::string contentsBefore =
        fileBefore == fs::file_type::regular ? ScratchFolder::Read(target) : "";

    std::string reason;
    const bool replaced = ReplaceFile(target, "new\n", &reason);
    EXPECT_EQ(replaced, c.refusal == nullptr) << reason;
    if (c.refusal != nullptr) {
      EXPECT_NE(reason.find(c.refusal), std::string::npos) << reason;
      EXPECT_EQ(LinkType(target), linkBefore);
      EXPECT_EQ(FileType(target), fileBefore) << "what stands there stays as it is";
      if (fileBefore == fs::file_type::regular) {
        EXPECT_EQ(ScratchFolder::Read(target), contentsBefore);
      }
    } else {
      EXPECT_EQ(ScratchFolder::Read(folder / c.written), "new\n");
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / c.written)));
      if (linkBefore == fs::file_type::symlink) {
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(target))) << "a link stays a link";
      }
    }
    EXPECT_EQ(TemporariesIn(folder.Path()), 0u);
    if (fs::is_directory(folder / "elsewhere")) {
      EXPECT_EQ(TemporariesIn(folder / "elsewhere"), 0u);
    }
  }
}

// A link planted under the name of the temporary file would send the contents elsewhere.
TEST(ReplaceFileTest, APlantedTemporaryIsNeverOpenedNorFollowed) {
  const ScratchFolder folder;
  const fs::path target = folder / "out.hex";
  ScratchFolder::Write(folder / "victim", "the victim's file");
  int announced = 0;
  const OpenObserverScope plant([&](FileOpen what, const fs::path& path) {
    if (what != FileOpen::kTemporary) return;
    ++announced;
    if (announced == 1) fs::create_symlink("victim", path);
    if (announced == 2) fs::create_symlink("created-through-the-link", path);
    if (announced == 3) ScratchFolder::Write(path, "someone else's temporary");
  });

  std::string reason;
  ASSERT_TRUE(ReplaceFile(target, "saved\n", &reason)) << reason;
  EXPECT_EQ(announced, 4);
  EXPECT_EQ(ScratchFolder::Read(target), "saved\n");
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
  EXPECT_EQ(ScratchFolder::Read(folder / "victim"), "the victim's file");
  EXPECT_FALSE(fs::exists(folder / "created-through-the-link"));
  EXPECT_EQ(TemporariesIn(folder.Path()), 3u) << "what others planted stays theirs";
}

TEST(ReplaceFileTest, StaleTemporariesNeverStopASave) {
  const ScratchFolder folder;
  const fs::path target = folder / "out.hex";
  ScratchFolder::Write(target, "old");
  // Left by killed saves of earlier runs, under every name scheme.
  ScratchFolder::Write(folder / "out.hex.tesvo-tmp", "stale");
  for (int i = 1; i < 300; ++i) {
    ScratchFolder::Write(folder / ("out.hex.tesvo-tmp" + std::to_string(i)), "stale");
    ScratchFolder::Write(folder / ("out.hex." + std::to_string(::getpid()) + "-" +
                                   std::to_string(i) + "-00000000.tesvo-tmp"),
                         "stale");
  }
  const size_t stale = TemporariesIn(folder.Path());
  // And the first names this save tries happen to be taken too.
  int taken = 0;
  {
    const OpenObserverScope crowd([&](FileOpen, const fs::path& path) {
      if (taken < 50) ScratchFolder::Write(path, "taken");
      ++taken;
    });
    std::string reason;
    ASSERT_TRUE(ReplaceFile(target, "new\n", &reason)) << reason;
  }
  EXPECT_EQ(ScratchFolder::Read(target), "new\n");
  EXPECT_EQ(TemporariesIn(folder.Path()), stale + 50);

  // Only a folder where every name is taken stops it, with the reason.
  const OpenObserverScope full(
      [&](FileOpen, const fs::path& path) { ScratchFolder::Write(path, "taken"); });
  std::string reason;
  EXPECT_FALSE(ReplaceFile(target, "newer\n", &reason));
  EXPECT_NE(reason.find("every temporary name"), std::string::npos) << reason;
  EXPECT_EQ(ScratchFolder::Read(target), "new\n");
}

TEST(ReplaceFileTest, TemporaryNamesDifferPerAttemptAndNameTheProcess) {
  const fs::path target = "/some/folder/out.hex";
  const fs::path first = NextTemporaryPath(target);
  const fs::path second = NextTemporaryPath(target);
  EXPECT_NE(first, second);
  EXPECT_EQ(first.parent_path(), target.parent_path());
  const std::string prefix = "out.hex." + std::to_string(::getpid()) + "-";
  EXPECT_EQ(first.filename().string().rfind(prefix, 0), 0u) << first;
}

// Writes half of the contents, then fails as a full disk would.
bool FailHalfway(std::FILE* file, std::string_view contents) {
  std::fwrite(contents.data(), 1, contents.size() / 2, file);
  std::fclose(file);
  return false;
}

bool ThrowHalfway(std::FILE* file, std::string_view contents) {
  std::fwrite(contents.data(), 1, contents.size() / 2, file);
  std::fclose(file);
  throw std::runtime_error("interrupted");
}

TEST(ReplaceFileTest, AFailedOrInterruptedWriteLeavesTheTargetAndNoTemporary) {
  const ScratchFolder folder;
  const fs::path file = folder / "user.hex";
  ScratchFolder::Write(file, "the user's file\n");
  std::string reason;
  EXPECT_FALSE(ReplaceFile(file, "new contents that never arrive\n", &reason, FailHalfway));
  EXPECT_NE(reason.find("could not be written"), std::string::npos) << reason;
  EXPECT_EQ(ScratchFolder::Read(file), "the user's file\n");
  EXPECT_EQ(NamesIn(folder.Path()).size(), 1u);

  EXPECT_THROW(ReplaceFile(file, "new contents that never arrive\n", nullptr, ThrowHalfway),
               std::runtime_error);
  EXPECT_EQ(ScratchFolder::Read(file), "the user's file\n");
  EXPECT_EQ(NamesIn(folder.Path()).size(), 1u);

  EXPECT_TRUE(ReplaceFile(file, "new\n"));
  EXPECT_EQ(ScratchFolder::Read(file), "new\n");
  EXPECT_EQ(NamesIn(folder.Path()).size(), 1u);
}

TEST(ReplaceFileTest, ReplacedFileKeepsItsPermissions) {
  const ScratchFolder folder;
  const fs::path file = folder / "shared.hex";
  ScratchFolder::Write(file, "old\n");
  const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(file, mode);
  ASSERT_TRUE(ReplaceFile(file, "new\n"));
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::mask, mode);
}

TEST(ReplaceFileTest, UnwritableFolderIsReported) {
  if (IsSuperuser()) GTEST_SKIP() << "permissions of a folder do not bind the superuser";
  const ScratchFolder folder;
  const fs::path file = folder / "locked.hex";
  ScratchFolder::Write(file, "old\n");
  fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
  std::string reason;
  EXPECT_FALSE(ReplaceFile(file, "new\n", &reason));
  EXPECT_NE(reason.find("Permission denied"), std::string::npos) << reason;
  fs::permissions(folder.Path(), fs::perms::owner_all);
  EXPECT_EQ(ScratchFolder::Read(file), "old\n");
}

TEST(WriteAndCloseTest, ReportsAFullDisk) {
  std::FILE* full = std::fopen("/dev/full", "wb");
  ASSERT_NE(full, nullptr);
  EXPECT_FALSE(WriteAndClose(full, std::string(100000, 'x')));
  std::FILE* small = std::fopen("/dev/full", "wb");
  ASSERT_NE(small, nullptr);
  EXPECT_FALSE(WriteAndClose(small, "short")) << "a failure that shows only in the flush";
}

}  // namespace
