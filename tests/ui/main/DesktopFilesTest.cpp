// Files the way the desktop hands them over: the file dialogs start where the user last was
// (after a restart too) and never in the program's folder, the caption names the file, and a
// file given at start or dropped on the window opens as 開く opens it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/SettingsPath.h"
#include "file/Utf8Path.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/PendingEvents.h"
#include "tests/support/ViewInput.h"
#include "ui/main/MainIds.h"
#include "ui/platform/Platform.h"
#include "ui/testing/UserInput.h"

namespace {
using namespace main_ids;
namespace fs = std::filesystem;
using DesktopFilesTest = MainWindowFixture;

// Program word 0 of the file: 2805.
constexpr const char* kHex = ":020000000528D1\r\n:00000001FF\r\n";

std::string WriteHex(const fs::path& path) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << kHex;
  return Utf8OfPath(path);
}

std::string FirstWord(const std::string& programView) {
  return FirstLine(programView).substr(8, 4);
}

// Where each file dialog the answerer saw was asked to start.
std::vector<std::string> StartFolders(const ModalAnswerer& answerer) {
  std::vector<std::string> folders;
  for (const ModalSeen& seen : answerer.Seen()) {
    if (seen.kind == ModalSeen::Kind::FileDialog) folders.push_back(seen.startFolder);
  }
  return folders;
}

TEST_F(DesktopFilesTest, DialogsStartWhereTheUserLastWasAlsoAfterARestart) {
  const fs::path projects = Folder() / fs::u8path("回路");
  const std::string opened = WriteHex(projects / "blink.hex");
  const std::string saved = Utf8OfPath(Folder() / "out" / "copy.hex");
  fs::create_directories(Folder() / "out");
  Start();
  answerer.ChooseFile(opened);
  Click(kHexOpen);
  answerer.ChooseFile(saved);
  Click(kHexSave);
  answerer.Cancel();
  Click(kHexOpen);
  const std::vector<std::string> firstRun = StartFolders(answerer);
  ASSERT_EQ(firstRun.size(), 3u);
  EXPECT_EQ(firstRun[0], ui::DocumentsFolder()) << "the first run starts in the user's folder";
  EXPECT_NE(fs::u8path(firstRun[0]), RunningProgramPath().parent_path());
  EXPECT_EQ(fs::u8path(firstRun[1]), projects) << "where the file was opened";
  EXPECT_EQ(fs::u8path(firstRun[2]), Folder() / "out") << "where it was saved";
  dlg->PostClose();
  RunPendingEvents();

  // The next start, from the file the close wrote.
  answerer.Clear();
  ini = std::make_unique<IniFile>(Folder() / "tesvo.ini");
  Start();
  answerer.Cancel();
  Click(kHexOpen);
  ASSERT_EQ(StartFolders(answerer).size(), 1u);
  EXPECT_EQ(fs::u8path(StartFolders(answerer)[0]), Folder() / "out");

  // A folder gone since: the user's own again.
  dlg->Destroy();
  fs::remove_all(Folder() / "out");
  answerer.Clear();
  Start();
  answerer.Cancel();
  Click(kHexOpen);
  ASSERT_EQ(StartFolders(answerer).size(), 1u);
  EXPECT_EQ(StartFolders(answerer)[0], ui::DocumentsFolder());
}

TEST_F(DesktopFilesTest, CaptionNamesTheFileOpenedOrSaved) {
  captionMark = "[シミュレータ]";
  const std::string opened = WriteHex(Folder() / "blink.hex");
  Start();
  EXPECT_EQ(dlg->WindowText(), kCaption + " [シミュレータ]");
  answerer.ChooseFile(opened);
  Click(kHexOpen);
  EXPECT_EQ(dlg->WindowText(), kCaption + " - blink.hex [シミュレータ]");
  answerer.ChooseFile(Utf8OfPath(Folder() / fs::u8path("コピー.hex")));
  Click(kHexSave);
  EXPECT_EQ(dlg->WindowText(), kCaption + " - コピー.hex [シミュレータ]");
  // The chip's contents are no file's.
  answerer.Ok();
  answerer.Ok();
  Click(kRead);
  EXPECT_EQ(dlg->WindowText(), kCaption + " [シミュレータ]");
  EXPECT_EQ(answerer.PendingReplies(), 0u);
}

// `tesvo FILE.hex` and a file dropped on the window open as 開く does: the views, the caption,
// the folder for the next dialog, and the question when typed edits would go.
TEST_F(DesktopFilesTest, FileAtStartAndDroppedFileOpenAsOpenDoes) {
  const std::string atStart = WriteHex(Folder() / "start" / "first.hex");
  fileAtStart = atStart;
  Start();
  EXPECT_EQ(FirstWord(TextOf(kProgramView)), "2805");
  EXPECT_EQ(dlg->WindowText(), kCaption + " - first.hex");
  EXPECT_EQ(fs::u8path(dlg->HexDialogFolder()), Folder() / "start");

  const std::string dropped = WriteHex(Folder() / "dropped" / "second.hex");
  ClickAndType(*dlg, kProgramView, 0, 8, "0123");
  answerer.Cancel();  // 編集内容は失われます。よろしいですか?
  DropFiles(*dlg, {dropped});
  EXPECT_EQ(FirstWord(TextOf(kProgramView)), "0123") << "the edits kept";
  answerer.Ok();
  DropFiles(*dlg, {dropped, atStart});
  EXPECT_EQ(FirstWord(TextOf(kProgramView)), "2805");
  EXPECT_EQ(dlg->WindowText(), kCaption + " - second.hex") << "the first file dropped";
  EXPECT_EQ(fs::u8path(dlg->HexDialogFolder()), Folder() / "dropped");
  EXPECT_EQ(Messages(), (std::vector<std::string>{"編集内容は失われます。よろしいですか?",
                                                  "編集内容は失われます。よろしいですか?"}));

  // A file that cannot be read says so, as 開く does.
  answerer.Ok();
  DropFiles(*dlg, {Utf8OfPath(Folder() / "missing.hex")});
  EXPECT_EQ(Messages().back(), "ファイルを開けませんでした。");
  EXPECT_EQ(answerer.PendingReplies(), 0u);
}
}  // namespace
