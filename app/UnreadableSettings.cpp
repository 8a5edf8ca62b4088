#include "app/UnreadableSettings.h"

#include <array>
#include <filesystem>
#include <string_view>

#include "app/DeviceDatabase.h"
#include "app/IniFile.h"
#include "file/FileRead.h"
#include "file/FileSizeLimit.h"
#include "file/Utf8Path.h"

namespace {

struct TypeWords {
  std::filesystem::file_type type;
  std::string_view japanese;
};

constexpr std::array<TypeWords, 5> kNotRegularWords = {{
    {.type = std::filesystem::file_type::directory, .japanese = "フォルダ"},
    {.type = std::filesystem::file_type::fifo, .japanese = "名前付きパイプ(FIFO)"},
    {.type = std::filesystem::file_type::socket, .japanese = "ソケット"},
    {.type = std::filesystem::file_type::block, .japanese = "デバイス"},
    {.type = std::filesystem::file_type::character, .japanese = "デバイス"},
}};

std::string NotRegularJapanese(std::filesystem::file_type type) {
  for (const TypeWords& words : kNotRegularWords) {
    if (words.type == type)
      return "は" + std::string(words.japanese) + "で、通常のファイルではありません。";
  }
  return "は通常のファイルではありません。";
}

// The reason in the window's words; the system's own words of a failed open or read stay as
// they are, in parentheses.
std::string JapaneseReason(const FileBytes& failure) {
  switch (failure.fault) {
    case ReadFault::kNotRegular:
      return NotRegularJapanese(failure.notRegular);
    case ReadFault::kTooLarge:
      return "は大きすぎます(読み込めるのは" + std::to_string(kMaxReadBytes) + "バイトまでです)。";
    case ReadFault::kReadFailed:
      return "を読み込めませんでした。\n(" + failure.reason + ")";
    default:
      return "を開けませんでした。\n(" + failure.reason + ")";
  }
}

}  // namespace

std::optional<UnreadableSettings> FindUnreadableSettings(const IniFile& ini) {
  const FileBytes& failure = ini.Snapshot().ReadFailure();
  if (failure.fault == ReadFault::kNone || failure.fault == ReadFault::kMissing) {
    return std::nullopt;
  }
  const std::string path = Utf8OfPath(ini.Path());
  return UnreadableSettings{
      .english = path + ": " + failure.reason + "; no setting can be read",
      .japanese = std::string(kNoDevicesMessage) + "\n" + path + "\n" + JapaneseReason(failure),
  };
}
