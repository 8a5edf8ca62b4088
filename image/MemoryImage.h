#pragma once

#include <array>
#include <cstdint>

#include "image/DeviceInfo.h"
#include "image/FamilyTraits.h"

// The program's copy of one chip. The cell arrays have fixed capacities whatever device is
// current; the part in use follows the current device and is clamped to the capacities, so no
// operation reaches past them even for a device row whose sizes exceed them.
class MemoryImage {
 public:
  static constexpr int kProgramCapacity = 8192;
  static constexpr int kDataCapacity = 256;
  static constexpr int kUserIdCount = 4;
  static constexpr int kConfigCapacity = 2;

  static constexpr uint16_t kBlankProgram = 0x3FFF;
  static constexpr uint16_t kBlankData = 0x00FF;
  static constexpr uint16_t kBlankUserId = 0x007F;
  static constexpr uint16_t kBlankConfig = 0x3FFF;

  MemoryImage();
  virtual ~MemoryImage() = default;
  MemoryImage(const MemoryImage&) = default;
  MemoryImage& operator=(const MemoryImage&) = default;

  void AddDevice(const DeviceInfo& device);
  // Copies list entry `index` into the current device and sets deviceCount. An index outside
  // the list leaves the current device as it was and returns false.
  bool SetCurrentDevice(int32_t index);

  const DeviceInfo& Current() const { return current_; }
  const DeviceList& Devices() const { return devices_; }
  int32_t DeviceCount() const { return deviceCount_; }

  // Sizes of the areas in use, clamped to [0, capacity].
  int ProgramWords() const;
  int DataBytes() const;
  int ConfigWords() const { return Family().configWords; }
  const FamilyTraits& Family() const { return FamilyTraitsOf(current_); }

  std::array<uint16_t, kProgramCapacity> program;
  std::array<uint16_t, kDataCapacity> data;
  std::array<uint16_t, kUserIdCount> userId;
  std::array<uint16_t, kConfigCapacity> config;

 private:
  DeviceInfo current_;
  DeviceList devices_;
  int32_t deviceCount_ = 0;
};
