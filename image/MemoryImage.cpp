#include "image/MemoryImage.h"

#include <algorithm>

MemoryImage::MemoryImage() {
  program.fill(kBlankProgram);
  data.fill(kBlankData);
  userId.fill(kBlankUserId);
  config.fill(kBlankConfig);
}

void MemoryImage::AddDevice(const DeviceInfo& device) { devices_.push_back(device); }

bool MemoryImage::SetCurrentDevice(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= devices_.size()) return false;
  current_ = devices_[static_cast<size_t>(index)];
  deviceCount_ = static_cast<int32_t>(devices_.size());
  return true;
}

int MemoryImage::ProgramWords() const { return std::clamp(current_.progSize, 0, kProgramCapacity); }

int MemoryImage::DataBytes() const { return std::clamp(current_.dataSize, 0, kDataCapacity); }
