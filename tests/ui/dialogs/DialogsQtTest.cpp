// The port settings dialog, the progress dialog and the calibration on the windowing layer,
// with the programmer on the simulated port.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "icsp/CProgrammer.h"
#include "image/MemoryImage.h"
#include "port/VirtualClock.h"
#include "sim/SimPortIo.h"
#include "sim/chip/ChipFactory.h"
#include "tests/support/ModalScript.h"
#include "ui/dialogs/Calibration.h"
#include "ui/dialogs/PortChoices.h"
#include "ui/dialogs/PortSetting.h"
#include "ui/dialogs/ProgressDlg.h"
#include "ui/testing/Screenshot.h"
#include "ui/testing/TextFit.h"

namespace {

// Drives the port-setting dialog, the progress dialog and the calibration run against simulated
// ports, then checks the port, label and reads that result. OnPortSetting and OnAdjust return only
// when their dialogs are done, so whatever answers them (a ModalScript, a MessageBoxAnswers or the
// polling ProgressWatcher) must exist before the call. Rig supplies clock, port, chip and
// programmer; the alert and label doubles record what the dialogs report, and ReadCounter listens
// to the programmer to count reads.
class RecordingAlert : public Alert {
 public:
  void Show(std::string_view text) override { texts.emplace_back(text); }
  std::vector<std::string> texts;
};

// Stands in for the main window's port label. It counts writes as well as keeping the text, so a
// test can tell a label left alone from one rewritten.
class TextControl : public Control {
 public:
  int Id() const override { return 1032; }
  void SetText(const std::string& text) override {
    text_ = text;
    ++writes;
  }
  std::string Text() const override { return text_; }
  void Enable(bool) override {}
  bool IsEnabled() const override { return true; }
  void Show(bool) override {}
  bool IsVisible() const override { return true; }
  void SetFocus() override {}
  int writes = 0;

 private:
  std::string text_ = "LPT1(378H)";
};

// A programmer on the simulated ports, with a chip in the socket on `portName`.
struct Rig {
  // Attaches the chip but selects no port, so a test that needs an open port must call
  // SelectPortByName itself. The simulated port gets a raw pointer; Rig keeps the ownership.
  explicit Rig(const char* portName = "LPT1") {
    chip = MakePicChip("16F84A", {}, nullptr);
    io.AttachProgrammer(portName, chip.get());
  }
  VirtualClock clock;
  SimPortIo io{clock};
  RecordingAlert alert;
  std::unique_ptr<PicChip> chip;
  // Declared last because it is built from io, clock and alert, and so it is also destroyed first,
  // while they and the chip still exist.
  CProgrammer programmer{io, clock, alert};
};

// Gives every checked id in the order of kPortChoices. Two checked buttons show up as two entries
// and none as an empty list, so one comparison also proves that the set is exclusive.
std::vector<int> CheckedButtons(const Dialog& dialog) {
  std::vector<int> checked;
  for (const PortChoice& choice : kPortChoices)
    if (dialog.ButtonItem(choice.buttonId)->GetCheck() == Button::kChecked)
      checked.push_back(choice.buttonId);
  return checked;
}

TEST(PortSettingDialogTest, ChecksTheCurrentPortAndSelectsTheChosenOne) {
  Rig rig;
  ASSERT_TRUE(rig.programmer.port.SelectPortByName("COM2"));
  TextControl label;
  // The lambda runs while OnPortSetting is showing the dialog. Button 1006 belongs to COM2 and
  // 1004 to LPT2; 1002 confirms the choice and ends the dialog.
  ModalScript script([&](Dialog& dialog) {
    EXPECT_EQ(dialog.WindowText(), "ポートの設定");
    EXPECT_EQ(CheckedButtons(dialog), std::vector<int>{1006});
    SaveScreenshotIfAsked(dialog, "port-setting");
    EXPECT_EQ(CutTexts(dialog), std::vector<std::string>{});
    dialog.ButtonItem(1004)->Click();
    EXPECT_EQ(CheckedButtons(dialog), std::vector<int>{1004}) << "one exclusive set";
    dialog.ButtonItem(1002)->Click();
  });
  OnPortSetting(rig.programmer.port, &label);
  // If no dialog came up, the expectations inside the lambda would be skipped without a sound.
  EXPECT_TRUE(script.Ran());
  EXPECT_EQ(rig.programmer.port.Current().base, 0x3BC);
  EXPECT_TRUE(rig.programmer.port.PortOpen());
  EXPECT_EQ(label.Text(), "LPT2(3BCH)");
  EXPECT_TRUE(rig.alert.texts.empty());
}

// LPT1 on a card at E010H: its button shows that address in full and gives it.
TEST(PortSettingDialogTest, AMovedPortIsShownCheckedAndSelectedAtItsAddress) {
  VirtualClock clock;
  SimPortIo io{clock};
  PortAddresses addresses;
  ASSERT_TRUE(addresses.Move("LPT1", 0xE010));
  // The moved address is in place before LPT1 is selected by name, so the name resolves to E010H
  // and not to the usual 378H.
  io.SetAddresses(addresses);
  std::unique_ptr<PicChip> chip = MakePicChip("16F84A", {}, nullptr);
  io.AttachProgrammer("LPT1", chip.get());
  RecordingAlert alert;
  CProgrammer programmer{io, clock, alert};
  ASSERT_TRUE(programmer.port.SelectPortByName("LPT1"));
  TextControl label;
  ModalScript script([&](Dialog& dialog) {
    EXPECT_EQ(CheckedButtons(dialog), std::vector<int>{1001});
    // The button writes the address with a small h, the label further down with a capital H:
    // LPT1(E010h) against LPT1(E010H).
    EXPECT_EQ(dialog.ButtonItem(1001)->Text(), "LPT1(E010h)");
    EXPECT_EQ(dialog.ButtonItem(1004)->Text(), "LPT2(3BCh)");
    EXPECT_EQ(CutTexts(dialog), std::vector<std::string>{});
    dialog.ButtonItem(1002)->Click();
  });
  OnPortSetting(programmer.port, &label);
  EXPECT_TRUE(script.Ran());
  EXPECT_EQ(programmer.port.Current().base, 0xE010);
  EXPECT_TRUE(programmer.port.PortOpen());
  EXPECT_EQ(label.Text(), "LPT1(E010H)");
  EXPECT_TRUE(alert.texts.empty());
}

TEST(PortSettingDialogTest, TheCurrentPortAgainReopensItAndRewritesTheLabel) {
  Rig rig;
  ASSERT_TRUE(rig.programmer.port.SelectPortByName("COM4"));
  TextControl label;
  ModalScript script([&](Dialog& dialog) { dialog.ButtonItem(1002)->Click(); });
  OnPortSetting(rig.programmer.port, &label);
  // The label double starts as LPT1(378H), so this text can only come from the dialog, even though
  // the port itself did not change.
  EXPECT_EQ(label.Text(), "COM4(2E8H)");
  EXPECT_EQ(label.writes, 1);
  EXPECT_TRUE(rig.programmer.port.PortOpen());
}

TEST(PortSettingDialogTest, CloseBoxIsIgnoredAndEscapeKeepsThePort) {
  Rig rig;
  ASSERT_TRUE(rig.programmer.port.SelectPortByName("LPT3"));
  TextControl label;
  bool stayedOpen = false;
  ModalScript script([&](Dialog& dialog) {
    dialog.ButtonItem(1003)->Click();
    WidgetOfDialog(dialog)->close();
    // Lets Qt work off anything the close request has queued; otherwise a dialog about to vanish
    // would still count as open.
    QApplication::processEvents();
    stayedOpen = dialog.HasWindow() && WidgetOfDialog(dialog)->isVisible();
    // Escape is what ends the dialog here and lets OnPortSetting return.
    QTest::keyClick(WidgetOfDialog(dialog), Qt::Key_Escape);
  });
  OnPortSetting(rig.programmer.port, &label);
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(rig.programmer.port.Current().base, 0x278);
  EXPECT_TRUE(rig.programmer.port.PortOpen()) << "a working port is not lost to a key";
  EXPECT_EQ(label.writes, 0);
}

TEST(PortSettingDialogTest, AfterAFailedPortNothingIsCheckedUntilTheUserChecksOne) {
  Rig rig;
  // A name that is not known fails and leaves the base at 0, which matches none of the port
  // buttons.
  EXPECT_FALSE(rig.programmer.port.SelectPortByName("LPT9"));
  ASSERT_EQ(rig.programmer.port.Current().base, 0);
  TextControl label;
  bool stayedOpen = false;
  ModalScript script([&](Dialog& dialog) {
    EXPECT_TRUE(CheckedButtons(dialog).empty());
    dialog.ButtonItem(1002)->Click();
    // Confirming with nothing checked must leave the dialog up, so the active modal widget is
    // still this dialog. Only the second press of 1002, after 1001 is checked, ends it.
    stayedOpen = DialogOfWidget(QApplication::activeModalWidget()) == &dialog;
    dialog.ButtonItem(1001)->Click();
    dialog.ButtonItem(1002)->Click();
  });
  OnPortSetting(rig.programmer.port, &label);
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(label.Text(), "LPT1(378H)");
  // One write in all: the refused confirmation did not touch the label.
  EXPECT_EQ(label.writes, 1);
  EXPECT_TRUE(rig.programmer.port.PortOpen());
}

// A window standing in for the main window, as the progress dialog's owner.
DialogTemplate OwnerTemplate() {
  DialogTemplate t;
  t.id = 700;
  t.title = "owner";
  t.width = 200;
  t.height = 100;
  // The single button lets a test find out with a real mouse click whether the window takes input.
  t.controls = {{40, ControlKind::PushButton, "press", 10, 10, 50, 14, ControlStyle::None}};
  return t;
}

TEST(ProgressDialogTest, DisablesItsOwnerWhileItIsUp) {
  Dialog owner(OwnerTemplate());
  ASSERT_TRUE(owner.Create(nullptr));
  int presses = 0;
  owner.OnClicked(40, [&] { ++presses; });
  {
    CProgressDlg progress;
    ASSERT_EQ(progress.CreateModeless(&owner), 1);
    EXPECT_FALSE(owner.IsWindowEnabled());
    EXPECT_TRUE(progress.IsWindowEnabled());
    EXPECT_EQ(progress.WindowText(), "ポートの調整");
    progress.SetRange(0, 100);
    progress.SetStatusText("ポートを調整しています...");
    progress.SetPosition(45);
    SaveScreenshotIfAsked(progress, "progress");
    EXPECT_EQ(CutTexts(progress), std::vector<std::string>{});
    // The click goes to the Qt widget itself, so that Qt's handling of a disabled window decides
    // whether it arrives. The owner has one push button, so the first child found is the right
    // one.
    QWidget* button = static_cast<QWidget*>(owner.NativeHandle())->findChild<QPushButton*>();
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(presses, 0) << "the owner takes no input";
    progress.DestroyWindow();
    EXPECT_TRUE(owner.IsWindowEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(presses, 1);
  }
  // Still up when the test ends. It is declared after owner and therefore destroyed before it,
  // while there is still an owner to give back.
  CProgressDlg dropped;
  ASSERT_EQ(dropped.CreateModeless(&owner), 1);
  EXPECT_FALSE(owner.IsWindowEnabled());
}

TEST(ProgressDialogTest, DestroyingTheObjectGivesTheOwnerBack) {
  Dialog owner(OwnerTemplate());
  ASSERT_TRUE(owner.Create(nullptr));
  {
    // No DestroyWindow call here: leaving the scope must be enough to enable the owner again.
    CProgressDlg progress;
    ASSERT_EQ(progress.CreateModeless(&owner), 1);
  }
  EXPECT_TRUE(owner.IsWindowEnabled());
}

TEST(ProgressDialogTest, CancelIsOneRequestAndNeverClosesTheDialog) {
  Dialog owner(OwnerTemplate());
  ASSERT_TRUE(owner.Create(nullptr));
  CProgressDlg progress;
  ASSERT_EQ(progress.CreateModeless(&owner), 1);
  QWidget* window = WidgetOfDialog(progress);
  EXPECT_EQ(progress.TakeCancelRequest(), 0);

  progress.ButtonItem(kIdCancel)->Click();
  progress.ButtonItem(kIdCancel)->Click();
  // Taking the request also clears it. It is a flag and not a count, so two presses give 1 and
  // then 0.
  EXPECT_EQ(progress.TakeCancelRequest(), 1);
  EXPECT_EQ(progress.TakeCancelRequest(), 0) << "two presses, one request";

  QTest::keyClick(window, Qt::Key_Return);
  EXPECT_EQ(progress.TakeCancelRequest(), 0) << "Enter does nothing";
  QTest::keyClick(window, Qt::Key_Escape);
  EXPECT_EQ(progress.TakeCancelRequest(), 1);
  // The close is turned into a cancel request and the window stays, as the last two checks
  // confirm.
  window->close();
  EXPECT_EQ(progress.TakeCancelRequest(), 1) << "the close box is Cancel";
  EXPECT_TRUE(progress.HasWindow());
  EXPECT_TRUE(window->isVisible());
}

TEST(ProgressDialogTest, PercentTextFollowsThePosition) {
  CProgressDlg progress;
  ASSERT_EQ(progress.CreateModeless(nullptr), 1);
  progress.SetRange(0, 100);
  EXPECT_EQ(progress.Item(CProgressDlg::kPercentId)->Text(), "0%");
  // SetPosition returns the position it replaces: 100 replaces 0, then 5 replaces 100. The text
  // must follow the bar backwards too.
  EXPECT_EQ(progress.SetPosition(100), 0);
  EXPECT_EQ(progress.Item(CProgressDlg::kPercentId)->Text(), "100%");
  EXPECT_EQ(progress.SetPosition(5), 100);
  EXPECT_EQ(progress.Item(CProgressDlg::kPercentId)->Text(), "5%");
  progress.SetStatusText("ポートを調整しています...");
  EXPECT_EQ(progress.Item(CProgressDlg::kStatusId)->Text(), "ポートを調整しています...");
}

// Counts the program-memory reads and the words each one covers.
class ReadCounter : public ProgressListener {
 public:
  void OnProgress(ProgressArea area, int done, int total) override {
    if (area != ProgressArea::Program) return;
    // A call with done at 0 marks the start of a read, so a read counts once however many progress
    // calls follow it.
    if (done == 0) ++reads;
    words = total;
  }
  int reads = 0;
  int words = 0;
};

// The devices differ in size, 1024 and 8192 words, and the second is made current, so the word
// count of a read tells which of them was used. The values set in program and config would reveal
// a run that wrote into the image.
MemoryImage TwoDeviceImage() {
  MemoryImage image;
  image.AddDevice({"PIC16F84A", 0x2B, 1024, 64, 0x2000, 0x2007, 0x2100, 1, 10, 10, 10});
  image.AddDevice({"PIC16F877A", 0x71, 8192, 256, 0x2000, 0x2007, 0x2100, 6, 10, 10, 10});
  image.SetCurrentDevice(1);
  image.program[3] = 0x1234;
  image.config[0] = 0x3F72;
  return image;
}

// Watches the calibration's progress dialog and presses its Cancel once the bar reaches
// `cancelAt` percent.
class ProgressWatcher {
 public:
  // A negative cancelAt only watches and never presses Cancel. The timer fires only when the
  // calibration lets events through, so some steps may go unseen.
  explicit ProgressWatcher(int cancelAt) : cancelAt_(cancelAt) {
    timer_.setInterval(2);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
    timer_.start();
  }
  std::vector<std::string> percents;
  int cancelledAt = -1;  // the percentage shown when Cancel was pressed
  bool ownerWasDisabled = false;
  Dialog* owner = nullptr;

 private:
  void Look() {
    // OnAdjust creates its progress dialog itself and hands out no pointer, so the watcher finds
    // it among the top-level windows by its template id.
    for (QWidget* window : QApplication::topLevelWidgets()) {
      Dialog* dialog = DialogOfWidget(window);
      if (!dialog || dialog->Template().id != CProgressDlg::kTemplateId || !window->isVisible())
        continue;
      if (owner && !owner->IsWindowEnabled()) ownerWasDisabled = true;
      const std::string text = dialog->Item(CProgressDlg::kPercentId)->Text();
      // Many polls see the same step; storing only changes leaves one entry for each text seen.
      if (percents.empty() || percents.back() != text) percents.push_back(text);
      // A busy machine may let a step's text pass unseen: the first at or past the mark counts.
      if (!cancelled_ && cancelAt_ >= 0 && std::atoi(text.c_str()) >= cancelAt_) {
        // Set before the click, so that no later poll can press Cancel a second time.
        cancelled_ = true;
        // atoi stops at the percent sign, so "45%" gives 45. The value can lie above cancelAt_ if
        // a step was missed.
        cancelledAt = std::atoi(text.c_str());
        dialog->ButtonItem(kIdCancel)->Click();
      }
    }
  }
  int cancelAt_;
  bool cancelled_ = false;
  QTimer timer_;
};

TEST(CalibrationTest, TwentyStepsReadTheFirstDevicesProgramMemoryEachTime) {
  Rig rig;
  ASSERT_TRUE(rig.programmer.port.SelectPortByName("LPT1"));
  ReadCounter counter;
  rig.programmer.SetProgressListener(&counter);
  Dialog owner(OwnerTemplate());
  ASSERT_TRUE(owner.Create(nullptr));
  const MemoryImage image = TwoDeviceImage();
  const MemoryImage before = image;

  MessageBoxAnswers answers;
  ProgressWatcher watcher(-1);
  watcher.owner = &owner;
  const auto start = std::chrono::steady_clock::now();
  OnAdjust(rig.programmer, image, 20, &owner);
  const auto elapsed = std::chrono::steady_clock::now() - start;

  EXPECT_EQ(answers.texts,
            std::vector<std::string>{"ポートを調整します。PICをプログラマからはずしてください"});
  EXPECT_EQ(counter.reads, 20);
  EXPECT_EQ(counter.words, 1024) << "the list's first device, not the current one";
  // Measured in real time although the simulated port runs on a virtual clock: 20 steps of at
  // least 200 ms make 4000 ms.
  EXPECT_GE(elapsed, std::chrono::milliseconds(20 * 200));
  EXPECT_TRUE(watcher.ownerWasDisabled);
  EXPECT_TRUE(owner.IsWindowEnabled());
  // The watcher sees the texts whenever the run lets messages through: steps of 5 that never
  // reach 100 (the last text, 95%, is set after the last message pass).
  std::vector<std::string> steps;
  for (int percent = 0; percent < 100; percent += 5) steps.push_back(std::to_string(percent) + "%");
  ASSERT_GE(watcher.percents.size(), 2u);
  for (size_t i = 0; i < watcher.percents.size(); ++i) {
    const auto at = std::find(steps.begin(), steps.end(), watcher.percents[i]);
    ASSERT_NE(at, steps.end()) << watcher.percents[i];
    if (i > 0) {
      // Both iterators point into steps, so comparing them compares places in the run. Gaps are
      // allowed, but a text that goes back fails.
      EXPECT_GT(at, std::find(steps.begin(), steps.end(), watcher.percents[i - 1]));
    }
  }
  EXPECT_EQ(image.Current(), before.Current());
  EXPECT_EQ(image.program, before.program);
  EXPECT_EQ(image.config, before.config);
  EXPECT_EQ(rig.programmer.port.Current().base, 0x378);
}

TEST(CalibrationTest, CancelHalfwayEndsAfterAtMostOneMoreRead) {
  Rig rig;
  ASSERT_TRUE(rig.programmer.port.SelectPortByName("LPT1"));
  ReadCounter counter;
  rig.programmer.SetProgressListener(&counter);
  MessageBoxAnswers answers;
  ProgressWatcher watcher(45);
  OnAdjust(rig.programmer, TwoDeviceImage(), 20, nullptr);
  // Each of the 20 steps is 5 %: at 45 % ten reads are done.
  ASSERT_GE(watcher.cancelledAt, 45);
  // The first read shows 0%, hence the added one: 45 / 5 + 1 = 10 reads, and a cancel seen at 50%
  // would give 11. One further read may start before the request is noticed.
  const int readsAtCancel = watcher.cancelledAt / 5 + 1;
  EXPECT_GE(counter.reads, readsAtCancel);
  EXPECT_LE(counter.reads, readsAtCancel + 1);
  for (QWidget* window : QApplication::topLevelWidgets()) {
    const Dialog* dialog = DialogOfWidget(window);
    // A hidden leftover window is accepted; only a visible progress dialog fails.
    EXPECT_FALSE(dialog && dialog->Template().id == CProgressDlg::kTemplateId &&
                 window->isVisible())
        << "the progress dialog is gone";
  }
}

TEST(CalibrationTest, RefusedOrPortlessRunsReadNothing) {
  {
    // No port is selected in this block, so the run stops at its error message and never asks for
    // the chip to be removed.
    Rig rig;
    ReadCounter counter;
    rig.programmer.SetProgressListener(&counter);
    MessageBoxAnswers answers;
    OnAdjust(rig.programmer, TwoDeviceImage(), 20, nullptr);
    EXPECT_EQ(answers.texts, std::vector<std::string>{"ポートが初期化できていません！"});
    EXPECT_EQ(counter.reads, 0);
  }
  {
    Rig rig;
    ASSERT_TRUE(rig.programmer.port.SelectPortByName("LPT1"));
    ReadCounter counter;
    rig.programmer.SetProgressListener(&counter);
    MessageBoxAnswers answers(QMessageBox::Cancel);
    OnAdjust(rig.programmer, TwoDeviceImage(), 20, nullptr);
    // The question is the only message: declining it brings up nothing further.
    EXPECT_EQ(answers.texts.size(), 1u);
    EXPECT_EQ(counter.reads, 0);
  }
  {
    Rig rig;
    ASSERT_TRUE(rig.programmer.port.SelectPortByName("LPT1"));
    ReadCounter counter;
    rig.programmer.SetProgressListener(&counter);
    MessageBoxAnswers answers;
    OnAdjust(rig.programmer, TwoDeviceImage(), 0, nullptr);
    EXPECT_EQ(counter.reads, 0) << "no steps: the dialog opens and closes at once";
  }
}

}  // namespace
