#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/IniFile.h"

// The settings file's text read once, with the same look-ups as IniFile: for readers that ask
// for many keys in one go (the device rows), so the file is not read again for every key.
class IniSnapshot {
 public:
  // A missing or unreadable file gives a snapshot in which every key reads its default.
  explicit IniSnapshot(const IniFile& ini);
  explicit IniSnapshot(std::string text);

  std::string GetString(std::string_view section, std::string_view key,
                        std::string_view fallback) const;
  int32_t GetInt(std::string_view section, std::string_view key, int32_t fallback) const;

 private:
  // The text of `section`, remembered for the next look-up in the same section.
  std::string_view SectionText(std::string_view section) const;

  bool readable_ = false;
  std::string text_;
  // Offsets rather than a view, so that a copied snapshot stays valid.
  mutable std::string lastSection_;
  mutable size_t lastSectionBegin_ = 0;
  mutable size_t lastSectionSize_ = 0;
};
