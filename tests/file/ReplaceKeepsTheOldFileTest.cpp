// The replacement on every system the program is built for: the new contents arrive whole or
// not at all, and no temporary file stays behind either way.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "file/FileOpenWatch.h"
#include "file/ReplaceFile.h"
#include "file/Utf8Path.h"
#include "tests/support/OpenObserverScope.h"
#include "tests/support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

size_t FilesIn(const fs::path& folder) {
  size_t count = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++count;
  return count;
}

TEST(ReplaceKeepsTheOldFileTest, NewAndExistingFilesGetTheWholeContents) {
  const ScratchFolder folder;
  const fs::path file = folder / "image.hex";
  ASSERT_TRUE(ReplaceFile(file, "first\r\n"));
  EXPECT_EQ(ScratchFolder::Read(file), "first\r\n");
  ASSERT_TRUE(ReplaceFile(file, "x"));
  EXPECT_EQ(ScratchFolder::Read(file), "x") << "a shorter file leaves nothing of the longer";
  EXPECT_EQ(FilesIn(folder.Path()), 1u);
}

TEST(ReplaceKeepsTheOldFileTest, AFailedReplacementLeavesTheOldFileAndNoTemporary) {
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
    if (c.readOnly) fs::permissions(file, fs::perms::owner_read);
    std::string reason;
    EXPECT_FALSE(ReplaceFile(file, "[setting]\nport=COM1\n", &reason, c.write));
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(ScratchFolder::Read(file), "[setting]\nport=LPT2\n");
    EXPECT_EQ(FilesIn(folder.Path()), 1u);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  }
}

TEST(ReplaceKeepsTheOldFileTest, AFolderThatIsNotThereIsReported) {
  const ScratchFolder folder;
  std::string reason;
  EXPECT_FALSE(ReplaceFile(folder / "gone" / "image.hex", "x", &reason));
  EXPECT_FALSE(reason.empty());
  EXPECT_EQ(FilesIn(folder.Path()), 0u);
}

#if defined(_WIN32)
// Without a long-path manifest a path stops at MAX_PATH (260) units, the NUL included.
constexpr size_t kLongestPath = 259;
#endif

// Names up to the system's limit; the temporary's name must stay within it too.
std::vector<std::string> LongNames(const fs::path& folder) {
#if defined(_WIN32)
  const size_t room = kLongestPath - folder.native().size() - 1;
  return {std::string(room - 4, 'n') + ".hex"};
#else
  (void)folder;
  std::string threeByteCharacters;
  for (int i = 0; i < 85; ++i) threeByteCharacters += "\u3042";
  return {std::string(241, 'n') + ".hex", std::string(251, 'n') + ".hex", threeByteCharacters};
#endif
}

TEST(ReplaceKeepsTheOldFileTest, NamesUpToTheLimitAreSavedThroughAShortenedTemporary) {
  const ScratchFolder folder;
  for (const std::string& utf8 : LongNames(folder.Path())) {
    SCOPED_TRACE(std::to_string(utf8.size()) + " bytes");
    const fs::path file = folder.Path() / PathFromUtf8(utf8);
    std::vector<fs::path> temporaries;
    const OpenObserverScope watch([&](FileOpen what, const fs::path& path) {
      if (what == FileOpen::kTemporary) temporaries.push_back(path);
    });
    std::string reason;
    ASSERT_TRUE(ReplaceFile(file, "first\r\n", &reason)) << reason;
    ASSERT_TRUE(ReplaceFile(file, "second\r\n", &reason)) << reason;
    EXPECT_EQ(ScratchFolder::Read(file), "second\r\n");
    EXPECT_EQ(FilesIn(folder.Path()), 1u);

    const fs::path::string_type name = file.filename().native();
    for (const fs::path& temporary : temporaries) {
      const fs::path::string_type own = temporary.filename().native();
#if defined(_WIN32)
      EXPECT_LE(temporary.native().size(), kLongestPath);
#else
      EXPECT_LE(own.size(), 255u);
#endif
      // The stem ends before the suffix ".<process>-<attempt>-<token>.tesvo-tmp".
      const size_t stem = own.rfind('.', own.rfind('.') - 1);
      ASSERT_NE(stem, fs::path::string_type::npos);
      EXPECT_EQ(name.compare(0, stem, own, 0, stem), 0) << "the stem is the target's name";
      EXPECT_NE(static_cast<unsigned>(name[stem]) & 0xC0, 0x80u) << "no character is split";
    }
    fs::remove(file);
  }
}

}  // namespace
