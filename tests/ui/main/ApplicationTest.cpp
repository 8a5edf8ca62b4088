// The application object from start to exit, with tesvo.ini beside the test program.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "app/IniFile.h"
#include "app/SettingsPath.h"
#include "file/FileOpenWatch.h"
#include "file/Utf8Path.h"
#include "tests/support/OpenObserverScope.h"
#include "tests/support/ScratchFolder.h"
#include "text/Language.h"
#if !defined(_WIN32)
#include "tests/support/NonRegularFiles.h"
#endif
#include "ui/main/CMainApp.h"
#include "ui/main/MainTexts.h"
#include "ui/testing/ModalAnswerer.h"
#include "ui/testing/PollTimer.h"

namespace {
class ApplicationRunTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(std::filesystem::exists(RunningProgramPath().parent_path() / "tesvo.ini"))
        << "a settings file of someone else's beside the test program";
    beside = RunningProgramPath().parent_path() / "tesvo.ini";
    elsewhere = std::filesystem::current_path();
    std::filesystem::current_path(work.Path());  // not the program's folder
  }
  void TearDown() override {
    if (!elsewhere.empty()) std::filesystem::current_path(elsewhere);
    if (!beside.empty()) std::filesystem::remove(beside);
  }
  // Runs the application; the main window is closed once it has started, its caption then
  // kept in `caption`.
  int RunAndClose(CMainApp& app, const std::string& argument = {}) {
    caption.clear();
    PollTimer closer(200, [this, &app, &closer] {
      closer.Stop();
      if (app.MainWindow()) {
        caption = app.MainWindow()->WindowText();
        app.MainWindow()->PostClose();
      }
    });
    char name[] = "tesvo";
    std::string file = argument;
    char* argv[] = {name, file.data(), nullptr};
    return app.Run(argument.empty() ? 1 : 2, argv);
  }

  // The project's tesvo.ini beside the program, its messages in Japanese whatever language the
  // system (an English Wine, say) has.
  void CopyProjectSettings() {
    std::filesystem::copy_file(std::filesystem::path(TESVO_SOURCE_DIR) / "tesvo.ini", beside);
    ASSERT_TRUE(IniFile(beside).WriteString("option", "language", "ja"));
  }

  std::filesystem::path beside;
  std::filesystem::path elsewhere;
  std::string caption;
  ScratchFolder work;
};

struct UnreadableCase {
  const char* what;
  // Makes what stands at the path; the returned object keeps it alive (a socket).
  std::function<std::shared_ptr<void>(const std::filesystem::path&)> make;
  std::string japanese;  // the reason after the path
};

std::vector<UnreadableCase> UnreadableCases() {
  std::vector<UnreadableCase> cases = {
      {"a folder",
       [](const std::filesystem::path& path) {
         std::filesystem::create_directory(path);
         return nullptr;
       },
       "はフォルダで、通常のファイルではありません。"},
      {"a file too large to read",
       [](const std::filesystem::path& path) {
         ScratchFolder::Write(path, "[setting]\n");
         std::filesystem::resize_file(path, std::uintmax_t{1} << 30);
         return nullptr;
       },
       "は大きすぎます(読み込めるのは4194304バイトまでです)。"},
  };
#if !defined(_WIN32)
  cases.push_back({"a FIFO",
                   [](const std::filesystem::path& path) {
                     MakeFifo(path);
                     return nullptr;
                   },
                   "は名前付きパイプ(FIFO)で、通常のファイルではありません。"});
  cases.push_back({"a socket",
                   [](const std::filesystem::path& path) -> std::shared_ptr<void> {
                     return std::make_shared<LocalSocket>(path);
                   },
                   "はソケットで、通常のファイルではありません。"});
  cases.push_back({"a link to a device",
                   [](const std::filesystem::path& path) {
                     std::filesystem::create_symlink("/dev/null", path);
                     return nullptr;
                   },
                   "はデバイスで、通常のファイルではありません。"});
#endif
  return cases;
}

// One test for every run: they share the settings file beside the test program.
TEST_F(ApplicationRunTest, RunsOnTheSettingsBesideTheProgram) {
  // Memory running out before the window shows: the message, and the program ends without
  // the window ever running (nothing is saved on a close that never comes).
  {
    CopyProjectSettings();
    IniFile ini(beside);
    ASSERT_TRUE(ini.WriteString("setting", "selectDevice", "3"));
    ModalAnswerer answerer;
    bool windowMade = false;
    CMainApp app([&] {
      windowMade = app.MainWindow() != nullptr;
      throw std::bad_alloc();
    });
    char name[] = "tesvo";
    char* argv[] = {name, nullptr};
    EXPECT_EQ(app.Run(1, argv), 0);  // no close to post: the run ends by itself
    EXPECT_TRUE(windowMade);
    EXPECT_EQ(answerer.MessageTexts(), std::vector<std::string>{"メモリ不足エラーです。"});
    EXPECT_EQ(app.MainWindow(), nullptr);
    EXPECT_EQ(IniFile(beside).GetInt("setting", "selectDevice", -1), 3);
  }
  std::filesystem::remove(beside);
  {
    CopyProjectSettings();
    IniFile ini(beside);
    ASSERT_TRUE(ini.WriteString("setting", "port", "LPT2"));
    // Outside the list: device 0 is current, and closing saves its index.
    ASSERT_TRUE(ini.WriteString("setting", "selectDevice", "99"));
    const std::filesystem::path trace = work / "port.trace";
    ASSERT_TRUE(ini.WriteString("simulator", "traceFile", trace.string()));
    ModalAnswerer answerer;
    CMainApp app;
    // The start reads the file once for every setting; the close is one replacement, made on
    // the file as it stands then, so that lines edited while the window was open are kept.
    std::vector<std::string> opens;
    {
      const OpenObserverScope watch([&](FileOpen what, const std::filesystem::path& path) {
        if (path == beside || path.filename().string().starts_with("tesvo.ini.")) {
          opens.push_back(what == FileOpen::kRead ? "read" : "temporary");
        }
      });
      EXPECT_EQ(RunAndClose(app), 0);
    }
    EXPECT_EQ(opens, (std::vector<std::string>{"read", "read", "temporary"}));
    // The project's file runs on the simulator, and the caption says so.
    EXPECT_EQ(caption, std::string(main_texts::kTitle) + " [シミュレータ]");
    // The window's end leaves LPT2 in its rest pattern: VPP and VDD off.
    const std::string traced = ScratchFolder::Read(trace);
    ASSERT_GE(traced.size(), 2u);
    const std::string lastLine = traced.substr(traced.rfind('\n', traced.size() - 2) + 1);
    EXPECT_NE(lastLine.find(" W 3BC 34"), std::string::npos) << lastLine;
    EXPECT_TRUE(answerer.Seen().empty());
    EXPECT_EQ(IniFile(beside).GetString("setting", "port", ""), "LPT2");
    EXPECT_EQ(IniFile(beside).GetInt("setting", "selectDevice", -1), 0);
    EXPECT_FALSE(std::filesystem::exists(work / "tesvo.ini"));
    EXPECT_TRUE(app.SettingsFile().empty()) << "freed at exit";
  }
  {
    // `tesvo FILE.hex`: the window opens the file, names it in the caption, and the close
    // keeps its folder for the dialogs of the next start.
    const std::filesystem::path hex = work / "hexes" / "blink.hex";
    std::filesystem::create_directories(hex.parent_path());
    ScratchFolder::Write(hex, ":020000000528D1\r\n:00000001FF\r\n");
    ModalAnswerer answerer;
    CMainApp app;
    EXPECT_EQ(RunAndClose(app, Utf8OfPath(hex)), 0);
    EXPECT_EQ(caption, std::string(main_texts::kTitle) + " - blink.hex [シミュレータ]");
    EXPECT_TRUE(answerer.Seen().empty());
    EXPECT_EQ(std::filesystem::u8path(IniFile(beside).GetString("setting", "hexFolder", "")),
              hex.parent_path());
  }
  {
    // A settings file without devices: the window reports it and the run ends by itself.
    std::filesystem::remove(beside);
    IniFile bare(beside);
    ASSERT_TRUE(bare.WriteString("setting", "port", "LPT1"));
    ASSERT_TRUE(bare.WriteString("option", "language", "ja"));
    ModalAnswerer noDevices;
    CMainApp second;
    EXPECT_EQ(RunAndClose(second), 0);
    EXPECT_EQ(noDevices.MessageTexts(),
              std::vector<std::string>{"tesvo.iniファイルの初期化失敗！"});
  }

  // A settings file that cannot be read is named for what it is, and the run ends on that one
  // message: no window, no port backend, nothing written.
  for (const UnreadableCase& c : UnreadableCases()) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(beside);
    const std::shared_ptr<void> keep = c.make(beside);
    const std::filesystem::file_type before = std::filesystem::symlink_status(beside).type();
    ModalAnswerer unreadable;
    CMainApp app;
    EXPECT_EQ(RunAndClose(app), 0);
    // Before the file is read, the system's language: English under an English Wine.
    if (SystemLanguage() == Language::kEnglish) {
      const std::vector<std::string> seen = unreadable.MessageTexts();
      ASSERT_EQ(seen.size(), 1u);
      EXPECT_TRUE(
          seen[0].starts_with("tesvo.ini could not be loaded!\n" + Utf8OfPath(beside) + " "))
          << seen[0];
    } else {
      EXPECT_EQ(unreadable.MessageTexts(),
                std::vector<std::string>{"tesvo.iniファイルの初期化失敗！\n" + Utf8OfPath(beside) +
                                         "\n" + c.japanese});
    }
    EXPECT_EQ(std::filesystem::symlink_status(beside).type(), before);
    std::error_code ec;
    std::filesystem::remove_all(beside, ec);
  }

  // A port backend that cannot be had is reported in the window's language, and no window
  // starts.
  std::filesystem::remove(beside);
  CopyProjectSettings();
  ASSERT_TRUE(IniFile(beside).WriteString("simulator", "noiseRate", "2"));
  ModalAnswerer badSetting;
  CMainApp third;
  EXPECT_EQ(RunAndClose(third), 0);
  EXPECT_EQ(badSetting.MessageTexts(),
            std::vector<std::string>{"tesvo.iniの設定が正しくありません\n[simulator] noiseRate=2\n"
                                     "0～1の数を指定してください"});
}
}  // namespace
