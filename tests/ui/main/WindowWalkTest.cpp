// Every window of the program, walked as a user would open it, in either language: the main
// window, the version box, the port settings, each family's configuration editor, the
// calibration and a chip command with their progress windows, the OSCCAL entry, the file
// dialog and every message box on the way. Each text is read back from the toolkit, so a text
// that bypasses the tables shows in the wrong language.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "sim/SimulatorSettings.h"
#include "tests/support/MainWindowFixture.h"
#include "text/Language.h"
#include "ui/config/ConfEtcDlg.h"
#include "ui/dialogs/ProgressDlg.h"
#include "ui/main/MainIds.h"
#include "ui/main/OsccalEntryDlg.h"
#include "ui/testing/PollTimer.h"
#include "ui/testing/Screenshot.h"
#include "ui/testing/ShownTexts.h"
#include "ui/testing/ShownWindows.h"
#include "ui/testing/TextFit.h"
#include "ui/testing/UserInput.h"

namespace {
using namespace main_ids;

constexpr int k16F84A = 1;

// Kana, kanji, the full-width forms and the half-width katakana: what no English text holds.
bool HasJapanese(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      ++i;
      continue;
    }
    const int length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
    char32_t code = byte & (length == 4 ? 0x07 : length == 3 ? 0x0F : 0x1F);
    for (int k = 1; k < length && i + k < text.size(); ++k)
      code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    if ((code >= 0x3000 && code <= 0x30FF) || (code >= 0x3400 && code <= 0x9FFF) ||
        (code >= 0xFF00 && code <= 0xFFEF))
      return true;
    i += static_cast<size_t>(length);
  }
  return false;
}

// The text without its line breaks (LF or CR LF) and blanks.
std::string OneLine(std::string text) {
  std::erase_if(text, [](char c) { return c == '\r' || c == '\n' || c == ' '; });
  return text;
}

struct WalkedWindow {
  std::string name;
  std::vector<std::string> texts;
  std::vector<std::string> cut;  // texts the window does not show whole
};

class WindowWalkTest : public MainWindowFixture {
 protected:
  void TearDown() override {
    MainWindowFixture::TearDown();
    SetCurrentLanguage(Language::kJapanese);
  }

  // Opens every window once, in the current language, and notes what each showed.
  void Walk(const std::string& screenshotPrefix) {
    prefix_ = screenshotPrefix;
    SetSetting("selectDevice", std::to_string(k16F84A));
    SetSetting("cleanningNum", "2");
    // On the simulator's real-time clock, so that a command lasts long enough to be looked at.
    MakeBackend("PIC16F84A",
                [](SimulatorSettings& settings) { settings.clock = SimClockKind::kReal; });
    Start();
    Note("main-window", *dlg);

    answerer.Reply({kIdOk, {}, [this](Dialog& box) { Note("version-box", box); }, {}});
    dlg->OnSysCommand(kVersionCommand);

    answerer.Reply({kIdCancel, {}, [this](Dialog& box) { Note("port-setting", box); }, {}});
    Click(kPortSetting);

    WalkConfigEditors();

    answerer.Ok();
    {
      PollTimer watch(5, [this] { NoteProgress("calibration-progress", false); });
      Click(kAdjust);
    }

    // A write, cancelled once its progress window shows an area; the stop's message follows.
    answerer.Ok();
    answerer.Ok();
    {
      PollTimer watch(5, [this] { NoteProgress("write-progress", true); });
      Click(kWrite);
    }

    answerer.Reply({kIdCancel, {}, [this](Dialog& box) { Note("osccal-entry", box); }, {}});
    OsccalEntryDlg entry("OSCCAL 0000H", std::nullopt);
    entry.DoModal(dlg.get());

    answerer.Reply({kIdCancel, "", {}, {}});
    Click(kHexOpen);

    // A port that is no port of the table: the label says the port failed, and a command
    // that the port is not open.
    dlg->Destroy();
    SetSetting("port", "LPT9");
    answerer.Ok();
    Start();
    Note("main-window-port-failed", *dlg);
    answerer.Ok();
    Click(kRead);

    int n = 0;
    for (const ModalSeen& seen : answerer.Seen()) {
      if (seen.kind == ModalSeen::Kind::Dialog) continue;  // noted above, control by control
      walked.push_back({"modal " + std::to_string(++n), {seen.title, seen.text}, {}});
      EXPECT_FALSE(seen.unexpected) << seen.title << ": " << seen.text;
    }
  }

  // The window named `name`, or an empty one when the walk never came to it.
  WalkedWindow Window(const std::string& name) const {
    for (const WalkedWindow& window : walked)
      if (window.name == name) return window;
    ADD_FAILURE() << "no window " << name;
    return {};
  }

  // A label the toolkit shows on two lines counts as the one text it is.
  void ExpectShows(const std::string& window, const std::string& text) const {
    const std::vector<std::string> texts = Window(window).texts;
    EXPECT_TRUE(
        std::any_of(texts.begin(), texts.end(),
                    [&](const std::string& shown) { return OneLine(shown) == OneLine(text); }))
        << window << " has no \"" << text << "\"";
  }

  // Whether a message box or file dialog on the way showed `text`.
  bool AModalShows(const std::string& text) const {
    return std::any_of(walked.begin(), walked.end(), [&](const WalkedWindow& window) {
      return window.name.rfind("modal ", 0) == 0 &&
             std::find(window.texts.begin(), window.texts.end(), text) != window.texts.end();
    });
  }

  std::vector<WalkedWindow> walked;

 private:
  void Note(const std::string& name, const Dialog& dialog) {
    SaveScreenshotIfAsked(dialog, prefix_ + name);
    walked.push_back({name, ShownTexts(dialog), CutTexts(dialog)});
  }

  // One editor for each family: the families without one get the hexadecimal entry.
  void WalkConfigEditors() {
    std::set<int32_t> families;
    const DeviceList& devices = dlg->Image().Devices();
    for (size_t i = 0; i < devices.size(); ++i) {
      if (!families.insert(devices[i].devType).second) continue;
      ASSERT_TRUE(ChooseItem(*dlg, kDeviceCombo, static_cast<int>(i)));
      const std::string name = "config-" + devices[i].devName;
      answerer.Reply({kIdCancel, {}, [this, name](Dialog& editor) { Note(name, editor); }, {}});
      Click(kConfigSetting);
    }
    ASSERT_TRUE(ChooseItem(*dlg, kDeviceCombo, k16F84A));
    // The entry of a family without an editor of its own; every shipped family has one.
    uint16_t word = 0x3FFF;
    CConfEtcDlg entry;
    entry.SetTarget(word);
    answerer.Reply({kIdCancel, {}, [this](Dialog& box) { Note("config-entry", box); }, {}});
    entry.DoModal(dlg.get());
  }

  // The progress window, once it shows; for a command, once it names an area, and then
  // cancelled.
  void NoteProgress(const std::string& name, bool cancel) {
    if (progressNoted_.count(name) != 0) return;
    for (Dialog* shown : ShownDialogs()) {
      if (shown->Template().id != CProgressDlg::kTemplateId) continue;
      if (cancel && shown->Item(CProgressDlg::kStatusId)->Text().find("  ") == std::string::npos)
        continue;
      progressNoted_.insert(name);
      Note(name, *shown);
      if (!cancel) continue;
      SaveScreenshotIfAsked(*dlg, prefix_ + "main-window-" + name);
      shown->ButtonItem(kIdCancel)->Click();
    }
  }

  std::string prefix_;
  std::set<std::string> progressNoted_;
};

bool IsHexAddress(std::string_view text) {
  return text.size() == 5 && text.back() == 'H' &&
         std::all_of(text.begin(), text.end() - 1,
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool IsStoppedArea(std::string_view area) {
  if (area == "the whole chip" || area == "configuration") return true;
  for (std::string_view memory : {"program memory at ", "data EEPROM at "}) {
    if (area.starts_with(memory)) return IsHexAddress(area.substr(memory.size()));
  }
  return false;
}

// "Cancelled (VPP and VDD are off)", where the command stood (what it was doing, in which area,
// then ": stopped") and what that leaves of the chip, one line each. Plain string checks: GCC 12
// warns inside <regex> when it is built with the sanitizers.
bool IsEnglishStopMessage(const std::string& text) {
  constexpr std::string_view kHead = "Cancelled (VPP and VDD are off)\n";
  constexpr std::string_view kStopped = ": stopped\n";
  if (!text.starts_with(kHead)) return false;
  std::string_view rest = std::string_view(text).substr(kHead.size());
  const size_t stop = rest.find(kStopped);
  if (stop == std::string_view::npos) return false;
  std::string_view where = rest.substr(0, stop);
  const std::string_view outcome = rest.substr(stop + kStopped.size());
  bool knownStep = false;
  for (std::string_view step : {"Erasing ", "Checking ", "Writing ", "Reading back "}) {
    if (where.starts_with(step)) {
      where.remove_prefix(step.size());
      knownStep = true;
      break;
    }
  }
  return knownStep && IsStoppedArea(where) &&
         (outcome == "The chip is not fully written" ||
          outcome == "The write finished, but its read-back did not");
}

TEST_F(WindowWalkTest, InEnglishNoWindowShowsAJapaneseTextAndEveryTextFits) {
  SetCurrentLanguage(Language::kEnglish);
  Walk("en-");
  for (const char* name : {"main-window", "version-box", "port-setting", "calibration-progress",
                           "write-progress", "osccal-entry", "config-PIC16F84", "config-PIC16F873A",
                           "config-PIC16F87", "config-entry"}) {
    EXPECT_FALSE(Window(name).texts.empty()) << name;
  }
  for (const WalkedWindow& window : walked) {
    for (const std::string& text : window.texts)
      EXPECT_FALSE(HasJapanese(text)) << window.name << ": \"" << text << "\"";
    EXPECT_EQ(window.cut, std::vector<std::string>{}) << window.name;
  }
  ExpectShows("main-window", "Open HEX");
  ExpectShows("main-window", "&About Tesvo...");
  ExpectShows("main-window", "Opens a HEX file");
  ExpectShows("version-box", "About Tesvo");
  ExpectShows("port-setting", "Port settings");
  ExpectShows("config-PIC16F84", "Configuration");
  ExpectShows("calibration-progress", "Calibrating the port...");
  ExpectShows("write-progress", "Cancel");
  ExpectShows("osccal-entry", "Put back and erase");
  ExpectShows("main-window-port-failed", "Failed");
  // The cancelled write says where it stopped in an English sentence.
  EXPECT_TRUE(std::any_of(walked.begin(), walked.end(), [](const WalkedWindow& window) {
    return window.texts.size() == 2 && IsEnglishStopMessage(window.texts[1]);
  }));
  EXPECT_TRUE(AModalShows("HEX files (*.hex)|*.hex|All files (*.*)|*.*||"));
}

// The same walk in the program's own language finds the texts it has always shown.
TEST_F(WindowWalkTest, InJapaneseTheWindowsShowTheirJapaneseTexts) {
  Walk("ja-");
  struct Case {
    const char* window;
    const char* text;
  };
  const Case cases[] = {
      {"main-window", "HEX 開く"},
      {"main-window", "コンフィグワード"},
      {"main-window", "Tesvo のﾊﾞｰｼﾞｮﾝ情報(&A)..."},
      {"main-window", "PICのすべての領域を読み込みます"},
      {"version-box", "Tesvoのﾊﾞｰｼﾞｮﾝ情報"},
      {"port-setting", "ポートの設定"},
      {"config-PIC16F84", "コンフィグ設定"},
      {"config-PIC16F84", "バイナリ:"},
      {"config-entry", "バイナリ:"},
      {"calibration-progress", "ポートの調整"},
      {"calibration-progress", "ポートを調整しています..."},
      {"write-progress", "書き込み"},
      {"osccal-entry", "書き戻して消去"},
      {"main-window-port-failed", "失敗"},
  };
  for (const Case& c : cases) ExpectShows(c.window, c.text);
  for (const char* message :
       {"ポートを調整します。PICをプログラマからはずしてください", "書込みますがよろしいですか?",
        "Hexファイル(*.hex)|*.hex|すべてのファイル(*.*)|*.*||"}) {
    EXPECT_TRUE(AModalShows(message)) << message;
  }
}
}  // namespace
