// The driver image path beside the program, shared by the Windows DriverLoader.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "port/DriverLoader.h"

namespace {

struct PathCase {
  const char* name;
  std::string modulePath;
  bool fits;
  std::string imagePath;
};

void PrintTo(const PathCase& c, std::ostream* out) {
  *out << c.name;
}

class DriverPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(DriverPathTest, IsIogateSysInTheProgramsFolder) {
  const PathCase& c = GetParam();
  char imagePath[DriverLoader::kImagePathBytes];
  std::fill(std::begin(imagePath), std::end(imagePath), 'x');

  EXPECT_EQ(ComposeDriverPath(c.modulePath.c_str(), imagePath), c.fits);
  EXPECT_EQ(std::string(imagePath), c.imagePath);
}

constexpr size_t kBytes = DriverLoader::kImagePathBytes;

// A folder of n bytes plus its backslash, "iogate.sys" and the terminator take n + 12 bytes.
std::string Folder(size_t bytes) {
  return "C:" + std::string(bytes - 2, 'd');
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DriverPathTest,
    ::testing::Values(PathCase{"ProgramFolder", "C:\\Program Files\\Tesvo\\tesvo.exe", true,
                               "C:\\Program Files\\Tesvo\\iogate.sys"},
                      PathCase{"NetworkShare", "\\\\server\\share\\tesvo.exe", true,
                               "\\\\server\\share\\iogate.sys"},
                      PathCase{"DriveRoot", "C:\\tesvo.exe", true, "C:\\iogate.sys"},
                      PathCase{"JapaneseFolder", "C:\\書き込みソフト\\tesvo.exe", true,
                               "C:\\書き込みソフト\\iogate.sys"},
                      PathCase{"NoBackslash", "tesvo.exe", false, ""},
                      PathCase{"OnlySlashes", "C:/tools/tesvo.exe", false, ""},
                      PathCase{"FillsAllBytes", Folder(kBytes - 12) + "\\t.exe", true,
                               Folder(kBytes - 12) + "\\iogate.sys"},
                      PathCase{"OneByteTooLong", Folder(kBytes - 11) + "\\t.exe", false, ""},
                      PathCase{"ProgramPathTooLong", Folder(kBytes + 40) + "\\t.exe", false, ""}),
    [](const ::testing::TestParamInfo<PathCase>& info) { return info.param.name; });

}  // namespace
