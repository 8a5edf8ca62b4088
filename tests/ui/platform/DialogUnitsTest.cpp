#include <gtest/gtest.h>

#include "ui/platform/DialogUnits.h"

namespace {
constexpr DialogBaseUnits kBase{7, 15};  // an 11-point face at 96 dpi

TEST(DialogUnitsTest, QuarterCharWidthAndEighthCharHeight) {
  struct Case {
    int units;
    int x;
    int y;
  };
  // Rounded to nearest: 1 unit is 1.75 px across and 1.875 px down.
  const Case cases[] = {{0, 0, 0},   {1, 2, 2},    {4, 7, 8},
                        {8, 14, 15}, {25, 44, 47}, {413, 723, 774}};
  for (const Case& c : cases) {
    EXPECT_EQ(DialogUnitsToPixelsX(c.units, kBase), c.x) << c.units;
    EXPECT_EQ(DialogUnitsToPixelsY(c.units, kBase), c.y) << c.units;
  }
}

TEST(DialogUnitsTest, AdjacentRectanglesStayAdjacentAfterRounding) {
  // Buttons 1000 and 1001 of the main window touch at x = 32 units.
  const PixelRect left = DialogRectToPixels(7, 6, 25, 25, kBase);
  const PixelRect right = DialogRectToPixels(32, 6, 25, 25, kBase);
  EXPECT_EQ(left.x + left.width, right.x);
  EXPECT_EQ(left.y, right.y);
}
}  // namespace
