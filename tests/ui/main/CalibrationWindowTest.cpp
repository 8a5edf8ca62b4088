// The window on the parts with factory calibration: the values in the caption after the
// commands that read them, the warning for a lost OSCCAL, and the serial port's message for
// a part that runs its own program.
#include "backend/SimulatorBackend.h"
#include "sim/SimulatorSettings.h"
#include "sim/chip/ChipOptions.h"
#include "sim/chip/PicChip.h"
#include "tests/support/MainWindowFixture.h"
#include "ui/main/MainIds.h"
#include "ui/main/OsccalEntryDlg.h"
#include "ui/testing/TextFit.h"

namespace {
using namespace main_ids;
using CalibrationWindowTest = MainWindowFixture;

constexpr int k12F629 = 20;
constexpr int k12F675 = 21;
constexpr int k16F887 = 40;
// MCLRE off and the internal oscillator: the chip runs its own program once VDD is up.
constexpr uint16_t kRunsItsProgram = 0x3FDC;

// The window closed and the backend gone first, so that a new chip can go in.
void CloseWindow(std::unique_ptr<CMainDlg>& dlg, std::unique_ptr<PortBackend>& backend) {
  if (dlg) dlg->Destroy();
  dlg.reset();
  backend.reset();
}

void StuckAt(SimulatorSettings& settings, ChipArea area, uint32_t address, uint16_t value) {
  settings.chip.stuckCells.push_back({.area = area, .address = address, .value = value});
}

// The caption shows what the read found, and what each command that reads the calibration
// on its way found; choosing another device takes it away.
TEST_F(CalibrationWindowTest, CaptionShowsTheValuesAfterReadEraseAndWrite) {
  struct Case {
    const char* part;
    int row;
    const char* values;  // what follows the name in the caption
  };
  const Case cases[] = {
      {"PIC12F675", k12F675, "  OSCCAL:3468H  バンドギャップ:1000H"},
      {"PIC16F887", k16F887, "  キャリブレーションワード 2009H:2B5DH"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.part);
    CloseWindow(dlg, backend);
    MakeBackend(c.part);
    SetSetting("selectDevice", std::to_string(c.row));
    Start();
    for (const int button : {kRead, kErase, kWrite}) {
      answerer.Ok();
      OkNotingCaption();
      Click(button);
      EXPECT_EQ(Messages().size(), 2u) << button;
      ASSERT_FALSE(CaptionsAtMessages().empty());
      EXPECT_EQ(CaptionsAtMessages().back(), kCaption + c.values) << button;
      EXPECT_EQ(dlg->WindowText(), kCaption + c.values) << button;
      answerer.Clear();
    }
    ComboBox* combo = dlg->ComboItem(kDeviceCombo);
    ASSERT_NE(combo, nullptr);
    combo->SetCurSel(0);
    dlg->OnDeviceSelChange();
    EXPECT_EQ(dlg->WindowText(), kCaption);
  }
}

// A read brings the chip's OSCCAL into the program view, where a save takes it from.
TEST_F(CalibrationWindowTest, ReadShowsTheChipsOsccalInTheProgramImage) {
  MakeBackend("PIC12F629");
  SetSetting("selectDevice", std::to_string(k12F629));
  Start();
  dlg->Image().program[0x3FF] = 0x3480;  // a file's own value, not the chip's
  answerer.Ok();
  answerer.Ok();
  Click(kRead);
  EXPECT_EQ(dlg->Image().program[0x3FF], 0x3468);
  EXPECT_EQ(dlg->Image().config[0] & 0x3000, 0x1000);
}

TEST_F(CalibrationWindowTest, LostOsccalIsWarnedAfterTheClosingMessage) {
  MakeBackend("PIC12F675", [](SimulatorSettings& settings) {
    StuckAt(settings, ChipArea::kProgram, 0x3FF, 0x3FFF);
  });
  SetSetting("selectDevice", std::to_string(k12F675));
  Start();
  for (const int button : {kRead, kErase}) {
    answerer.Ok();
    // A blank OSCCAL is no value to put back: the erase asks for one first.
    if (button == kErase) answerer.Reply({OsccalEntryDlg::kEraseWithoutId, {}, {}, {}});
    answerer.Ok();
    answerer.Ok();
    Click(button);
    ASSERT_EQ(Messages().size(), 3u) << button;
    EXPECT_EQ(Messages()[2].rfind("警告: OSCCAL(03FFH)の値 3FFFH がRETLW(34xxH)ではありません", 0),
              0u)
        << Messages()[2];
    EXPECT_NE(Messages()[2].find("tesvo-cli osccal"), std::string::npos);
    answerer.Clear();
  }
}

// A code-protected chip reads OSCCAL as 0000: the erase asks for the value first. Cancel
// erases nothing; a value given is put back; an entry that is no RETLW is refused.
TEST_F(CalibrationWindowTest, AProtectedChipAsksForItsOsccalBeforeTheErase) {
  MakeBackend("PIC12F675", [](SimulatorSettings& settings) { settings.chip.codeProtected = true; });
  SetSetting("selectDevice", std::to_string(k12F675));
  Start();
  PicChip& chip = dynamic_cast<PicChip&>(*static_cast<SimulatorBackend&>(*backend).Chip());
  chip.Memory().Set(ChipArea::kProgram, 5, 0x2805);

  answerer.Ok();
  answerer.Reply({kIdCancel,
                  {},
                  [](Dialog& dialog) {
                    EXPECT_EQ(dialog.Item(OsccalEntryDlg::kEntryId)->Text(), "")
                        << "0000 is no value to offer";
                    EXPECT_EQ(CutTexts(dialog), std::vector<std::string>{});
                  },
                  {}});
  answerer.Ok();
  Click(kErase);
  ASSERT_EQ(answerer.Seen().size(), 3u);
  EXPECT_EQ(answerer.Seen()[1].templateId, OsccalEntryDlg::kTemplateId);
  EXPECT_NE(answerer.Seen()[1].text.find("OSCCALの値 0000H がRETLW(34xxH)ではありません"),
            std::string::npos)
      << answerer.Seen()[1].text;
  EXPECT_EQ(Messages().back().rfind("OSCCALの値 0000H", 0), 0u) << Messages().back();
  EXPECT_NE(Messages().back().find("消去しませんでした"), std::string::npos);
  EXPECT_EQ(chip.Memory().Get(ChipArea::kProgram, 5), 0x2805) << "nothing erased";
  answerer.Clear();

  answerer.Ok();
  answerer.Reply({kIdOk,
                  {},
                  [](Dialog& dialog) { dialog.Item(OsccalEntryDlg::kEntryId)->SetText("3480"); },
                  {}});
  answerer.Ok();
  Click(kErase);
  EXPECT_EQ(Messages(), (std::vector<std::string>{"消去しますがよろしいですか", "消去完了!"}));
  EXPECT_EQ(chip.Memory().Get(ChipArea::kProgram, 0x3FF), 0x3480);
  EXPECT_EQ(chip.Memory().Get(ChipArea::kProgram, 5), 0x3FFF);
  EXPECT_EQ(chip.Memory().Get(ChipArea::kConfig, 0x2007) & 0x3000, 0x1000) << "band gap kept";
}

// On the serial port a part set to run its own program does not answer even to the second VPP
// pulse: the message says why and what to use. The parallel port reaches the same chip.
TEST_F(CalibrationWindowTest, ChipRunningItsProgramNeedsTheParallelPort) {
  for (const char* port : {"COM1", "LPT1"}) {
    SCOPED_TRACE(port);
    CloseWindow(dlg, backend);
    MakeBackend("PIC12F629", [port](SimulatorSettings& settings) {
      settings.simPort = port;
      StuckAt(settings, ChipArea::kConfig, 0x2007, kRunsItsProgram);
    });
    SetSetting("port", port);
    SetSetting("selectDevice", std::to_string(k12F629));
    Start();
    answerer.Ok();
    answerer.Ok();
    Click(kRead);
    ASSERT_EQ(Messages().size(), 2u);
    if (std::string(port) == "COM1") {
      EXPECT_EQ(Messages()[1].rfind("チップが応答しません\n内部発振でMCLRを使わない設定", 0), 0u)
          << Messages()[1];
      EXPECT_NE(Messages()[1].find("パラレルポートのプログラマを使ってください"),
                std::string::npos);
      EXPECT_EQ(dlg->WindowText(), kCaption);
    } else {
      EXPECT_EQ(Messages()[1], "読み込み完了");
    }
    answerer.Clear();
  }
}

}  // namespace
