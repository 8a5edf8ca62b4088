/*
 * Runs the real Windows file dialogs and checks the path that comes back as UTF-8. A dialog blocks
 * its caller, so each test queues its answers first, and they are used up in order, one for each
 * box. The tests work in scratch folders and make one the current folder, against which bare names
 * are resolved.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/ScratchFolder.h"
#include "tests/ui/win32/CurrentFolder.h"
#include "tests/ui/win32/ThreadBoxAnswerer.h"
#include "ui/platform/Platform.h"
#include "ui/win32/Win32Text.h"

namespace {
namespace fs = std::filesystem;
using Action = ThreadBoxAnswerer::Action;

constexpr const char* kHexFilter = "Hexファイル(*.hex)|*.hex|すべてのファイル(*.*)|*.*||";

std::string Utf8(const fs::path& path) {
  return Narrow(path.wstring());
}

void WriteFile(const fs::path& path) {
  std::ofstream(path) << ":00000001FF\r\n";
}

TEST(FileDialogsTest, SaveAddsTheDefaultExtensionInTheCurrentFolderAndLeavesItAsItWas) {
  ScratchFolder folder;
  // Declared after the scratch folder, so it is destroyed first and the process has left the
  // folder before that one's destructor runs.
  const CurrentFolder inFolder(folder.Path());
  ThreadBoxAnswerer answerer;
  answerer.ChooseFile("書込み");
  answerer.ChooseFile("dump.txt");
  EXPECT_EQ(ui::SaveFileDialog(nullptr, kHexFilter, ".hex"), Utf8(folder.Path() / L"書込み.hex"));
  EXPECT_EQ(ui::SaveFileDialog(nullptr, kHexFilter, ".hex"), Utf8(folder.Path() / "dump.txt"))
      << "a name with an extension keeps its own";
  EXPECT_EQ(fs::current_path(), folder.Path());
  // The assertion guards the index below.
  ASSERT_EQ(answerer.Boxes().size(), 2u);
  EXPECT_FALSE(answerer.Boxes()[1].unexpected);
}

TEST(FileDialogsTest, OpenReturnsAnExistingFileAndCancelReturnsNothing) {
  ScratchFolder folder;
  WriteFile(folder.Path() / "blink.hex");
  const CurrentFolder inFolder(folder.Path());
  ThreadBoxAnswerer answerer;
  answerer.ChooseFile("blink.hex");
  answerer.Queue(Action::Cancel);
  EXPECT_EQ(ui::OpenFileDialog(nullptr, kHexFilter, ".hex"), Utf8(folder.Path() / "blink.hex"));
  EXPECT_EQ(ui::OpenFileDialog(nullptr, kHexFilter, ".hex"), std::nullopt);
  EXPECT_EQ(answerer.Boxes().size(), 2u);
}

TEST(FileDialogsTest, OpenRefusesAMissingFile) {
  ScratchFolder folder;
  const CurrentFolder inFolder(folder.Path());
  ThreadBoxAnswerer answerer;
  answerer.ChooseFile("missing.hex");
  // A missing name brings up a message box and then returns to the file dialog, so three answers
  // are needed for one call.
  answerer.Queue(Action::Ok);      // the dialog's own complaint
  answerer.Queue(Action::Cancel);  // then the dialog itself
  EXPECT_EQ(ui::OpenFileDialog(nullptr, kHexFilter, ".hex"), std::nullopt);
  ASSERT_EQ(answerer.Boxes().size(), 3u);
  EXPECT_FALSE(answerer.Boxes()[2].unexpected);
}

TEST(FileDialogsTest, StartInTheFolderLastChosenDuringTheRun) {
  ScratchFolder current;
  ScratchFolder chosen;
  // The full path below needs this folder to exist.
  fs::create_directory(chosen.Path() / "out");
  const CurrentFolder inFolder(current.Path());
  ThreadBoxAnswerer answerer;
  answerer.ChooseFile(Utf8(chosen.Path() / "out" / "first.hex"));
  // A bare name shows where the dialog starts: it must land in the folder of the first choice, not
  // in the current one.
  answerer.ChooseFile("second");
  ASSERT_EQ(ui::SaveFileDialog(nullptr, kHexFilter, ".hex"),
            Utf8(chosen.Path() / "out" / "first.hex"));
  EXPECT_EQ(ui::SaveFileDialog(nullptr, kHexFilter, ".hex"),
            Utf8(chosen.Path() / "out" / "second.hex"));
}
}  // namespace
