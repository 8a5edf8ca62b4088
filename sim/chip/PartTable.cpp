#include "sim/chip/PartTable.h"

#include <array>
#include <cctype>

namespace {

constexpr uint32_t Bit(uint8_t code) {
  return uint32_t{1} << code;
}

// The 16F84 has no device ID, no Begin Programming Only and no bulk erase commands; the
// 16F84A added them.
constexpr uint32_t kMissingOn16F84 = Bit(0x09) | Bit(0x0B) | Bit(0x18);

// Revisions are small non-zero values so that a reader which keeps the revision bits is
// caught; the 16F628A and 16F648A carry revisions seen on real chips.
constexpr std::array kParts = {
    PartSpec{"16F84", ChipFamily::kF84, 0, 0, 0, 1024, 64, 0x3FFF, 0, kMissingOn16F84},
    PartSpec{"16F84A", ChipFamily::kF84, 0x0560, 5, 1, 1024, 64, 0x3FFF, 0, 0},
    PartSpec{"16F627", ChipFamily::kF62x, 0x07A0, 5, 3, 1024, 128, 0x3DFF, 0, 0},
    PartSpec{"16F628", ChipFamily::kF62x, 0x07C0, 5, 3, 2048, 128, 0x3DFF, 0, 0},
    PartSpec{"16F627A", ChipFamily::kF62xA, 0x1040, 5, 8, 1024, 128, 0x21FF, 0, 0},
    PartSpec{"16F628A", ChipFamily::kF62xA, 0x1060, 5, 8, 2048, 128, 0x21FF, 0, 0},
    PartSpec{"16F648A", ChipFamily::kF62xA, 0x1100, 5, 1, 4096, 256, 0x21FF, 0, 0},
    PartSpec{"16F870", ChipFamily::kF87x, 0x0D00, 5, 2, 2048, 64, 0x3BFF, 0, 0},
    PartSpec{"16F871", ChipFamily::kF87x, 0x0D20, 5, 2, 2048, 64, 0x3BFF, 0, 0},
    PartSpec{"16F872", ChipFamily::kF87x, 0x08E0, 5, 2, 2048, 64, 0x3BFF, 0, 0},
    PartSpec{"16F873", ChipFamily::kF87x, 0x0960, 5, 6, 4096, 128, 0x3BFF, 0, 0},
    PartSpec{"16F874", ChipFamily::kF87x, 0x0920, 5, 6, 4096, 128, 0x3BFF, 0, 0},
    PartSpec{"16F876", ChipFamily::kF87x, 0x09E0, 5, 6, 8192, 256, 0x3BFF, 0, 0},
    PartSpec{"16F877", ChipFamily::kF87x, 0x09A0, 5, 6, 8192, 256, 0x3BFF, 0, 0},
    PartSpec{"16F873A", ChipFamily::kF87xA, 0x0E40, 4, 4, 4096, 128, 0x2FCF, 0, 0},
    PartSpec{"16F874A", ChipFamily::kF87xA, 0x0E60, 4, 4, 4096, 128, 0x2FCF, 0, 0},
    PartSpec{"16F876A", ChipFamily::kF87xA, 0x0E00, 4, 4, 8192, 256, 0x2FCF, 0, 0},
    PartSpec{"16F877A", ChipFamily::kF87xA, 0x0E20, 4, 4, 8192, 256, 0x2FCF, 0, 0},
    PartSpec{"16F87", ChipFamily::kF8788, 0x0720, 5, 0x11, 4096, 256, 0x3FFF, 0x0003, 0},
    PartSpec{"16F88", ChipFamily::kF8788, 0x0760, 5, 0x11, 4096, 256, 0x3FFF, 0x0003, 0},
};

}  // namespace

std::span<const PartSpec> AllParts() {
  return kParts;
}

std::string CanonicalPartName(std::string_view name) {
  std::string upper;
  upper.reserve(name.size());
  for (char c : name) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (upper.starts_with("PIC")) upper.erase(0, 3);
  return upper;
}

const PartSpec* FindPart(std::string_view name) {
  const std::string canonical = CanonicalPartName(name);
  for (const PartSpec& part : kParts) {
    if (part.name == canonical) return &part;
  }
  return nullptr;
}
