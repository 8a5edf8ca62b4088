#include "app/IniFile.h"

#include <optional>
#include <utility>

#include "app/FileContents.h"
#include "app/IniSnapshot.h"
#include "app/IniText.h"

IniFile::IniFile(std::filesystem::path path) : path_(std::move(path)) {}

std::string IniFile::GetString(std::string_view section, std::string_view key,
                               std::string_view fallback) const {
  return IniSnapshot(*this).GetString(section, key, fallback);
}

int32_t IniFile::GetInt(std::string_view section, std::string_view key, int32_t fallback) const {
  return IniSnapshot(*this).GetInt(section, key, fallback);
}

bool IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  std::error_code ec;
  const bool exists = std::filesystem::exists(path_, ec);
  std::optional<std::string> text = exists ? ReadFileBytes(path_) : std::string();
  if (!text) return false;  // never replace a file that could not be read
  const std::optional<std::string> updated =
      SetIniValue(*text, section, key, value, kMaxValueLength);
  if (!updated) return false;
  if (exists && *updated == *text) return true;
  return ReplaceFileBytes(path_, *updated);
}

bool IniFile::WriteInt(std::string_view section, std::string_view key, int32_t value) {
  return WriteString(section, key, std::to_string(value));
}
