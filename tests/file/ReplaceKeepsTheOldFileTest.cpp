// The replacement on every system the program is built for: the new contents arrive whole or
// not at all, and no temporary file stays behind either way.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "file/ReplaceFile.h"
#include "tests/app/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

// The read-only attribute of Windows binds every user; POSIX permissions bind all but root.
bool ReadOnlyBinds() {
#if defined(_WIN32)
  return true;
#else
  return geteuid() != 0;
#endif
}

size_t FilesIn(const fs::path& folder) {
  size_t count = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++count;
  return count;
}

TEST(ReplaceKeepsTheOldFile, NewAndExistingFilesGetTheWholeContents) {
  const ScratchFolder folder;
  const fs::path file = folder / "image.hex";
  ASSERT_TRUE(ReplaceFile(file, "first\r\n"));
  EXPECT_EQ(ScratchFolder::Read(file), "first\r\n");
  ASSERT_TRUE(ReplaceFile(file, "x"));
  EXPECT_EQ(ScratchFolder::Read(file), "x") << "a shorter file leaves nothing of the longer";
  EXPECT_EQ(FilesIn(folder.Path()), 1u);
}

TEST(ReplaceKeepsTheOldFile, AFailedReplacementLeavesTheOldFileAndNoTemporary) {
  const struct {
    const char* what;
    bool readOnly;
    FileWriter write;
  } cases[] = {
      {"the writing fails", false,
       [](std::FILE* f, std::string_view) {
         std::fclose(f);
         return false;
       }},
      {"the file is read-only", true, WriteAndClose},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ScratchFolder folder;
    const fs::path file = folder / "tesvo.ini";
    ScratchFolder::Write(file, "[setting]\nport=LPT2\n");
    if (c.readOnly && !ReadOnlyBinds()) continue;
    if (c.readOnly) fs::permissions(file, fs::perms::owner_read);
    std::string reason;
    EXPECT_FALSE(ReplaceFile(file, "[setting]\nport=COM1\n", &reason, c.write));
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(ScratchFolder::Read(file), "[setting]\nport=LPT2\n");
    EXPECT_EQ(FilesIn(folder.Path()), 1u);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  }
}

TEST(ReplaceKeepsTheOldFile, AFolderThatIsNotThereIsReported) {
  const ScratchFolder folder;
  std::string reason;
  EXPECT_FALSE(ReplaceFile(folder / "gone" / "image.hex", "x", &reason));
  EXPECT_FALSE(reason.empty());
  EXPECT_EQ(FilesIn(folder.Path()), 0u);
}

}  // namespace
