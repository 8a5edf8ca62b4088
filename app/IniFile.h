#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

// The initialisation-file semantics the program relies on (section/key=value text, names
// compared without case). Every call reads or rewrites the file on disk, so hand edits made
// between calls are seen, and a write leaves every other line byte for byte as it was.
class IniFile {
 public:
  static constexpr size_t kMaxValueLength = 4095;

  explicit IniFile(std::filesystem::path path);

  const std::filesystem::path& Path() const { return path_; }

  // The value of `key` in `section` (at most kMaxValueLength characters), or `fallback` when
  // the file, the section or the key is missing.
  std::string GetString(std::string_view section, std::string_view key,
                        std::string_view fallback) const;
  // The value read as a decimal integer, or `fallback` when file, section or key is missing.
  int32_t GetInt(std::string_view section, std::string_view key, int32_t fallback) const;

  // Sets key=value, creating the file, the section or the key when missing. Returns false when
  // the file could not be written; the file on disk is then as it was.
  bool WriteString(std::string_view section, std::string_view key, std::string_view value);
  bool WriteInt(std::string_view section, std::string_view key, int32_t value);

  struct Entry {
    std::string_view section;
    std::string_view key;
    std::string value;
  };
  // Sets every entry in one reading and one replacement of the file. An entry whose names or
  // value cannot be stored is left out and makes the result false; the others are written.
  bool WriteStrings(std::span<const Entry> entries);

 private:
  std::filesystem::path path_;
};
