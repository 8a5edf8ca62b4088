// Permissions and symbolic links as POSIX systems have them.
#include "app/IniFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/app/IniFileFixture.h"
#include "tests/support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

// The read-only file comes first because that refusal holds for root as well; only the part about
// the folder is skipped there.
TEST_F(IniFileTest, ReadOnlyFileAndFolderAreLeftAlone) {
  ScratchFolder::Write(file, kHandEdited);
  fs::permissions(file, fs::perms::owner_read);
  EXPECT_FALSE(ini.WriteString("setting", "port", "COM1")) << "the superuser included";
  EXPECT_EQ(ScratchFolder::Read(file), kHandEdited);

  if (geteuid() == 0) GTEST_SKIP() << "permissions of a folder do not bind the superuser";
  // The file is made writable again, so that the folder's missing write permission is the only
  // thing left to stop the second write.
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_FALSE(ini.WriteString("setting", "port", "COM1"));
  EXPECT_EQ(ScratchFolder::Read(file), kHandEdited);
}

TEST_F(IniFileTest, WriteThroughALinkKeepsTheLinkAndThePermissions) {
  const fs::path real = folder / "real.ini";
  ScratchFolder::Write(real, "[s]\nk=1\n");
  fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // The fixture's own path becomes the link. A write that put a new file at that path would
  // replace the link and leave real.ini at k=1.
  fs::create_symlink(real, file);
  EXPECT_TRUE(ini.WriteInt("s", "k", 2));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file)));
  EXPECT_EQ(ScratchFolder::Read(real), "[s]\nk=2\n");
  // Mode 0640 differs from the usual 0644 or 0600 of a new file, so a rewrite that lost the
  // permissions would show.
  EXPECT_EQ(fs::status(real).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

}  // namespace
