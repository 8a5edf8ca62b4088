#include <algorithm>

#include "tests/support/MainWindowFixture.h"
#include "tests/support/PendingEvents.h"
#include "ui/main/MainIds.h"
#include "ui/main/MainTemplates.h"
#include "ui/testing/Screenshot.h"
#include "ui/testing/ShownWindows.h"
#include "ui/testing/TextFit.h"

namespace {
using namespace main_ids;
using MainWindowLayoutTest = MainWindowFixture;

// The tests run at 96 dpi; at 150 % every pixel is one and a half. A 1366x768 screen at 150 %
// keeps 48 pixels for the task bar, and a resizable window's caption and borders take about
// 60 more.
constexpr double kScale = 1.5;
constexpr int kScreenWidth = 1366;
constexpr int kWorkHeight = 768 - 48;
constexpr int kFrameAt150 = 60;

struct Rects {
  std::vector<ScreenRect> controls;
  WindowPlace window;
};

Rects Shown(const Dialog& dialog) {
  return {.controls = ControlRects(dialog), .window = dialog.GetWindowPlace()};
}

void ResizeTo(Dialog& dialog, int height) {
  const WindowPlace place = dialog.GetWindowPlace();
  dialog.SetWindowPlace({.left = place.left, .top = place.top, .width = 0, .height = height});
  RunPendingEvents();
}

bool Overlap(const ScreenRect& a, const ScreenRect& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

int IndexOf(int id) {
  const auto& controls = MainDialogTemplate().controls;
  for (size_t i = 0; i < controls.size(); ++i) {
    if (controls[i].id == id) return static_cast<int>(i);
  }
  return -1;
}

// Made as small as it goes, the window fits the screen at 150 %, and every control still
// lies whole inside it, none over another (frames and headings aside, which surround and
// name them), the dump views at least two lines high.
TEST_F(MainWindowLayoutTest, ShrinksToFitA1366x768ScreenAt150PercentWithNothingCut) {
  Start();
  const Rects designed = Shown(*dlg);
  ResizeTo(*dlg, 1);
  const Rects small = Shown(*dlg);
  SaveScreenshotIfAsked(*dlg, "main-window-smallest");
  ASSERT_LT(small.window.height, designed.window.height);
  EXPECT_EQ(small.window.width, designed.window.width);
  EXPECT_LE(small.window.height * kScale + kFrameAt150, kWorkHeight);
  EXPECT_LE(small.window.width * kScale + kFrameAt150 / 3, kScreenWidth);

  const auto& controls = MainDialogTemplate().controls;
  const int lineHeight = designed.window.height * 8 / MainDialogTemplate().height;
  for (size_t i = 0; i < controls.size(); ++i) {
    const ScreenRect& r = small.controls[i];
    const ControlTemplate& item = controls[i];
    EXPECT_GE(r.top, 0) << item.text << " " << item.id;
    EXPECT_LE(r.left + r.width, small.window.width) << item.text << " " << item.id;
    EXPECT_LE(r.top + r.height, small.window.height) << item.text << " " << item.id;
    if (item.kind == ControlKind::GroupBox || item.id == kNoId) continue;
    if (item.id != kBlankText) {
      EXPECT_GT(r.height, 0) << item.id;
    }
    for (size_t j = i + 1; j < controls.size(); ++j) {
      const ControlTemplate& other = controls[j];
      if (other.kind == ControlKind::GroupBox || other.id == kNoId) continue;
      if (item.kind == ControlKind::DropList || other.kind == ControlKind::DropList) continue;
      EXPECT_FALSE(Overlap(r, small.controls[j])) << item.id << " over " << other.id;
    }
  }
  for (int view : {kProgramView, kDataView}) {
    EXPECT_GE(small.controls[IndexOf(view)].height, 2 * lineHeight) << view;
  }
  // A frame lies inside the window and over no other frame.
  for (size_t i = 0; i < controls.size(); ++i) {
    if (controls[i].kind != ControlKind::GroupBox) continue;
    for (size_t j = i + 1; j < controls.size(); ++j) {
      if (controls[j].kind != ControlKind::GroupBox) continue;
      EXPECT_FALSE(Overlap(small.controls[i], small.controls[j]))
          << controls[i].text << " over " << controls[j].text;
    }
  }
  EXPECT_EQ(CutTexts(*dlg), std::vector<std::string>{});
}

// Taller, the window gives the room to the dump views as rows, the program view the most;
// the buttons, the right-hand frames and the widths stay as they were.
TEST_F(MainWindowLayoutTest, ExtraHeightGoesToTheDumpViewsAsRows) {
  Start();
  const Rects designed = Shown(*dlg);
  ResizeTo(*dlg, designed.window.height + 240);
  const Rects tall = Shown(*dlg);
  ASSERT_EQ(tall.window.height, designed.window.height + 240);
  EXPECT_EQ(tall.window.width, designed.window.width);

  const ScreenRect& program = tall.controls[IndexOf(kProgramView)];
  const ScreenRect& data = tall.controls[IndexOf(kDataView)];
  const int programGrew = program.height - designed.controls[IndexOf(kProgramView)].height;
  const int dataGrew = data.height - designed.controls[IndexOf(kDataView)].height;
  EXPECT_EQ(programGrew + dataGrew, 240);
  EXPECT_GT(programGrew, dataGrew);
  EXPECT_GT(dataGrew, 0);
  for (int view : {kProgramView, kDataView, kUserIdView}) {
    EXPECT_EQ(tall.controls[IndexOf(view)].width, designed.controls[IndexOf(view)].width);
  }
  for (int id : {kHexOpen, kRead, kWrite, kErase, kHelp, kPortSetting, kDeviceCombo, kAutoDetect,
                 kConfigSetting, kConfigDisplay}) {
    const ScreenRect& before = designed.controls[IndexOf(id)];
    const ScreenRect& after = tall.controls[IndexOf(id)];
    EXPECT_EQ(after.left, before.left) << id;
    EXPECT_EQ(after.top, before.top) << id;
    EXPECT_EQ(after.height, before.height) << id;
  }
  // The data area and the user ID below the program area moved down together with it.
  EXPECT_EQ(tall.controls[IndexOf(kUserIdView)].top - designed.controls[IndexOf(kUserIdView)].top,
            programGrew);
  EXPECT_EQ(data.top - designed.controls[IndexOf(kDataView)].top, programGrew);
  EXPECT_LE(data.top + data.height, tall.window.height);
}

// The place the window closes at is where the next start puts it; a place off every screen
// (a monitor since unplugged) comes back onto one.
TEST_F(MainWindowLayoutTest, TheNextStartOpensWhereTheWindowClosed) {
  Start();
  const int height = dlg->GetWindowPlace().height - 50;
  ResizeTo(*dlg, height);
  const WindowPlace closed = dlg->GetWindowPlace();
  dlg->PostClose();
  RunPendingEvents();
  EXPECT_EQ(ini->GetInt("mainWindow", "height", 0), height);

  Start();
  EXPECT_EQ(dlg->GetWindowPlace(), closed);
  dlg->Destroy();

  ASSERT_TRUE(ini->WriteStrings(std::vector<IniFile::Entry>{{"mainWindow", "left", "40000"},
                                                            {"mainWindow", "top", "-40000"}}));
  Start();
  const WindowPlace moved = dlg->GetWindowPlace();
  EXPECT_EQ(moved.height, height);
  EXPECT_GE(moved.top, 0);
  EXPECT_LT(moved.left + moved.width, 40000);
}
}  // namespace
