#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "file/FileRead.h"

// The settings file's text as read at one moment, with the look-ups of the initialisation-file
// format (IniText) on it. Section and key names are compared without case.
class IniSnapshot {
 public:
  static constexpr size_t kMaxValueLength = 4095;

  // The file at `path`, read once. A missing or unreadable file gives a snapshot in which every
  // key reads its default.
  static IniSnapshot OfFile(const std::filesystem::path& path);
  explicit IniSnapshot(std::string text);

  // The value of `key` in `section` (at most kMaxValueLength characters), or `fallback` when
  // the file, the section or the key is missing.
  std::string GetString(std::string_view section, std::string_view key,
                        std::string_view fallback) const;
  // The value read as a decimal integer, or `fallback` when file, section or key is missing.
  int32_t GetInt(std::string_view section, std::string_view key, int32_t fallback) const;

  // The file as it was met when it could not be read (fault kMissing: there was none); a
  // snapshot of text that was read has fault kNone.
  const FileBytes& ReadFailure() const { return failure_; }

 private:
  IniSnapshot() = default;

  // The text of `section`, remembered for the next look-up in the same section.
  std::string_view SectionText(std::string_view section) const;

  bool readable_ = false;
  FileBytes failure_;
  std::string text_;
  // Offsets rather than a view, so that a copied snapshot stays valid.
  mutable std::string lastSection_;
  mutable size_t lastSectionBegin_ = 0;
  mutable size_t lastSectionSize_ = 0;
};
