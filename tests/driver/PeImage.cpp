#include "tests/driver/PeImage.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr uint32_t kImportDirectory = 1;
constexpr uint32_t kExportDirectory = 0;
constexpr uint32_t kRelocationDirectory = 5;
constexpr uint16_t kRelocationHighLow = 3;

// Little-endian reads that refuse to leave the file.
class Reader {
 public:
  explicit Reader(std::span<const uint8_t> file) : file_(file) {}

  uint32_t Read(uint64_t offset, unsigned bytes) const {
    if (offset + bytes > file_.size()) {
      throw std::runtime_error("read past the end of the file at offset " + std::to_string(offset));
    }
    uint32_t value = 0;
    for (unsigned i = 0; i < bytes; ++i) {
      value |= static_cast<uint32_t>(file_[offset + i]) << (8 * i);
    }
    return value;
  }
  uint16_t U16(uint64_t offset) const { return static_cast<uint16_t>(Read(offset, 2)); }
  uint32_t U32(uint64_t offset) const { return Read(offset, 4); }

  std::string String(uint64_t offset) const {
    std::string text;
    for (;;) {
      const char c = static_cast<char>(Read(offset++, 1));
      if (c == '\0') {
        return text;
      }
      if (text.size() > 512) {
        throw std::runtime_error("unterminated name");
      }
      text += c;
    }
  }

 private:
  std::span<const uint8_t> file_;
};

uint64_t FileOffset(const PeImage& image, uint32_t rva) {
  const PeSection* section = image.SectionAt(rva);
  if (section == nullptr || rva - section->virtualAddress >= section->rawSize) {
    throw std::runtime_error("address " + std::to_string(rva) + " lies in no section's data");
  }
  return static_cast<uint64_t>(section->rawOffset) + (rva - section->virtualAddress);
}

void ReadImports(const Reader& in, uint32_t directory, PeImage& image) {
  for (uint32_t descriptor = directory;; descriptor += 20) {
    const uint64_t at = FileOffset(image, descriptor);
    const uint32_t lookup = in.U32(at);
    const uint32_t name = in.U32(at + 12);
    const uint32_t addresses = in.U32(at + 16);
    if (lookup == 0 && name == 0 && addresses == 0) {
      return;
    }
    if (image.imports.size() > 64) {
      throw std::runtime_error("unterminated import directory");
    }
    PeImport import{in.String(FileOffset(image, name)), {}};
    for (uint32_t thunk = lookup != 0 ? lookup : addresses;; thunk += 4) {
      const uint32_t entry = in.U32(FileOffset(image, thunk));
      if (entry == 0) {
        break;
      }
      if (import.routines.size() > 4096) {
        throw std::runtime_error("unterminated import list of " + import.dll);
      }
      if (entry & 0x80000000u) {
        import.routines.push_back("#" + std::to_string(entry & 0xFFFFu));
      } else {
        import.routines.push_back(in.String(FileOffset(image, entry) + 2));
      }
    }
    image.imports.push_back(std::move(import));
  }
}

void ReadRelocations(const Reader& in, uint32_t directory, uint32_t size, PeImage& image) {
  uint32_t done = 0;
  while (done + 8 <= size) {
    const uint64_t block = FileOffset(image, directory + done);
    const uint32_t blockSize = in.U32(block + 4);
    if (blockSize < 8 || blockSize % 2 != 0 || done + blockSize > size) {
      throw std::runtime_error("malformed relocation block");
    }
    for (uint32_t entry = 8; entry < blockSize; entry += 2) {
      if ((in.U16(block + entry) >> 12) == kRelocationHighLow) {
        ++image.relocationFixups;
      }
    }
    done += blockSize;
  }
}

PeImage Read(std::span<const uint8_t> file) {
  const Reader in(file);
  if (in.U16(0) != 0x5A4D) {
    throw std::runtime_error("no MZ header");
  }
  const uint32_t pe = in.U32(0x3C);
  if (in.U32(pe) != 0x00004550) {
    throw std::runtime_error("no PE signature");
  }
  PeImage image;
  const uint64_t coff = pe + 4;
  image.machine = in.U16(coff);
  const uint16_t sectionCount = in.U16(coff + 2);
  const uint16_t optionalSize = in.U16(coff + 16);
  image.characteristics = in.U16(coff + 18);

  const uint64_t optional = coff + 20;
  image.optionalMagic = in.U16(optional);
  if (image.optionalMagic != 0x10B || optionalSize < 96) {
    throw std::runtime_error("not a PE32 optional header");
  }
  image.entryPoint = in.U32(optional + 16);
  image.imageBase = in.U32(optional + 28);
  image.osVersionMajor = in.U16(optional + 40);
  image.osVersionMinor = in.U16(optional + 42);
  image.subsystemVersionMajor = in.U16(optional + 48);
  image.subsystemVersionMinor = in.U16(optional + 50);
  image.checksum = in.U32(optional + 64);
  image.checksumOffset = static_cast<uint32_t>(optional + 64);
  image.subsystem = in.U16(optional + 68);
  image.dllCharacteristics = in.U16(optional + 70);
  const uint32_t directoryCount = in.U32(optional + 92);
  if (96 + 8ull * directoryCount > optionalSize) {
    throw std::runtime_error("data directories overrun the optional header");
  }
  auto directory = [&](uint32_t index, uint32_t& rva, uint32_t& size) {
    rva = size = 0;
    if (index < directoryCount) {
      rva = in.U32(optional + 96 + 8 * index);
      size = in.U32(optional + 100 + 8 * index);
    }
  };

  const uint64_t sectionTable = optional + optionalSize;
  for (uint16_t i = 0; i < sectionCount; ++i) {
    const uint64_t at = sectionTable + 40ull * i;
    PeSection section;
    for (unsigned c = 0; c < 8; ++c) {
      const char ch = static_cast<char>(in.Read(at + c, 1));
      if (ch == '\0') {
        break;
      }
      section.name += ch;
    }
    section.virtualSize = in.U32(at + 8);
    section.virtualAddress = in.U32(at + 12);
    section.rawSize = in.U32(at + 16);
    section.rawOffset = in.U32(at + 20);
    section.characteristics = in.U32(at + 36);
    if (section.rawSize != 0 &&
        static_cast<uint64_t>(section.rawOffset) + section.rawSize > file.size()) {
      throw std::runtime_error("section " + section.name + " runs past the end of the file");
    }
    image.sections.push_back(section);
  }

  uint32_t rva = 0;
  uint32_t size = 0;
  directory(kExportDirectory, rva, size);
  image.exportDirectorySize = size;
  directory(kImportDirectory, rva, size);
  if (rva != 0) {
    ReadImports(in, rva, image);
  }
  directory(kRelocationDirectory, rva, size);
  if (rva != 0) {
    ReadRelocations(in, rva, size, image);
  }
  return image;
}

}  // namespace

const PeSection* PeImage::SectionAt(uint32_t rva) const {
  for (const PeSection& section : sections) {
    const uint32_t extent = std::max(section.virtualSize, section.rawSize);
    if (rva >= section.virtualAddress && rva - section.virtualAddress < extent) {
      return &section;
    }
  }
  return nullptr;
}

std::optional<PeImage> ReadPeImage(std::span<const uint8_t> file, std::string& error) {
  try {
    return Read(file);
  } catch (const std::runtime_error& failure) {
    error = failure.what();
    return std::nullopt;
  }
}

uint32_t ComputePeChecksum(std::span<const uint8_t> file, uint32_t checksumOffset) {
  uint64_t sum = 0;
  for (size_t i = 0; i < file.size(); i += 2) {
    if (i >= checksumOffset && i < checksumOffset + 4) {
      continue;
    }
    uint32_t word = file[i];
    if (i + 1 < file.size()) {
      word |= static_cast<uint32_t>(file[i + 1]) << 8;
    }
    sum += word;
    sum = (sum & 0xFFFF) + (sum >> 16);
  }
  sum = (sum & 0xFFFF) + (sum >> 16);
  return static_cast<uint32_t>(sum + file.size());
}
