// Before windows.h, which names the ANSI SetWindowText after the layer's own method.
#include "ui/platform/Dialog.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/ui/win32/Win32DialogTesting.h"
#include "ui/win32/Win32TextFit.h"

namespace {
using K = ControlKind;
namespace S = ControlStyle;

// A label of `labelWidth` units beside a check box and a list under it, and OK at the right.
DialogTemplate Sample(int labelWidth) {
  // The label starts at 5 and the check box at 100, so a label of up to 95 units stays clear of
  // it.
  DialogTemplate t;
  t.id = 501;
  t.title = "fit";
  t.fontName = "ＭＳ ゴシック";
  t.pointSize = 9;
  t.width = 160;
  t.height = 60;
  t.controls = {
      {20, K::Label, "Fail Safe Clock Monitor:", 5, 5, labelWidth, 10, S::None},
      {21, K::CheckBox, "on", 100, 5, 50, 10, S::None},
      {22, K::DropList, "", 5, 20, 90, 60, S::None},
      {kIdOk, K::DefPushButton, "OK", 110, 40, 40, 14, S::None},
  };
  return t;
}

// Converts dialog units to pixels. MapDialogRect works from the font of the dialog given, so the
// window must already exist. The right and bottom edges are converted, not the width and height.
RECT MappedRect(HWND dialog, int x, int y, int width, int height) {
  RECT r{x, y, x + width, y + height};
  MapDialogRect(dialog, &r);
  return r;
}

// What a dialog looked like on screen, copied out so that it can be examined after the window is
// destroyed.
struct Shown {
  RECT client{};
  std::vector<RECT> controls;  // in template order
  std::vector<std::string> cut;
};

Shown ShownAfterCreate(const DialogTemplate& t) {
  Dialog dlg(t);
  Shown shown;
  // A failed creation returns no controls, which the caller notices by comparing the count with
  // the template's.
  if (!dlg.Create(nullptr)) return shown;
  HWND window = WindowOf(dlg);
  GetClientRect(window, &shown.client);
  const std::vector<HWND> children = ChildrenOf(dlg);
  // Children and template entries are paired by index, which holds because ChildrenOf returns them
  // in the order they were made. The shorter list ends the loop, so a missing child also shows as
  // a wrong count.
  for (size_t i = 0; i < children.size() && i < t.controls.size(); ++i) {
    const RECT r = ClientRectOf(children[i], window);
    shown.controls.push_back(r);
    // Measured at the size the control has on screen, not the template's, so a control that was
    // widened is judged by the room it really got.
    for (const TextCut& cut :
         CutTextsAt(children[i], t.controls[i], SIZE{r.right - r.left, r.bottom - r.top}))
      shown.cut.push_back(cut.description);
  }
  dlg.Destroy();
  return shown;
}

TEST(Win32TextFitTest, ANarrowLabelWidensTheDialogAcrossUntilItShowsWhole) {
  const DialogTemplate narrow = Sample(60);
  // Created for its unit conversion alone: the rectangles below come from the template's numbers,
  // so they are the layout before any widening.
  Dialog probe(narrow);
  ASSERT_TRUE(probe.Create(nullptr));
  HWND window = WindowOf(probe);
  const RECT templateClient = MappedRect(window, 0, 0, narrow.width, narrow.height);
  std::vector<RECT> templateRects;
  for (const ControlTemplate& c : narrow.controls)
    templateRects.push_back(MappedRect(window, c.x, c.y, c.width, c.height));
  probe.Destroy();

  const Shown shown = ShownAfterCreate(narrow);
  // Guards the fixed indexes 0, 1 and 3 used at the end as well as the loop.
  ASSERT_EQ(shown.controls.size(), narrow.controls.size());
  EXPECT_EQ(shown.cut, std::vector<std::string>{});
  EXPECT_GT(shown.client.right, templateClient.right);
  EXPECT_EQ(shown.client.bottom, templateClient.bottom);
  // Everything across by one factor: what stood further right still does, nothing overlaps
  // that did not, and nothing moves down or changes height.
  for (size_t i = 0; i < shown.controls.size(); ++i) {
    const RECT& was = templateRects[i];
    const RECT& is = shown.controls[i];
    // The left edge may stay where it was, but the width must really grow, since one factor
    // applies to all the controls.
    EXPECT_GE(is.left, was.left) << i;
    EXPECT_GT(is.right - is.left, was.right - was.left) << i;
    EXPECT_EQ(is.top, was.top) << i;
    // A drop-down list's template height is its list's, not the closed box's.
    if (narrow.controls[i].kind != K::DropList) {
      EXPECT_EQ(is.bottom - is.top, was.bottom - was.top) << i;
    }
  }
  EXPECT_LE(shown.controls[0].right, shown.controls[1].left) << "label clear of the check box";
  EXPECT_LE(shown.controls[3].right, shown.client.right) << "OK inside the dialog";
}

TEST(Win32TextFitTest, ATemplateWhoseTextsFitStaysAsTheDialogManagerLaysItOut) {
  // With a label of 200 units everything moves right to make room: the label ends at 205, the
  // check box runs from 210 to 260 and OK from 270 to 310, inside a width of 320.
  DialogTemplate fitting = Sample(200);
  fitting.width = 320;
  fitting.controls[1].x = 210;
  fitting.controls[3].x = 270;
  Dialog probe(fitting);
  ASSERT_TRUE(probe.Create(nullptr));
  HWND window = WindowOf(probe);
  RECT client{};
  GetClientRect(window, &client);
  // Compares the width alone, so the height passed is 0.
  EXPECT_EQ(client.right, MappedRect(window, 0, 0, fitting.width, 0).right);
  const std::vector<HWND> children = ChildrenOf(probe);
  ASSERT_EQ(children.size(), fitting.controls.size());
  for (size_t i = 0; i < children.size(); ++i) {
    const ControlTemplate& c = fitting.controls[i];
    const RECT at = ClientRectOf(children[i], window);
    const RECT mapped = MappedRect(window, c.x, c.y, c.width, c.height);
    EXPECT_EQ(at.left, mapped.left) << i;
    EXPECT_EQ(at.top, mapped.top) << i;
    // Bottom edges are left out because of the drop-down list, as in the test above.
    EXPECT_EQ(at.right, mapped.right) << i;
  }
  probe.Destroy();
}
}  // namespace
