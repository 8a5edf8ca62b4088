/*
 * Drives the main window through the fixture and compares what it shows with literal text: button
 * labels, the dump of a blank image, the version box and the help file asked for. A window test
 * calls Start() first, and where a box will open it queues the reply on answerer beforehand and
 * reads Seen() afterwards. The HelpFileTest cases need no window: they lay out files in a scratch
 * folder and check the path HelpFileToOpen picks. The shell opener and the current language live
 * outside the window, so tests that change them put them back.
 */
#include <filesystem>

#include "app/Version.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/ScratchFolder.h"
#include "text/Language.h"
#include "ui/main/HelpFile.h"
#include "ui/main/MainIds.h"
#include "ui/main/MainTemplates.h"
#include "ui/platform/Platform.h"
#include "ui/platform/RichEditInput.h"
#include "ui/testing/Screenshot.h"
#include "ui/testing/ShownWindows.h"
#include "ui/testing/TextFit.h"
#include "ui/testing/UserInput.h"

namespace {
using namespace main_ids;
using MainWindowTest = MainWindowFixture;

TEST_F(MainWindowTest, ShowsEveryControlOfTheTemplateWithItsText) {
  Start();
  SaveScreenshotIfAsked(*dlg, "main-window");
  // CutTexts lists the texts that do not fit their controls, so an empty list is the pass.
  EXPECT_EQ(CutTexts(*dlg), std::vector<std::string>{});
  EXPECT_EQ(dlg->WindowText(), kCaption);
  struct Case {
    int id;
    const char* text;
  };
  const Case buttons[] = {
      {kHexOpen, "HEX 開く"},
      {kHexSave, "HEX 保存"},
      {kRead, "リード"},
      {kWrite, "ライト"},
      {kVerify, "verify"},
      {kProgWrite, "Prog書き込み"},
      {kDataWrite, "Data書き込み"},
      {kConfWrite, "Conf書き込み"},
      {kErase, "消去"},
      {kAdjust, "調整"},
      {kHelp, "HELP"},
      {kPortSetting, "設定"},
      {kAutoDetect, "自動"},
      {kConfigSetting, "設定"},
  };
  for (const Case& c : buttons) {
    // ASSERT, because the next lines dereference the pointer.
    ASSERT_NE(dlg->ButtonItem(c.id), nullptr) << c.id;
    EXPECT_EQ(dlg->ButtonItem(c.id)->Text(), c.text);
    EXPECT_TRUE(dlg->ButtonItem(c.id)->IsEnabled()) << "no command is ever disabled";
  }
  for (int view : {kProgramView, kDataView, kUserIdView, kConfigDisplay}) {
    EXPECT_NE(dlg->RichEditItem(view), nullptr) << view;
  }
  EXPECT_NE(dlg->ComboItem(kDeviceCombo), nullptr);
  EXPECT_EQ(TextOf(kBlankText), "") << "the template text Static never shows";
}

// Measured as the toolkit draws them: a line of its own for each part, none broken again.
TEST_F(MainWindowTest, TwoLineLabelsBreakBetweenWordsNeverInside) {
  Start();
  struct Case {
    int id;
    // One entry for each drawn line, from the top; a label that stays on one line has a single
    // entry.
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {.id = kHexOpen, .lines = {"HEX", "開く"}},
      {.id = kHexSave, .lines = {"HEX", "保存"}},
      {.id = kProgWrite, .lines = {"Prog", "書き込み"}},
      {.id = kDataWrite, .lines = {"Data", "書き込み"}},
      {.id = kConfWrite, .lines = {"Conf", "書き込み"}},
      {.id = kErase, .lines = {"消去"}},
      {.id = kAdjust, .lines = {"調整"}},
      {.id = kHelp, .lines = {"HELP"}},
  };
  for (const Case& c : cases) EXPECT_EQ(ShownButtonLines(*dlg, c.id), c.lines) << c.id;
}

TEST_F(MainWindowTest, InitialisationFillsTheViewsFromTheBlankImage) {
  Start();
  // In the text column each word gives two characters, high byte first: 3FFF is 3F, which is '?',
  // and FF, which has no printable form and shows as '.'. Eight words make the sixteen characters.
  EXPECT_EQ(FirstLine(dlg->ProgramViewText()),
            "0000H : 3FFF 3FFF 3FFF 3FFF 3FFF 3FFF 3FFF 3FFF  ?.?.?.?.?.?.?.?.");
  EXPECT_EQ(LineOf(dlg->ProgramViewText(), 21),
            "00a8H : 3FFF 3FFF 3FFF 3FFF 3FFF 3FFF 3FFF 3FFF  ?.?.?.?.?.?.?.?.");
  // 8192 words at eight to a line give 1024 lines; a line break after the last one must not count
  // as another.
  EXPECT_EQ(dlg->RichEditItem(kProgramView)->LineCount(), 1024) << "8192 words of the 16F877A";
  EXPECT_EQ(FirstLine(TextOf(kDataView)), "0000H : FF FF FF FF FF FF FF FF  ........");
  // Four words give eight characters, and neither 00 nor 7F is printable, hence dots alone.
  EXPECT_EQ(TextOf(kUserIdView), "2000H : 007F 007F 007F 007F  ........");
  EXPECT_EQ(TextOf(kConfigDisplay), "3FFFH");
  EXPECT_EQ(TextOf(kPortLabel), "LPT1(378H)");
  EXPECT_EQ(TextOf(kProgramView), dlg->ProgramViewText());
  EXPECT_TRUE(Messages().empty());
}

TEST_F(MainWindowTest, VersionCommandShowsTheVersionBox) {
  Start();
  // Starts non-empty so that the last check fails if the callback never runs.
  std::vector<std::string> cut{"not shown"};
  // The box is up only during OnSysCommand, so it is measured and captured from within the reply,
  // before the button closes it.
  answerer.Reply({kIdOk,
                  {},
                  [&](Dialog& box) {
                    SaveScreenshotIfAsked(box, "version-box");
                    cut = CutTexts(box);
                  },
                  {}});
  dlg->OnSysCommand(kVersionCommand);
  ASSERT_EQ(answerer.Seen().size(), 1u);
  EXPECT_EQ(answerer.Seen()[0].templateId, kVersionDialog);
  EXPECT_EQ(answerer.Seen()[0].title, "Tesvoのﾊﾞｰｼﾞｮﾝ情報");
  // The project's one version, as tesvo-cli --version and the packages give it.
  EXPECT_NE(answerer.Seen()[0].text.find(kCaption + " Version " + std::string(kTesvoVersion)),
            std::string::npos)
      << answerer.Seen()[0].text;
  EXPECT_NE(answerer.Seen()[0].text.find("添付の README"), std::string::npos);
  EXPECT_FALSE(answerer.Seen()[0].unexpected);
  EXPECT_EQ(cut, std::vector<std::string>{});
}

TEST_F(MainWindowTest, SystemCommandsDifferingInTheLowFourBitsOpenTheVersionBoxToo) {
  Start();
  // One reply for two commands, since only the first may open the box: with the low four bits
  // cleared 0x001F becomes 0x0010, while 0x0020 stays as it is.
  answerer.Ok();
  dlg->OnSysCommand(0x001F);
  dlg->OnSysCommand(0x0020);
  ASSERT_EQ(answerer.Seen().size(), 1u);
  EXPECT_EQ(answerer.Seen()[0].templateId, kVersionDialog);
}

TEST_F(MainWindowTest, HelpOpensHelpTxtOfTheCurrentFolder) {
  Start();
  std::vector<std::string> opened;
  // The opener holds a reference to the local list. It is therefore taken out right after the
  // click, before an ASSERT can leave the test and let the list go.
  ui::SetShellOpener([&](const std::string& path) { opened.push_back(path); });
  Click(kHelp);
  ui::SetShellOpener({});
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(std::filesystem::path(opened[0]), std::filesystem::current_path() / "Help.txt")
      << opened[0];
  EXPECT_TRUE(Messages().empty());
}

// Started from another folder (a shortcut, a shell elsewhere), HELP finds the Help.txt
// installed beside the program, else the one in the prefix's share/tesvo.
TEST(HelpFileTest, TheCurrentFoldersFirstThenBesideTheProgramThenTheDataFolder) {
  struct Case {
    const char* what;
    bool inCurrent, besideProgram, inDataFolder;
    const char* opened;  // the folder of the Help.txt opened
  };
  const Case cases[] = {
      {.what = "all",
       .inCurrent = true,
       .besideProgram = true,
       .inDataFolder = true,
       .opened = "current"},
      {.what = "beside and data",
       .inCurrent = false,
       .besideProgram = true,
       .inDataFolder = true,
       .opened = "usr/bin"},
      {.what = "current only",
       .inCurrent = true,
       .besideProgram = false,
       .inDataFolder = false,
       .opened = "current"},
      {.what = "data only",
       .inCurrent = false,
       .besideProgram = false,
       .inDataFolder = true,
       .opened = "usr/share/tesvo"},
      {.what = "none",
       .inCurrent = false,
       .besideProgram = false,
       .inDataFolder = false,
       .opened = "current"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new folder for each case, so that no Help.txt of an earlier case can be found. The three
    // folders always exist; only the files in them differ.
    ScratchFolder dir;
    std::filesystem::create_directories(dir / "current");
    std::filesystem::create_directories(dir / "usr/bin");
    std::filesystem::create_directories(dir / "usr/share/tesvo");
    if (c.inCurrent) ScratchFolder::Write(dir / "current" / "Help.txt", "help");
    if (c.besideProgram) ScratchFolder::Write(dir / "usr/bin" / "Help.txt", "help");
    if (c.inDataFolder) ScratchFolder::Write(dir / "usr/share/tesvo" / "Help.txt", "help");
    // Only the current folder and the program's are passed in, so usr/share/tesvo has to be worked
    // out from usr/bin. With no file anywhere the answer is still a path, the one in the current
    // folder, and not an empty one.
    EXPECT_EQ(HelpFileToOpen(dir / "current", dir / "usr/bin"), dir / c.opened / "Help.txt");
  }
}

// In English HELP opens Help-en.txt wherever it finds one, before a Japanese guide nearer by;
// with no English guide anywhere, the Japanese one.
TEST(HelpFileTest, InEnglishTheEnglishGuideFirstThenTheJapaneseOne) {
  struct Case {
    const char* what;
    std::vector<std::string> files;  // folder/name, below the scratch folder
    const char* opened;
  };
  // The first case sets the two orders against each other: the language of the guide outranks the
  // nearness of its folder. In the last, nothing exists and the path returned keeps the English
  // name in the current folder.
  const Case cases[] = {
      {.what = "English in the data folder, Japanese here",
       .files = {"current/Help.txt", "usr/share/tesvo/Help-en.txt"},
       .opened = "usr/share/tesvo/Help-en.txt"},
      {.what = "both beside the program",
       .files = {"usr/bin/Help.txt", "usr/bin/Help-en.txt"},
       .opened = "usr/bin/Help-en.txt"},
      {.what = "Japanese only", .files = {"usr/bin/Help.txt"}, .opened = "usr/bin/Help.txt"},
      {.what = "none", .files = {}, .opened = "current/Help-en.txt"},
  };
  SetCurrentLanguage(Language::kEnglish);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder dir;
    for (const char* folder : {"current", "usr/bin", "usr/share/tesvo"})
      std::filesystem::create_directories(dir / folder);
    for (const std::string& file : c.files) ScratchFolder::Write(dir / file, "help");
    EXPECT_EQ(HelpFileToOpen(dir / "current", dir / "usr/bin"), dir / c.opened);
  }
  // The language outlasts this test, so it must be set back for the ones that follow. The loop
  // uses EXPECT and not ASSERT, which would return before reaching this line.
  SetCurrentLanguage(Language::kJapanese);
}

// In a standard Windows dialog Escape means Cancel and Enter means OK, and either would close it;
// this window has to stay open through both.
TEST_F(MainWindowTest, EnterAndEscapeLeaveTheWindowOpen) {
  Start();
  // In a view without a line break of its own; on a focused button Enter would click it.
  PressKey(*dlg, kDataView, VirtualKey::kEscape);
  PressKey(*dlg, kDataView, VirtualKey::kReturn);
  EXPECT_TRUE(WindowShown(*dlg));
  EXPECT_TRUE(Messages().empty());
}
}  // namespace
