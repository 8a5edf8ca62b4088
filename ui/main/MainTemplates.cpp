#include "ui/main/MainTemplates.h"

#include "app/Version.h"
#include "image/DumpViews.h"
#include "ui/main/MainIds.h"
#include "ui/main/MainTexts.h"
#include "ui/main/MainWindowTexts.h"
#include "ui/platform/DialogFonts.h"

namespace {
using namespace main_ids;
using K = ControlKind;
namespace S = ControlStyle;

constexpr uint32_t kTwoLines = S::TwoLineLabel;
constexpr uint32_t kDumpView = S::Multiline | S::VScroll | S::Border;

DialogTemplate MakeMainTemplate(const MainWindowTexts& texts) {
  DialogTemplate t;
  t.id = kMainDialog;
  t.title = std::string(main_texts::kTitle);
  t.fontName = kGothicFace;
  t.pointSize = 11;
  t.width = 413;
  t.height = 287;
  t.style = DialogStyle::SystemMenu | DialogStyle::MinimizeBox | DialogStyle::AppWindow;
  t.controls = {
      {kHexOpen, K::PushButton, std::string(texts.hexOpen), 7, 6, 25, 25, kTwoLines},
      {kHexSave, K::PushButton, std::string(texts.hexSave), 32, 6, 25, 25, kTwoLines},
      {kRead, K::PushButton, std::string(texts.read), 80, 6, 28, 25, S::None},
      {kWrite, K::PushButton, std::string(texts.write), 108, 6, 28, 25, S::None},
      {kVerify, K::PushButton, std::string(texts.verify), 136, 6, 28, 25, S::None},
      {kProgWrite, K::PushButton, std::string(texts.progWrite), 168, 6, 30, 25, kTwoLines},
      {kDataWrite, K::PushButton, std::string(texts.dataWrite), 198, 6, 30, 25, kTwoLines},
      {kConfWrite, K::PushButton, std::string(texts.confWrite), 228, 6, 30, 25, kTwoLines},
      {kErase, K::PushButton, std::string(texts.erase), 264, 6, 25, 25, kTwoLines},
      {kAdjust, K::PushButton, std::string(texts.adjust), 303, 6, 25, 25, kTwoLines},
      {kHelp, K::PushButton, std::string(texts.help), 373, 6, 25, 25, kTwoLines},
      {kPortSetting, K::PushButton, std::string(texts.portSetting), 374, 54, 23, 14, S::None},
      {kPortLabel, K::Label, "LPT1(378H)", 316, 54, 45, 12, S::CenterVertical},
      {kDeviceCombo, K::DropList, "", 306, 89, 62, 82, S::VScroll},
      {kAutoDetect, K::PushButton, std::string(texts.autoDetect), 373, 87, 23, 14, S::None},
      {kConfigSetting, K::PushButton, std::string(texts.configSetting), 372, 124, 23, 14, S::None},
      {kConfigDisplay, K::RichEdit, "", 308, 124, 58, 12, S::ReadOnly | S::Border},
      {kProgramView, K::RichEdit, "", 14, 66, 274, 102, kDumpView | S::WantReturn},
      {kDataView, K::RichEdit, "", 15, 198, 178, 73, kDumpView},
      {kUserIdView, K::RichEdit, "", 235, 198, 152, 14, S::Border},
      {kBlankText, K::Label, "Static", 209, 228, 189, 41, S::None},
      {kNoId, K::GroupBox, std::string(texts.portFrame), 302, 42, 97, 29, S::None},
      {kNoId, K::GroupBox, std::string(texts.deviceFrame), 302, 75, 97, 29, S::None},
      {kNoId, K::GroupBox, std::string(texts.configFrame), 302, 109, 97, 33, S::None},
      {kNoId, K::GroupBox, std::string(texts.programFrame), 7, 42, 293, 133, S::None},
      {kNoId, K::GroupBox, std::string(texts.dataFrame), 7, 180, 199, 95, S::None},
      {kNoId, K::GroupBox, std::string(texts.userIdFrame), 209, 180, 189, 38, S::None},
      {kNoId, K::Label, std::string(kProgramViewHeading), 16, 55, 263, 8, S::None},
      {kNoId, K::Label, std::string(kDataViewHeading), 17, 187, 176, 8, S::None},
      {kNoId, K::Label, std::string(kUserIdViewHeading), 237, 188, 152, 8, S::None},
  };
  // The dump views take the height the user gives the window, the program view the most; the
  // buttons and the frames on the right keep their places. Made as small as the lines allow,
  // the window fits a 1366x768 screen at 150 % and its views scroll: the program area gives
  // up what keeps the user ID frame below the configuration frame, the data area what leaves
  // its view two lines.
  t.stretchLines = {
      {.y = 150, .share = 2, .mostLost = 33},
      {.y = 240, .share = 1, .mostLost = 54},
  };
  return t;
}

DialogTemplate MakeVersionTemplate(const MainWindowTexts& texts) {
  DialogTemplate t;
  t.id = kVersionDialog;
  t.title = std::string(texts.versionTitle);
  t.fontName = kProportionalGothicFace;
  t.pointSize = 9;
  t.width = 218;
  t.height = 95;
  t.style = DialogStyle::SystemMenu | DialogStyle::CenterOnOwner;
  t.controls = {
      {kNoId, K::Icon, "", 11, 10, 20, 20, S::None},
      {kNoId, K::Label, std::string(main_texts::kTitle) + " Version " + std::string(kTesvoVersion),
       40, 12, 168, 8, S::CenterText},
      {kNoId, K::Label, std::string(texts.versionAbout), 14, 32, 196, 34, S::None},
      {kIdOk, K::DefPushButton, "OK", 84, 74, 50, 14, S::None},
  };
  return t;
}
}  // namespace

// Made once for each language: a test may show the windows in either.
const DialogTemplate& MainDialogTemplate() {
  static const DialogTemplate japanese = MakeMainTemplate(kMainWindowTextsJapanese);
  static const DialogTemplate english = MakeMainTemplate(kMainWindowTextsEnglish);
  return ForLanguage(japanese, english);
}

const DialogTemplate& VersionDialogTemplate() {
  static const DialogTemplate japanese = MakeVersionTemplate(kMainWindowTextsJapanese);
  static const DialogTemplate english = MakeVersionTemplate(kMainWindowTextsEnglish);
  return ForLanguage(japanese, english);
}

std::array<std::pair<int, std::string_view>, 10> MainTooltips() {
  const MainWindowTexts& texts = MainWindowText();
  return {{
      {kHexOpen, texts.hexOpenTip},
      {kHexSave, texts.hexSaveTip},
      {kRead, texts.readTip},
      {kWrite, texts.writeTip},
      {kVerify, texts.verifyTip},
      {kProgWrite, texts.progWriteTip},
      {kDataWrite, texts.dataWriteTip},
      {kConfWrite, texts.confWriteTip},
      {kErase, texts.eraseTip},
      {kAdjust, texts.adjustTip},
  }};
}
