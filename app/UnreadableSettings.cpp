#include "app/UnreadableSettings.h"

#include <array>
#include <filesystem>
#include <string_view>

#include "app/DeviceDatabase.h"
#include "app/IniFile.h"
#include "app/SettingsTexts.h"
#include "file/FileRead.h"
#include "file/FileSizeLimit.h"
#include "file/Utf8Path.h"

namespace {

struct TypeWords {
  std::filesystem::file_type type;
  Text SettingsTexts::*words;
};

constexpr std::array<TypeWords, 5> kNotRegularWords = {{
    {.type = std::filesystem::file_type::directory, .words = &SettingsTexts::folder},
    {.type = std::filesystem::file_type::fifo, .words = &SettingsTexts::fifo},
    {.type = std::filesystem::file_type::socket, .words = &SettingsTexts::socket},
    {.type = std::filesystem::file_type::block, .words = &SettingsTexts::device},
    {.type = std::filesystem::file_type::character, .words = &SettingsTexts::device},
}};

std::string NotRegularText(const SettingsTexts& texts, std::filesystem::file_type type) {
  for (const TypeWords& words : kNotRegularWords) {
    if (words.type == type) return Fill(texts.notRegularAs, {texts.*words.words});
  }
  return std::string(texts.notRegular);
}

// The reason in the window's words; the system's own words of a failed open or read stay as
// they are, in parentheses.
std::string WindowReason(const SettingsTexts& texts, const FileBytes& failure) {
  switch (failure.fault) {
    case ReadFault::kNotRegular:
      return NotRegularText(texts, failure.notRegular);
    case ReadFault::kTooLarge:
      return Fill(texts.tooLarge, {std::to_string(kMaxReadBytes)});
    case ReadFault::kReadFailed:
      return Fill(texts.readFailed, {failure.reason});
    default:
      return Fill(texts.openFailed, {failure.reason});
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
      .window = Fill(SettingsText().unreadable, {path, WindowReason(SettingsText(), failure)}),
  };
}
