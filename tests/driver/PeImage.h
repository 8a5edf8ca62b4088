#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The parts of a 32-bit PE image the driver checks look at, read with every offset and size
// checked against the file.
struct PeSection {
  std::string name;
  uint32_t virtualAddress = 0;
  uint32_t virtualSize = 0;
  uint32_t rawOffset = 0;
  uint32_t rawSize = 0;
  uint32_t characteristics = 0;
};

struct PeImport {
  std::string dll;
  std::vector<std::string> routines;  // by name; an import by ordinal reads "#<ordinal>"
};

struct PeImage {
  uint16_t machine = 0;
  uint16_t characteristics = 0;
  uint16_t optionalMagic = 0;
  uint32_t entryPoint = 0;  // relative virtual address
  uint32_t imageBase = 0;
  uint16_t osVersionMajor = 0;
  uint16_t osVersionMinor = 0;
  uint16_t subsystemVersionMajor = 0;
  uint16_t subsystemVersionMinor = 0;
  uint16_t subsystem = 0;
  uint16_t dllCharacteristics = 0;
  uint32_t checksum = 0;
  uint32_t checksumOffset = 0;  // file offset of the checksum field
  uint32_t exportDirectorySize = 0;
  uint32_t relocationFixups = 0;  // HIGHLOW entries over all relocation blocks
  std::vector<PeSection> sections;
  std::vector<PeImport> imports;

  const PeSection* SectionAt(uint32_t rva) const;
};

// The image in `file`, or nothing with the reason in `error`.
std::optional<PeImage> ReadPeImage(std::span<const uint8_t> file, std::string& error);

// The PE checksum of `file`: the 16-bit folded sum with the checksum field counted as zero,
// plus the file length.
uint32_t ComputePeChecksum(std::span<const uint8_t> file, uint32_t checksumOffset);
