// The progress window of the chip commands: its texts and bar while a write runs on the
// simulator's real-time clock, the windows painted meanwhile, キャンセル with the lines put at
// rest, and a close of the main window while a command runs.
#ifdef _WIN32
#include <windows.h>
#endif

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "sim/SimPortIo.h"
#include "sim/TraceSink.h"
#include "sim/chip/PicChip.h"
#include "tests/support/MainWindowFixture.h"
#include "ui/dialogs/ProgressDlg.h"
#include "ui/main/MainIds.h"
#include "ui/testing/PollTimer.h"
#include "ui/testing/Screenshot.h"
#include "ui/testing/ShownWindows.h"

namespace {
using namespace main_ids;

constexpr int k16F84A = 1;
constexpr uint16_t kParallelData = 0x378;  // LPT1's data register
constexpr uint8_t kParallelRest = 0x34;    // VDD off, MCLR at ground, no VPP

#ifdef _WIN32
BOOL CALLBACK NoteWaitingChild(HWND child, LPARAM waiting) {
  if (GetUpdateRect(child, nullptr, FALSE)) *reinterpret_cast<bool*>(waiting) = true;
  return TRUE;
}

// Some part of the window, or of one of its controls, waits to be painted.
bool WaitsForPaint(const Dialog& dialog) {
  HWND window = static_cast<HWND>(dialog.NativeHandle());
  bool waiting = GetUpdateRect(window, nullptr, FALSE) != 0;
  EnumChildWindows(window, NoteWaitingChild, reinterpret_cast<LPARAM>(&waiting));
  return waiting;
}
#endif

// The programmer's lines as the simulated port drives them, and the register writes.
class LineRecorder : public TraceSink {
 public:
  void OnAccess(const RegisterAccess& access) override {
    if (access.write) writes.push_back(access);
  }
  void OnLines(const LineSample& sample) override { lines.push_back(sample.pins); }
  std::vector<RegisterAccess> writes;
  std::vector<PinLevels> lines;
};

// What one look at the progress window found.
struct ProgressLook {
  std::string caption;
  std::string status;
  std::string percent;
  int bar = -1;
  bool mainWindowEnabled = false;
  int windowsShown = 0;
  bool mainWindowWaitsForPaint = false;
};

// Looks at the progress window from the message loop every few milliseconds while a command
// runs; once `cancelWhen` holds for the status and percent shown, it takes a screenshot of the
// main window and asks to stop (キャンセル, or `stop` when given).
class ProgressWatch {
 public:
  ProgressWatch(Dialog& mainWindow, std::function<bool(const std::string&, int)> cancelWhen,
                std::function<void()> stop = {})
      : main_(mainWindow), cancelWhen_(std::move(cancelWhen)), stop_(std::move(stop)) {}

  std::vector<ProgressLook> looks;
  bool stopAsked = false;

 private:
  void Look() {
    for (Dialog* dialog : ShownDialogs()) {
      if (dialog->Template().id != CProgressDlg::kTemplateId) continue;
      ProgressLook look{.caption = dialog->WindowText(),
                        .status = dialog->Item(CProgressDlg::kStatusId)->Text(),
                        .percent = dialog->Item(CProgressDlg::kPercentId)->Text(),
                        .bar = dialog->ProgressItem(CProgressDlg::kBarId)->Pos(),
                        .mainWindowEnabled = main_.IsWindowEnabled(),
                        .windowsShown = ShownTopLevelWindows()};
#ifdef _WIN32
      look.mainWindowWaitsForPaint = WaitsForPaint(main_);
#endif
      looks.push_back(look);
      if (stopAsked || !cancelWhen_(look.status, look.bar)) continue;
      stopAsked = true;
      SaveScreenshotIfAsked(main_, ScreenshotPrefix() + "-mid-command");
      SaveScreenshotIfAsked(*dialog, ScreenshotPrefix() + "-progress");
      if (stop_) {
        stop_();
      } else {
        dialog->ButtonItem(kIdCancel)->Click();
      }
    }
  }

  Dialog& main_;
  std::function<bool(const std::string&, int)> cancelWhen_;
  std::function<void()> stop_;
  PollTimer timer_{5, [this] { Look(); }};
};

// "プログラム領域 書き込み中  3.2秒": the area and the pass, then the seconds with one decimal.
bool IsStatus(const std::string& status, const std::string& areaAndPass) {
  const std::string head = areaAndPass + "  ";
  const std::string unit = "秒";
  if (status.rfind(head, 0) != 0 || status.size() < head.size() + unit.size() + 3) return false;
  const std::string number = status.substr(head.size(), status.size() - head.size() - unit.size());
  double seconds = -1;
  char rest = 0;
  return status.compare(status.size() - unit.size(), unit.size(), unit) == 0 &&
         number.find('.') == number.size() - 2 &&
         std::sscanf(number.c_str(), "%lf%c", &seconds, &rest) == 1 && seconds >= 0;
}

// The address a stop message names after "アドレス:", -1 without one.
int NamedAddress(const std::string& message) {
  const std::string mark = "アドレス:";
  const size_t at = message.find(mark);
  if (at == std::string::npos) return -1;
  unsigned address = 0;
  return std::sscanf(message.c_str() + at + mark.size(), "%4xH", &address) == 1
             ? static_cast<int>(address)
             : -1;
}

class CommandProgressWindowTest : public MainWindowFixture {
 protected:
  // The part of device row `row` on the simulator's real-time clock: each location takes its
  // programming cycle on the clock the test's timer runs on too, so a write lasts long enough
  // to be looked at however fast the machine is. The image holds a file without blank cells.
  void StartOnRealTime(const std::string& part = "PIC16F84A", int row = k16F84A) {
    if (sim_) sim_->RemoveTraceSink(&recorder);
    sim_ = nullptr;
    if (dlg) dlg->Destroy();
    dlg.reset();
    backend.reset();
    MakeBackend(part, [](SimulatorSettings& settings) { settings.clock = SimClockKind::kReal; });
    sim_ = dynamic_cast<SimPortIo*>(&backend->Io());
    ASSERT_NE(sim_, nullptr);
    sim_->AddTraceSink(&recorder);
    SetSetting("selectDevice", std::to_string(row));
    Start();
    for (int i = 0; i < dlg->Image().ProgramWords(); ++i) {
      dlg->Image().program[static_cast<size_t>(i)] = static_cast<uint16_t>(0x2000 + i);
    }
    for (int i = 0; i < dlg->Image().DataBytes(); ++i) {
      dlg->Image().data[static_cast<size_t>(i)] = static_cast<uint16_t>(i);
    }
    dlg->RefreshProgramView();
    dlg->RefreshDataView();
    answerer.Clear();
  }
  void TearDown() override {
    if (sim_) sim_->RemoveTraceSink(&recorder);
    MainWindowFixture::TearDown();
  }
  PicChip& Chip() {
    return dynamic_cast<PicChip&>(*static_cast<SimulatorBackend&>(*backend).Chip());
  }

  LineRecorder recorder;

 private:
  SimPortIo* sim_ = nullptr;
};

// The writes of the areas with addresses, location by location (16F84A) and in latches
// (16F877A: program memory eight words a latch, data EEPROM one byte a latch): cancelled in
// the area they write, the window says where it stopped, and the chip holds the file up to
// that address and nothing of it from there.
TEST_F(CommandProgressWindowTest, WriteShowsItsProgressAndStopsWhereCancelled) {
  struct Case {
    const char* name;
    const char* part;
    int row;
    int button;
    const char* caption;
    const char* area;  // the status line's area and pass
    ChipArea chipArea;
    uint16_t blank;
    uint16_t (*fileValue)(int);
  };
  const auto programWord = [](int i) { return static_cast<uint16_t>(0x2000 + i); };
  const auto dataByte = [](int i) { return static_cast<uint16_t>(i); };
  const Case cases[] = {
      {"write", "PIC16F84A", k16F84A, kWrite, "書き込み", "プログラム領域 書き込み中",
       ChipArea::kProgram, 0x3FFF, programWord},
      {"data write", "PIC16F84A", k16F84A, kDataWrite, "データ領域書き込み",
       "データ領域 書き込み中", ChipArea::kData, 0xFF, dataByte},
      {"latched write", "PIC16F877A", k16F877A, kWrite, "書き込み", "プログラム領域 書き込み中",
       ChipArea::kProgram, 0x3FFF, programWord},
      {"latched data write", "PIC16F877A", k16F877A, kDataWrite, "データ領域書き込み",
       "データ領域 書き込み中", ChipArea::kData, 0xFF, dataByte},
  };
  std::string part;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (part != c.part) StartOnRealTime(c.part, c.row);
    part = c.part;
    answerer.Clear();
    recorder.writes.clear();
    recorder.lines.clear();
    answerer.Ok();
    answerer.Ok();
    ProgressWatch watch(*dlg, [&](const std::string& status, int percent) {
      return status.rfind(c.area, 0) == 0 && percent >= 5;
    });
    Click(c.button);

    ASSERT_TRUE(watch.stopAsked);
    for (const ProgressLook& look : watch.looks) {
      EXPECT_EQ(look.caption, c.caption);
      // The device ID read first, the erase before a write and the check of the chip's
      // protection before anything is compared.
      EXPECT_TRUE(IsStatus(look.status, c.area) || IsStatus(look.status, "チップ全体 消去中") ||
                  IsStatus(look.status, "コンフィグ領域 確認中") || look.status == "チップを確認中")
          << look.status;
      EXPECT_EQ(look.percent, std::to_string(look.bar) + "%");
      EXPECT_FALSE(look.mainWindowEnabled);
      EXPECT_EQ(look.windowsShown, 2) << "the answered question still shown";
      EXPECT_FALSE(look.mainWindowWaitsForPaint);
    }
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[0], "書込みますがよろしいですか?");
    const std::string stopped = Messages()[1];
    const int address = NamedAddress(stopped);
    char where[64];
    std::snprintf(where, sizeof where, " アドレス:%04xH の書き込み中に止めました\n",
                  static_cast<unsigned>(address));
    EXPECT_EQ(stopped, "キャンセルしました(VPPとVDDはオフです)\n" +
                           std::string(c.area).substr(0, std::string(c.area).find(' ')) + where +
                           "チップは完全には書き込まれていません");
    ASSERT_GT(address, 0) << stopped;
    EXPECT_EQ(Chip().Memory().Get(c.chipArea, static_cast<uint32_t>(address - 1)),
              c.fileValue(address - 1));
    EXPECT_EQ(Chip().Memory().Get(c.chipArea, static_cast<uint32_t>(address)), c.blank);

    // The lines went to rest at the stop and stayed there.
    ASSERT_FALSE(recorder.writes.empty());
    EXPECT_EQ(recorder.writes.back().address, kParallelData);
    EXPECT_EQ(recorder.writes.back().value, kParallelRest);
    ASSERT_FALSE(recorder.lines.empty());
    EXPECT_FALSE(recorder.lines.back().vpp);
    EXPECT_FALSE(recorder.lines.back().vdd);
    EXPECT_TRUE(dlg->IsWindowEnabled());
    EXPECT_EQ(dlg->WindowText(), kCaption);
    for (Dialog* shown : ShownDialogs()) {
      EXPECT_NE(shown->Template().id, CProgressDlg::kTemplateId) << "the progress window is gone";
    }
  }

  // The port answers the next command as before.
  answerer.Clear();
  answerer.Ok();
  answerer.Ok();
  Click(kRead);
  EXPECT_EQ(Messages(),
            (std::vector<std::string>{"読み込みますがよろしいですか?", "読み込み完了"}));
}

// Closing the main window while a command runs stops the command with the lines at rest, says
// nothing more, and then closes the window.
TEST_F(CommandProgressWindowTest, CloseWhileWritingStopsTheWriteThenCloses) {
  StartOnRealTime();
  answerer.Ok();
  ProgressWatch watch(
      *dlg,
      [](const std::string& status, int percent) {
        return status.rfind("プログラム領域", 0) == 0 && percent >= 2;
      },
      [this] { dlg->PostClose(); });
  Click(kWrite);
  ASSERT_TRUE(watch.stopAsked);
  EXPECT_EQ(Messages(), std::vector<std::string>{"書込みますがよろしいですか?"});
  ASSERT_FALSE(recorder.writes.empty());
  EXPECT_EQ(recorder.writes.back().value, kParallelRest);
  EXPECT_FALSE(WindowShown(*dlg)) << "the close went on once the write had stopped";
  EXPECT_EQ(Chip().Memory().Get(ChipArea::kProgram, 1023), 0x3FFF) << "the write did not finish";
}

}  // namespace
