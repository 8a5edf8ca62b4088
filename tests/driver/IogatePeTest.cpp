// Reads the cross-built iogate.sys as a PE file: a 32-bit x86 kernel driver for Windows 5.01
// that imports only the kernel routines the driver calls.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "tests/driver/PeImage.h"

namespace {

std::vector<uint8_t> ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

class IogateImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    file = ReadFile(IOGATE_SYS);
    ASSERT_FALSE(file.empty()) << "cannot read " << IOGATE_SYS;
    std::string error;
    auto read = ReadPeImage(file, error);
    ASSERT_TRUE(read) << error;
    image = *read;
  }

  std::vector<uint8_t> file;
  PeImage image;
};

TEST_F(IogateImageTest, IsANativeX86ImageForWindows501) {
  EXPECT_EQ(image.machine, 0x014C) << "i386";
  EXPECT_EQ(image.optionalMagic, 0x010B) << "PE32";
  EXPECT_TRUE(image.characteristics & 0x0002) << "executable image";
  EXPECT_FALSE(image.characteristics & 0x2000) << "no DLL flag";
  EXPECT_EQ(image.subsystem, 1) << "native subsystem";
  EXPECT_EQ(image.subsystemVersionMajor, 5);
  EXPECT_EQ(image.subsystemVersionMinor, 1);
  EXPECT_EQ(image.osVersionMajor, 5);
  EXPECT_EQ(image.osVersionMinor, 1);
  EXPECT_EQ(image.exportDirectorySize, 0u) << "no exports";
  EXPECT_EQ(image.checksum, ComputePeChecksum(file, image.checksumOffset));
}

TEST_F(IogateImageTest, EntersInCodeAndCanBeRelocated) {
  ASSERT_NE(image.entryPoint, 0u);
  const PeSection* entrySection = image.SectionAt(image.entryPoint);
  ASSERT_NE(entrySection, nullptr);
  EXPECT_TRUE(entrySection->characteristics & 0x20000000)
      << "entry in executable section " << entrySection->name;
  // The kernel loads drivers wherever it finds room.
  EXPECT_FALSE(image.characteristics & 0x0001) << "relocations not stripped";
  EXPECT_GT(image.relocationFixups, 0u);
}

TEST_F(IogateImageTest, ImportsOnlyTheKernelRoutinesItCalls) {
  ASSERT_EQ(image.imports.size(), 1u);
  EXPECT_EQ(Lower(image.imports[0].dll), "ntoskrnl.exe");
  const std::set<std::string> imported(image.imports[0].routines.begin(),
                                       image.imports[0].routines.end());
  const std::set<std::string> needed{
      // The port grant, the device and its link.
      "MmAllocateNonCachedMemory", "MmFreeNonCachedMemory", "RtlInitUnicodeString",
      "IoCreateDevice", "IoCreateSymbolicLink", "IoDeleteSymbolicLink", "IoDeleteDevice",
      "IoGetCurrentProcess", "Ke386IoSetAccessProcess", "Ke386SetIoAccessMap", "IofCompleteRequest",
      // The device's access list: the local system and the administrators only.
      "RtlCreateSecurityDescriptor", "RtlCreateAcl", "RtlAddAccessAllowedAce",
      "RtlSetDaclSecurityDescriptor", "ObOpenObjectByPointer", "ZwSetSecurityObject", "ZwClose",
      // The ports to open, from the service's Parameters key.
      "ZwOpenKey", "ZwQueryValueKey"};
  EXPECT_EQ(imported, needed);
  EXPECT_EQ(imported.size(), image.imports[0].routines.size()) << "a routine imported twice";
}

// Every cut of the real image is either read or refused with a reason, never read past.
TEST_F(IogateImageTest, ReaderRefusesTruncatedAndDamagedCopies) {
  for (size_t length = 0; length < file.size(); length += 7) {
    std::string error;
    const std::vector<uint8_t> cut(file.begin(),
                                   file.begin() + static_cast<std::ptrdiff_t>(length));
    if (!ReadPeImage(cut, error)) {
      EXPECT_FALSE(error.empty()) << "cut at " << length;
    }
  }
  struct Damage {
    size_t offset;
    uint8_t value;
    const char* reason;
  };
  const uint32_t pe = file[0x3C] | file[0x3D] << 8;
  for (const Damage& damage : {Damage{0, 'X', "no MZ header"}, Damage{pe, 'X', "no PE signature"},
                               Damage{0x3F, 0x7F, "read past the end"}}) {
    std::vector<uint8_t> copy = file;
    copy[damage.offset] = damage.value;
    std::string error;
    EXPECT_FALSE(ReadPeImage(copy, error)) << damage.reason;
    EXPECT_NE(error.find(damage.reason), std::string::npos) << error;
  }
}

}  // namespace
