#include "app/IniFile.h"

#include <optional>
#include <utility>

#include "app/IniText.h"
#include "file/FileRead.h"
#include "file/ReplaceFile.h"

IniFile::IniFile(std::filesystem::path path) : path_(std::move(path)) {}

const IniSnapshot& IniFile::Snapshot() const {
  if (!snapshot_) snapshot_ = IniSnapshot::OfFile(path_);
  return *snapshot_;
}

bool IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  const Entry entry{section, key, std::string(value)};
  return WriteStrings({&entry, 1});
}

bool IniFile::WriteStrings(std::span<const Entry> entries) {
  FileBytes file = ReadFileBytes(path_);
  // Never replace a file that is there but could not be read.
  if (!file.ok() && file.fault != ReadFault::kMissing) return false;
  const std::string text = file.ok() ? std::move(*file.bytes) : std::string();
  std::string updated = text;
  bool stored = true;
  for (const Entry& entry : entries) {
    std::optional<std::string> next =
        SetIniValue(updated, entry.section, entry.key, entry.value, kMaxValueLength);
    if (next) {
      updated = std::move(*next);
    } else {
      stored = false;
    }
  }
  if (updated == text) return stored;
  if (!ReplaceFile(path_, updated)) return false;
  snapshot_ = IniSnapshot(std::move(updated));
  return stored;
}

bool IniFile::WriteInt(std::string_view section, std::string_view key, int32_t value) {
  return WriteString(section, key, std::to_string(value));
}
