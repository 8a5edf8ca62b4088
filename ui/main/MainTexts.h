#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The main window's own messages and captions; the chip commands' messages are those of
// icsp/ChipCommandTexts.h, shared with tesvo-cli.
namespace main_texts {
// Windows users know the program by its Windows name; elsewhere it is plain Tesvo.
#ifdef _WIN32
inline constexpr std::string_view kTitle = "Tesvo for Windows";
#else
inline constexpr std::string_view kTitle = "Tesvo";
#endif
inline constexpr std::string_view kOutOfMemory = "メモリ不足エラーです。";
inline constexpr std::string_view kVersionMenuItem = "Tesvo のﾊﾞｰｼﾞｮﾝ情報(&A)...";
inline constexpr std::string_view kHelpFile = "Help.txt";
inline constexpr std::string_view kHexFilter =
    "Hexファイル(*.hex)|*.hex|すべてのファイル(*.*)|*.*||";
inline constexpr std::string_view kHexExtension = ".hex";

inline constexpr std::string_view kPortNotOpen = "ポートが初期化できていません！";
inline constexpr std::string_view kAskRead = "読み込みますがよろしいですか?";
inline constexpr std::string_view kAskWrite = "書込みますがよろしいですか?";
inline constexpr std::string_view kAskErase = "消去しますがよろしいですか";
// Before a device change, a HEX open or a read would replace views with typed edits in them.
inline constexpr std::string_view kAskDropEdits = "編集内容は失われます。よろしいですか?";
// Before a write of a configuration word that protects the chip: the heading above the
// warnings tesvo-cli gives for it, and the question below them.
inline constexpr std::string_view kProtectingWord =
    "このコンフィグワードはチップをプロテクトします:";
inline constexpr std::string_view kAskWriteProtectingWord =
    "プロテクトしたチップは消去するまで読み出しも照合もできません。書込みますか?";
// After the chip's and the row's parts, when they differ: the row's algorithm may harm the chip.
inline constexpr std::string_view kAskOtherPart =
    "\n選択したデバイスの方法で続けると、チップの内容や校正値を壊すおそれがあります。\n"
    "続けますか?";
// Below why an erase cannot put the chip's calibration back as read, in the OSCCAL entry.
inline constexpr std::string_view kAskOsccal =
    "\n消去すると工場出荷時の校正値が失われます。チップのOSCCALの値(34xx、\n"
    "以前に読み込んだHEXファイルの最終番地の値)を入力してください";
inline constexpr std::string_view kOsccalRefused = "3400-34FFまでの数字を入力してください";

inline constexpr std::string_view kWritingProgram = "書き込み中(プログラム)";
inline constexpr std::string_view kWritingData = "書き込み中(データ)";
inline constexpr std::string_view kWritingConfig = "書き込み中(コンフィグ)";

inline constexpr std::string_view kFailed = "失敗";
inline constexpr std::string_view kSizeTooLarge =
    "サイズが大きすぎます。\nデバイス設定が間違っている可能性があります。";
inline constexpr std::string_view kCannotOpenFile = "ファイルを開けませんでした。";
// A view whose text no longer has the dump layout (it cannot come from the dump editor).
inline constexpr std::string_view kViewUnreadable =
    "表示の内容を読み取れませんでした。\nこの領域は書き込まれていません。";
// The first start of a program installed where the user may not write: the settings now live
// in the user's own copy.
inline std::string UserSettingsMade(const std::filesystem::path& copy) {
  return "プログラムのフォルダに書き込めないため、設定ファイルを\n" + copy.string() +
         "\nに作成しました。以後はこのファイルを使います。";
}
}  // namespace main_texts
