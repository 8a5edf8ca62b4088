#include "ui/platform/DialogStretch.h"

#include <gtest/gtest.h>

namespace {
// Two units a pixel down: the template's 100 units are 200 pixels.
constexpr DialogBaseUnits kBase{.charWidth = 8, .charHeight = 16};

DialogTemplate TwoAreas() {
  DialogTemplate t;
  t.width = 100;
  t.height = 100;
  t.controls = {
      {1, ControlKind::RichEdit, "", 0, 10, 50, 30, ControlStyle::None},  // across line 25
      {2, ControlKind::PushButton, "", 60, 10, 20, 10, ControlStyle::None},
      {3, ControlKind::RichEdit, "", 0, 50, 50, 40, ControlStyle::None},   // below 25, across 70
      {4, ControlKind::DropList, "", 60, 20, 30, 60, ControlStyle::None},  // never grows
  };
  t.stretchLines = {{.y = 25, .share = 3, .mostLost = 10}, {.y = 70, .share = 1, .mostLost = 30}};
  return t;
}

PixelRect At(const DialogStretch& stretch, const DialogTemplate& t, size_t index) {
  const ControlTemplate& c = t.controls[index];
  return stretch.Place(c, DialogRectToPixels(c.x, c.y, c.width, c.height, kBase));
}

TEST(DialogStretchTest, LinesShareWhatTheDialogGainsOrLosesAndCapWhatTheyGiveUp) {
  const DialogTemplate t = TwoAreas();
  struct Case {
    int clientHeight;
    std::vector<int> taken;
  };
  const Case cases[] = {
      {.clientHeight = 200, .taken = {0, 0}},
      {.clientHeight = 280, .taken = {60, 20}},    // 3 : 1
      {.clientHeight = 201, .taken = {0, 1}},      // the rounding goes to the last line
      {.clientHeight = 184, .taken = {-12, -4}},   // both within what they can give
      {.clientHeight = 140, .taken = {-20, -40}},  // the first gives its most, the second the rest
      {.clientHeight = 120, .taken = {-20, -60}},  // the smallest
      {.clientHeight = 10, .taken = {-20, -60}},   // no smaller than that
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DialogStretch(t, kBase, c.clientHeight).Taken(), c.taken) << c.clientHeight;
  }
  EXPECT_EQ(SmallestClientHeight(t, kBase), 120);
}

TEST(DialogStretchTest, ControlsBelowALineMoveAndControlsAcrossItGrow) {
  const DialogTemplate t = TwoAreas();
  const DialogStretch stretch(t, kBase, 280);  // lines take 60 and 20
  EXPECT_EQ(At(stretch, t, 0), (PixelRect{0, 20, 100, 60 + 60}));
  EXPECT_EQ(At(stretch, t, 1), (PixelRect{120, 20, 40, 20})) << "above both lines: stays";
  EXPECT_EQ(At(stretch, t, 2), (PixelRect{0, 100 + 60, 100, 80 + 20}));
  EXPECT_EQ(At(stretch, t, 3), (PixelRect{120, 40, 60, 120})) << "a list keeps its height";
  EXPECT_TRUE(stretch.Grows(t.controls[0]));
  EXPECT_FALSE(stretch.Grows(t.controls[1]));
  EXPECT_FALSE(stretch.Grows(t.controls[3]));

  // A control that would shrink below nothing is nothing high.
  DialogTemplate thin = t;
  thin.controls[2].height = 25;  // 50..75: across line 70 by 5 units, 10 pixels
  const DialogStretch smallest(thin, kBase, 120);
  EXPECT_EQ(At(smallest, thin, 2), (PixelRect{0, 100 - 20, 100, 0}));
}
}  // namespace
