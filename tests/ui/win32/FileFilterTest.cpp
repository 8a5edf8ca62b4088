/*
 * Checks how a filter written with bars becomes the list the Windows file dialogs read: name and
 * pattern in turn, each ended by a NUL, with one more NUL after the last.
 */
#include <gtest/gtest.h>

#include <string>

#include "ui/win32/Win32FileFilter.h"

namespace {
using namespace std::string_literals;

struct FilterCase {
  const char* name;
  std::string filter;
  // The s suffix on the literals keeps the embedded NULs; a plain literal would be cut at the
  // first.
  std::wstring expected;
};

TEST(FileFilterTest, BecomesTheDoubleNulTerminatedList) {
  const FilterCase cases[] = {
      {.name = "the program's HEX filter",
       .filter = "Hexファイル(*.hex)|*.hex|すべてのファイル(*.*)|*.*||",
       .expected = L"Hexファイル(*.hex)\0*.hex\0すべてのファイル(*.*)\0*.*\0\0"s},
      {.name = "without the closing bars", .filter = "Hex|*.hex", .expected = L"Hex\0*.hex\0\0"s},
      {.name = "several patterns stay one entry",
       .filter = "Hex|*.hex;*.ihx||",
       .expected = L"Hex\0*.hex;*.ihx\0\0"s},
      {.name = "a name without its pattern is dropped",
       .filter = "Hex|*.hex|All||",
       .expected = L"Hex\0*.hex\0\0"s},
      {.name = "an empty pattern would end the list early",
       .filter = "Empty||Hex|*.hex||",
       .expected = L"Hex\0*.hex\0\0"s},
      {.name = "no filter", .filter = "", .expected = L""s},
      {.name = "bars only", .filter = "||", .expected = L""s},
  };
  for (const FilterCase& c : cases) {
    // Compares whole strings, so the closing NULs count too.
    EXPECT_EQ(Win32FilterString(c.filter), c.expected) << c.name;
  }
}
}  // namespace
