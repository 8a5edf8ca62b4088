#include "app/IniSnapshot.h"

#include <optional>
#include <utility>

#include "app/IniNumber.h"
#include "app/IniText.h"
#include "file/FileRead.h"

IniSnapshot IniSnapshot::OfFile(const std::filesystem::path& path) {
  FileBytes file = ReadFileBytes(path);
  if (!file.ok()) {
    IniSnapshot unread;
    unread.failure_ = std::move(file);
    return unread;
  }
  return IniSnapshot(std::move(*file.bytes));
}

IniSnapshot::IniSnapshot(std::string text) : readable_(true), text_(std::move(text)) {}

std::string_view IniSnapshot::SectionText(std::string_view section) const {
  if (lastSection_.empty() || lastSection_ != section) {
    const std::string_view found = FindIniSection(text_, section);
    lastSection_ = std::string(section);
    lastSectionBegin_ = found.empty() ? 0 : static_cast<size_t>(found.data() - text_.data());
    lastSectionSize_ = found.size();
  }
  return std::string_view(text_).substr(lastSectionBegin_, lastSectionSize_);
}

std::string IniSnapshot::GetString(std::string_view section, std::string_view key,
                                   std::string_view fallback) const {
  if (!readable_) return std::string(fallback);
  std::optional<std::string> value =
      FindIniValue(SectionText(section), section, key, kMaxValueLength);
  return value ? std::move(*value) : std::string(fallback);
}

int32_t IniSnapshot::GetInt(std::string_view section, std::string_view key,
                            int32_t fallback) const {
  if (!readable_) return fallback;
  const std::optional<std::string> value =
      FindIniValue(SectionText(section), section, key, kMaxValueLength);
  // An empty value counts as missing, as it does for the Windows profile functions.
  if (!value || value->empty()) return fallback;
  return ParseIniInt(*value);
}
