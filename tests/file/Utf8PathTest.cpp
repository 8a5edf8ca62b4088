#include "file/Utf8Path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "file/FileRead.h"
#include "file/ReplaceFile.h"
#include "tests/support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

// Japanese, a character beyond the 16-bit plane and plain ASCII: none of them may be read in
// a narrow code page on the way between the text and the file system.
TEST(Utf8PathTest, NamesReachTheFileSystemAndComeBackUnchanged) {
  const ScratchFolder folder;
  for (const std::string name : {"書き込み.hex", "\xF0\x9F\x94\x8C plug.hex", "plain.hex"}) {
    SCOPED_TRACE(name);
    const fs::path file = folder.Path() / PathFromUtf8(name);
    ASSERT_TRUE(ReplaceFile(file, ":00000001FF\n"));
    const FileBytes read = ReadFileBytes(file);
    EXPECT_TRUE(read.ok()) << read.reason;
    bool listed = false;
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
      listed = listed || Utf8OfPath(entry.path().filename()) == name;
    }
    EXPECT_TRUE(listed) << "the folder lists the file under its own name";
    EXPECT_EQ(Utf8OfPath(file.filename()), name);
    fs::remove(file);
  }
}

TEST(Utf8PathTest, FoldersKeepTheirNamesInPathsBuiltOnThem) {
  const fs::path folder = PathFromUtf8("書き込み");
  EXPECT_EQ(Utf8OfPath(folder / PathFromUtf8("チップ.mem")),
            "書き込み" + Utf8OfPath(fs::path("/").make_preferred()) + "チップ.mem");
  EXPECT_EQ(PathFromUtf8(""), fs::path());
  EXPECT_EQ(Utf8OfPath(fs::path()), "");
}

}  // namespace
