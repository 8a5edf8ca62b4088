#include "ui/main/MainTemplates.h"

#include "app/Version.h"
#include "image/DumpViews.h"
#include "ui/main/MainIds.h"
#include "ui/main/MainTexts.h"

namespace {
using namespace main_ids;
using K = ControlKind;
namespace S = ControlStyle;

constexpr uint32_t kTwoLines = S::TwoLineLabel;
constexpr uint32_t kDumpView = S::Multiline | S::VScroll | S::Border;

DialogTemplate MakeMainTemplate() {
  DialogTemplate t;
  t.id = kMainDialog;
  t.title = std::string(main_texts::kTitle);
  t.fontName = "ＭＳ ゴシック";
  t.pointSize = 11;
  t.width = 413;
  t.height = 287;
  t.style = DialogStyle::SystemMenu | DialogStyle::MinimizeBox | DialogStyle::AppWindow;
  t.controls = {
      {kHexOpen, K::PushButton, "HEX 開く", 7, 6, 25, 25, kTwoLines},
      {kHexSave, K::PushButton, "HEX 保存", 32, 6, 25, 25, kTwoLines},
      {kRead, K::PushButton, "リード", 80, 6, 28, 25, S::None},
      {kWrite, K::PushButton, "ライト", 108, 6, 28, 25, S::None},
      {kVerify, K::PushButton, "verify", 136, 6, 28, 25, S::None},
      {kProgWrite, K::PushButton, "Prog書き込み", 168, 6, 30, 25, kTwoLines},
      {kDataWrite, K::PushButton, "Data書き込み", 198, 6, 30, 25, kTwoLines},
      {kConfWrite, K::PushButton, "Conf書き込み", 228, 6, 30, 25, kTwoLines},
      {kErase, K::PushButton, "消去", 264, 6, 25, 25, kTwoLines},
      {kAdjust, K::PushButton, "調整", 303, 6, 25, 25, kTwoLines},
      {kHelp, K::PushButton, "HELP", 373, 6, 25, 25, kTwoLines},
      {kPortSetting, K::PushButton, "設定", 374, 54, 23, 14, S::None},
      {kPortLabel, K::Label, "LPT1(378H)", 316, 54, 45, 12, S::CenterVertical},
      {kDeviceCombo, K::DropList, "", 306, 89, 62, 82, S::VScroll},
      {kAutoDetect, K::PushButton, "自動", 373, 87, 23, 14, S::None},
      {kConfigSetting, K::PushButton, "設定", 372, 124, 23, 14, S::None},
      {kConfigDisplay, K::RichEdit, "", 308, 124, 58, 12, S::ReadOnly | S::Border},
      {kProgramView, K::RichEdit, "", 14, 66, 274, 102, kDumpView | S::WantReturn},
      {kDataView, K::RichEdit, "", 15, 198, 178, 73, kDumpView},
      {kUserIdView, K::RichEdit, "", 235, 198, 152, 14, S::Border},
      {kBlankText, K::Label, "Static", 209, 228, 189, 41, S::None},
      {kNoId, K::GroupBox, "ポート", 302, 42, 97, 29, S::None},
      {kNoId, K::GroupBox, "デバイス設定", 302, 75, 97, 29, S::None},
      {kNoId, K::GroupBox, "コンフィグワード", 302, 109, 97, 33, S::None},
      {kNoId, K::GroupBox, "プログラムエリア", 7, 42, 293, 133, S::None},
      {kNoId, K::GroupBox, "データエリア", 7, 180, 199, 95, S::None},
      {kNoId, K::GroupBox, "ユーザーID", 209, 180, 189, 38, S::None},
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

DialogTemplate MakeVersionTemplate() {
  DialogTemplate t;
  t.id = kVersionDialog;
  t.title = "Tesvoのﾊﾞｰｼﾞｮﾝ情報";
  t.fontName = "ＭＳ Ｐゴシック";
  t.pointSize = 9;
  t.width = 218;
  t.height = 95;
  t.style = DialogStyle::SystemMenu | DialogStyle::CenterOnOwner;
  t.controls = {
      {kNoId, K::Icon, "", 11, 10, 20, 20, S::None},
      {kNoId, K::Label, std::string(main_texts::kTitle) + " Version " + std::string(kTesvoVersion),
       40, 12, 168, 8, S::CenterText},
      {kNoId, K::Label,
       "PIC16 フラッシュマイコンを ICSP で読み書きするプログラマです。\n"
       "使用・配布の条件は添付の README に従います。\n"
       "不具合の報告先は Help.txt の「困ったときは」にあります。",
       14, 32, 196, 34, S::None},
      {kIdOk, K::DefPushButton, "OK", 84, 74, 50, 14, S::None},
  };
  return t;
}
}  // namespace

const DialogTemplate& MainDialogTemplate() {
  static const DialogTemplate t = MakeMainTemplate();
  return t;
}

const DialogTemplate& VersionDialogTemplate() {
  static const DialogTemplate t = MakeVersionTemplate();
  return t;
}

const std::array<std::pair<int, std::string_view>, 10>& MainTooltips() {
  static const std::array<std::pair<int, std::string_view>, 10> tips = {{
      {kHexOpen, "Hexファイルを読み込みます"},
      {kHexSave, "Hexファイルを保存します"},
      {kRead, "PICのすべての領域を読み込みます"},
      {kWrite, "PICにすべての領域を書き込みます"},
      {kVerify, "PICの内容をべりファイします"},
      {kProgWrite, "PICにプログラム領域のみ書き込みます"},
      {kDataWrite, "PICにデータ領域のみ書き込みます"},
      {kConfWrite, "PICにコンフィグ領域のみ書き込みます"},
      {kErase, "PICのすべての領域を消去します"},
      {kAdjust, "プログラマの書込みが不安定な場合使用します"},
  }};
  return tips;
}
