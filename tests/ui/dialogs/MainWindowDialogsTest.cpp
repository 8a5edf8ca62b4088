// The port settings and the calibration from the main window's buttons, on the simulated
// programmer.
#include <gtest/gtest.h>

#include "tests/support/MainWindowFixture.h"
#include "ui/dialogs/PortChoices.h"
#include "ui/dialogs/ProgressDlg.h"
#include "ui/main/MainIds.h"
#include "ui/testing/PollTimer.h"
#include "ui/testing/ShownWindows.h"

namespace {
using namespace main_ids;
using DialogsFromMainWindowTest = MainWindowFixture;

// Clicks the main window's own buttons and checks what the dialogs behind them leave in the port
// label, the image and the views. Click returns only after the dialog has ended, so the answerer's
// replies must be queued beforehand, in the order the dialogs appear. The calibration's progress
// dialog is handled apart: a PollTimer looks for it while the run goes on and presses its Cancel.
TEST_F(DialogsFromMainWindowTest, PortSettingSelectsAndRelabels) {
  Start();
  answerer.Clear();
  answerer.Reply({1002,
                  {},
                  [](Dialog& dialog) {
                    EXPECT_EQ(dialog.ButtonItem(1001)->GetCheck(), Button::kChecked);
                    EXPECT_EQ(dialog.ButtonItem(kFirstAdapterButtonId), nullptr)
                        << "the seven ports alone where the backend drives no adapter";
                    dialog.ButtonItem(1004)->Click();
                  },
                  {}});
  Click(kPortSetting);
  EXPECT_EQ(TextOf(kPortLabel), "LPT2(3BCH)");

  // 1003 is clicked but the dialog is then cancelled, so the click must have no effect on the
  // port.
  answerer.Reply({kIdCancel, {}, [](Dialog& dialog) { dialog.ButtonItem(1003)->Click(); }, {}});
  Click(kPortSetting);
  EXPECT_EQ(TextOf(kPortLabel), "LPT2(3BCH)") << "Escape keeps the port";
  EXPECT_TRUE(answerer.MessageTexts().empty());
}

// Presses Cancel of the calibration's progress dialog once it shows `cancelAt` percent, and
// notes whether the main window took input meanwhile.
class CancelAt {
 public:
  CancelAt(Dialog& mainWindow, int cancelAt) : main_(mainWindow), cancelAt_(cancelAt) {}
  bool sawProgress = false;
  bool mainWindowEnabledMeanwhile = false;

 private:
  void Look() {
    for (Dialog* dialog : ShownDialogs()) {
      if (dialog->Template().id != CProgressDlg::kTemplateId) continue;
      sawProgress = true;
      if (main_.IsWindowEnabled()) mainWindowEnabledMeanwhile = true;
      // The text must match exactly, so cancelAt_ has to be a percentage the run really shows;
      // with 20 steps that is a multiple of 5.
      if (dialog->Item(CProgressDlg::kPercentId)->Text() == std::to_string(cancelAt_) + "%")
        dialog->ButtonItem(kIdCancel)->Click();
    }
  }
  Dialog& main_;
  int cancelAt_;
  // Declared last, so the members Look uses exist before the first tick and outlive the timer.
  PollTimer timer_{2, [this] { Look(); }};
};

TEST_F(DialogsFromMainWindowTest, CalibrationCancelledHalfwayLeavesTheWindowAsItWas) {
  // Twenty steps of 5% each, which makes 45% one of the texts shown.
  SetSetting("cleanningNum", "20");
  Start();
  dlg->Image().program[5] = 0x1234;
  // The word was written straight into the image, so the view has to be rebuilt before its text is
  // taken for comparison.
  dlg->RefreshProgramView();
  // A reference to the live image, while the values below are copies; the checks after the run
  // compare the two.
  const MemoryImage& image = dlg->Image();
  const auto program = image.program;
  const auto data = image.data;
  const auto config = image.config;
  const DeviceInfo device = image.Current();
  const std::string programText = dlg->ProgramViewText();
  const std::string dataText = dlg->DataViewText();
  const std::string userIdText = dlg->UserIdViewText();
  const std::string display = TextOf(kConfigDisplay);
  const std::string label = TextOf(kPortLabel);

  answerer.Clear();
  answerer.Ok();
  // Must exist before the click on kAdjust, which does not return until the calibration is over.
  CancelAt cancel(*dlg, 45);
  Click(kAdjust);

  EXPECT_EQ(Messages(),
            std::vector<std::string>{"ポートを調整します。PICをプログラマからはずしてください"});
  EXPECT_TRUE(cancel.sawProgress);
  EXPECT_FALSE(cancel.mainWindowEnabledMeanwhile);
  EXPECT_TRUE(dlg->IsWindowEnabled());
  EXPECT_EQ(image.program, program);
  EXPECT_EQ(image.data, data);
  EXPECT_EQ(image.config, config);
  EXPECT_EQ(image.Current(), device);
  EXPECT_EQ(dlg->ProgramViewText(), programText);
  EXPECT_EQ(dlg->DataViewText(), dataText);
  EXPECT_EQ(dlg->UserIdViewText(), userIdText);
  EXPECT_EQ(TextOf(kProgramView), programText);
  EXPECT_EQ(TextOf(kConfigDisplay), display);
  EXPECT_EQ(TextOf(kPortLabel), label);
}

// Each dialog the main window opens lies centred over it (the screen leaves room around the
// window at its start).
TEST_F(DialogsFromMainWindowTest, EveryDialogOpensCentredOverTheMainWindow) {
  SetSetting("cleanningNum", "20");
  Start();
  std::vector<std::pair<std::string, ScreenRect>> opened;
  // Takes the frame while the dialog is on the screen, since it is gone once Click returns.
  const auto note = [&](Dialog& dialog) {
    opened.emplace_back(dialog.WindowText(), FrameOnScreen(dialog));
  };
  answerer.Clear();
  answerer.Reply({kIdCancel, {}, note, {}});
  Click(kPortSetting);
  answerer.Reply({kIdCancel, {}, note, {}});
  Click(kConfigSetting);
  answerer.Reply({kIdOk, {}, note, {}});
  dlg->OnSysCommand(kVersionCommand);
  answerer.Ok();  // the calibration asks first
  bool progressSeen = false;
  PollTimer cancelProgress(2, [&] {
    for (Dialog* shown : ShownDialogs()) {
      // Without progressSeen a second poll could note the same dialog again and spoil the count of
      // four.
      if (shown->Template().id != CProgressDlg::kTemplateId || progressSeen) continue;
      progressSeen = true;
      note(*shown);
      shown->ButtonItem(kIdCancel)->Click();
    }
  });
  Click(kAdjust);
  EXPECT_TRUE(progressSeen);
  ASSERT_EQ(opened.size(), 4u);

  const ScreenRect owner = FrameOnScreen(*dlg);
  for (const auto& [title, frame] : opened) {
    SCOPED_TRACE(title);
    // Compares doubled centres to avoid halving odd sizes: left 100 and width 201 give 401. A
    // difference of 2 is one pixel.
    EXPECT_NEAR(2 * frame.left + frame.width, 2 * owner.left + owner.width, 2);
    EXPECT_NEAR(2 * frame.top + frame.height, 2 * owner.top + owner.height, 2);
  }
}
}  // namespace
