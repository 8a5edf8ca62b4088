#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "app/IniSnapshot.h"

// The settings file of a run (section/key=value text, names compared without case). It is read
// once, on the first look-up, into a snapshot that answers every later look-up, so a run sees
// one version of the file however many values it takes and whatever is edited meanwhile. A
// write starts from the file as it is on disk at that moment, so lines edited during the run
// stay byte for byte as they are; the snapshot then holds the text written. Not for use from
// several threads at once.
class IniFile {
 public:
  static constexpr size_t kMaxValueLength = IniSnapshot::kMaxValueLength;

  explicit IniFile(std::filesystem::path path);

  const std::filesystem::path& Path() const { return path_; }

  // The shipped settings file whose device rows this file's own are merged with
  // (DeviceDatabase): set when this file is the user's copy of it (SettingsPath); empty when
  // this file holds the device rows alone.
  void SetShippedFile(std::filesystem::path shipped) { shipped_ = std::move(shipped); }
  const std::filesystem::path& ShippedFile() const { return shipped_; }

  // The snapshot, reading the file if this is the first look-up.
  const IniSnapshot& Snapshot() const;

  std::string GetString(std::string_view section, std::string_view key,
                        std::string_view fallback) const {
    return Snapshot().GetString(section, key, fallback);
  }
  int32_t GetInt(std::string_view section, std::string_view key, int32_t fallback) const {
    return Snapshot().GetInt(section, key, fallback);
  }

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
  std::filesystem::path shipped_;
  mutable std::optional<IniSnapshot> snapshot_;
};
