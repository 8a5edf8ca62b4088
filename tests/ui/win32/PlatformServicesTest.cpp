/*
 * Checks the platform layer's services against the system itself: the cursor, registered window
 * classes, paths and the thread's message queue. Much of what is touched outlives a single call,
 * such as the cursor, the shell opener and waiting messages. The tests therefore pair Begin with
 * End, take their opener out again and drain the queue, so that later tests start from a known
 * state. ProbingApplication looks at the system from inside Run, where the order of the start-up
 * steps can be seen.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/ScratchFolder.h"
#include "tests/ui/win32/CurrentFolder.h"
#include "ui/platform/Application.h"
#include "ui/platform/Platform.h"
#include "ui/win32/Win32Text.h"
#include "ui/win32/Win32WaitCursor.h"

namespace {
namespace fs = std::filesystem;

TEST(WaitCursorTest, ShowsUntilEveryBeginHasItsEndAndPutsBackTheCursorBefore) {
  const HCURSOR wait = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_WAIT));
  const HCURSOR cross = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_CROSS));
  // A cursor that is neither the wait cursor nor the usual arrow, so finding it again at the end
  // shows that it was put back and not merely replaced by a default.
  SetCursor(cross);
  ui::BeginWaitCursor();
  EXPECT_TRUE(WaitCursorShown());
  EXPECT_EQ(GetCursor(), wait) << "shown at once, before any message is handled";
  {
    // Begins a second time and ends with the block: the depth goes from 1 to 2 and back to 1, so
    // the cursor must stay.
    const ui::WaitCursor nested;
    EXPECT_TRUE(WaitCursorShown());
  }
  EXPECT_TRUE(WaitCursorShown()) << "the inner End leaves the outer Begin's cursor";
  EXPECT_EQ(GetCursor(), wait);
  ui::EndWaitCursor();
  EXPECT_FALSE(WaitCursorShown());
  EXPECT_EQ(GetCursor(), cross);

  ui::EndWaitCursor();  // one End too many must not eat the next Begin
  ui::BeginWaitCursor();
  EXPECT_TRUE(WaitCursorShown());
  ui::EndWaitCursor();
  EXPECT_FALSE(WaitCursorShown());
}

TEST(ShellOpenTest, GivesTheOpenerTheAbsolutePathOfARelativeOne) {
  ScratchFolder folder;
  const CurrentFolder inFolder(folder.Path());
  std::vector<std::string> opened;
  ui::SetShellOpener([&](const std::string& path) { opened.push_back(path); });
  ui::ShellOpen("Help.txt");
  ui::ShellOpen("doc/ヘルプ.txt");
  // The opener holds a reference to the local vector, so it is taken out before that vector goes.
  ui::SetShellOpener({});
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], Narrow((folder.Path() / L"Help.txt").wstring()));
  EXPECT_EQ(opened[1], Narrow((folder.Path() / L"doc" / L"ヘルプ.txt").wstring()))
      << "separators become the system's";
}

class ProbingApplication final : public Application {
 public:
  ProbingApplication() : Application("Tesvo") {}
  bool richEditReady = false;
  bool progressReady = false;

 protected:
  bool InitInstance() override {
    WNDCLASSEXW info{};
    // GetClassInfoExW needs the structure's size filled in before the call.
    info.cbSize = sizeof(info);
    // The class is found once the rich-edit library is loaded, so asking here, inside
    // InitInstance, shows that Run did the loading beforehand.
    richEditReady = GetClassInfoExW(nullptr, L"RichEdit20W", &info);
    progressReady = GetClassInfoExW(nullptr, L"msctls_progress32", &info);
    // False lets Run come back without a quit message; its result is then the 3 from ExitInstance.
    return false;
  }
  int ExitInstance() override { return 3; }
};

TEST(ApplicationTest, RunSetsUpTheControlClassesBeforeInitInstanceAndEndsWithExitInstance) {
  ProbingApplication app;
  char name[] = "tesvo";
  char* argv[] = {name, nullptr};
  EXPECT_EQ(app.Run(1, argv), 3);
  EXPECT_TRUE(app.richEditReady);
  EXPECT_TRUE(app.progressReady);
  EXPECT_EQ(Application::Instance(), &app);
}

TEST(ProgramDirectoryTest, EndsWithASeparatorAndHoldsTheRunningProgram) {
  const std::string directory = Application::ProgramDirectory();
  ASSERT_FALSE(directory.empty());
  EXPECT_EQ(directory.back(), '\\');
  // The file name is appended directly, which works because of the trailing separator. The test
  // program must keep this name for the check to hold.
  EXPECT_TRUE(fs::is_regular_file(fs::path(Widen(directory + "tesvo_win32app_test.exe"))))
      << directory;
}

TEST(PumpMessagesTest, HandlesWhatIsWaitingAndLeavesAQuitForTheLoopAbove) {
  MSG message;
  PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);  // this thread gets its message queue
  ASSERT_TRUE(PostThreadMessageW(GetCurrentThreadId(), WM_APP, 0, 0));
  // The system hands out WM_QUIT after the posted messages, so PumpMessages meets WM_APP first and
  // then the quit, whose exit code 7 travels in wParam.
  PostQuitMessage(7);
  ui::PumpMessages();
  // What is left, in the order the loop above would get it.
  std::vector<MSG> left;
  // The limit of 10 ends the loop even if a quit kept coming back.
  for (MSG m; PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE) && left.size() < 10;) left.push_back(m);
  ASSERT_EQ(left.size(), 1u) << "the waiting message was handled and the quit reposted once";
  EXPECT_EQ(left[0].message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(left[0].wParam, 7u);
}
}  // namespace
