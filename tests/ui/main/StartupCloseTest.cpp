
/*
 * Checks how the settings file and the window feed each other: what Start() takes from the file,
 * and what closing writes back. Settings must be in the file before Start(), since the window
 * reads them as it opens. Closing is posted, so RunPendingEvents() has to follow PostClose()
 * before the file is read again. Tests that start several windows in a loop destroy each one
 * before the next round.
 */
#include "app/IniFile.h"
#include "tests/support/MainWindowFixture.h"
#include "ui/main/MainIds.h"
#include "ui/testing/ShownWindows.h"

namespace {
using namespace main_ids;
using StartupCloseTest = MainWindowFixture;

// The lines of the settings file other than port=, selectDevice= and selectDeviceName= of
// [setting] and the
// window's place in [mainWindow] (the section ends the project's file).
std::string WithoutSavedKeys(const std::string& text) {
  std::string kept;
  size_t start = 0;
  bool inPlace = false;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    // Keeps the newline with its line; a last line without one ends at the end of the text, so the
    // loop still moves on and stops.
    end = end == std::string::npos ? text.size() : end + 1;
    const std::string line = text.substr(start, end - start);
    // The flag changes before the line is judged, so the [mainWindow] heading is dropped with its
    // keys, and the next heading ends the skipping.
    if (line.rfind('[', 0) == 0) inPlace = line.rfind("[mainWindow]", 0) == 0;
    // The '=' is part of the match, so "selectDevice=" does not cover selectDeviceName, which
    // needs its own test.
    if (!inPlace && line.rfind("port=", 0) != 0 && line.rfind("selectDevice=", 0) != 0 &&
        line.rfind("selectDeviceName=", 0) != 0) {
      kept += line;
    }
    start = end;
  }
  // The blank line the file gained before the new section.
  while (kept.size() >= 2 && kept.compare(kept.size() - 2, 2, "\n\n") == 0) kept.pop_back();
  return kept;
}

TEST_F(StartupCloseTest, PortLabelShowsTheBaseAddressInUpperCase) {
  struct Case {
    const char* port;
    const char* label;
  };
  for (const Case& c :
       {Case{"LPT1", "LPT1(378H)"}, Case{"LPT2", "LPT2(3BCH)"}, Case{"COM1", "COM1(3F8H)"}}) {
    SetSetting("port", c.port);
    Start();
    EXPECT_EQ(TextOf(kPortLabel), c.label);
    EXPECT_TRUE(dlg->Programmer().port.PortOpen()) << c.port;
    dlg->Destroy();
  }
  EXPECT_TRUE(Messages().empty());
}

TEST_F(StartupCloseTest, UnknownPortNameFailsAndCloseSavesLpt1) {
  // Names are matched with their case, so "lpt1" is not the known port LPT1.
  SetSetting("port", "lpt1");
  Start();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "COM1ポートを初期化できませんでした")
      << "the row current before the lookup";
  EXPECT_EQ(TextOf(kPortLabel), "失敗");
  dlg->PostClose();
  RunPendingEvents();
  // Neither the name read from the file nor the COM1 of the message is saved.
  EXPECT_EQ(ini->GetString("setting", "port", ""), "LPT1");
}

TEST_F(StartupCloseTest, CloseWritesOnlyPortSelectDeviceAndWindowPlace) {
  SetSetting("port", "LPT2");
  // Taken after SetSetting and before Start(), so that any difference comes from the window.
  const std::string before = ReadSettingsFile();
  Start();
  ComboBox* combo = dlg->ComboItem(kDeviceCombo);
  ASSERT_EQ(combo->GetCurSel(), k16F877A);
  combo->SetCurSel(3);
  dlg->PostClose();
  RunPendingEvents();
  EXPECT_FALSE(WindowShown(*dlg)) << "the run ended";
  EXPECT_EQ(ini->GetString("setting", "port", ""), "LPT2");
  EXPECT_EQ(ini->GetInt("setting", "selectDevice", -1), 3);
  // The list and Devices() share their order, so row 3 of one names row 3 of the other.
  EXPECT_EQ(ini->GetString("setting", "selectDeviceName", ""), dlg->Image().Devices()[3].devName);
  EXPECT_GT(ini->GetInt("mainWindow", "height", 0), 0);
  EXPECT_EQ(WithoutSavedKeys(ReadSettingsFile()), WithoutSavedKeys(before));
}

// The saved name wins over the index where a row has it, so that rows added before the user's
// own keep the choice; a name no row has leaves the index to choose.
TEST_F(StartupCloseTest, TheSavedDeviceNameWinsOverItsIndex) {
  for (const auto& [name, current] : {std::pair<std::string, int>{"PIC16F877A", k16F877A},
                                      std::pair<std::string, int>{"PIC16F999", 3}}) {
    // Both keys are set again in each round, so nothing left by the previous window decides the
    // result.
    SetSetting("selectDevice", "3");
    SetSetting("selectDeviceName", name);
    Start();
    EXPECT_EQ(dlg->ComboItem(kDeviceCombo)->GetCurSel(), current) << name;
    dlg->Destroy();
  }
}

TEST_F(StartupCloseTest, MissingValuesTakeTheirDefaults) {
  // Keys removed by blanking them: an empty integer reads as its default.
  SetSetting("clkCycleTime", "");
  SetSetting("cleanningNum", "");
  Start();
  EXPECT_EQ(dlg->ClkCycleTime(), 0);
  EXPECT_EQ(dlg->Programmer().port.ClkCycleTime(), 0) << "replaces the port's own 1";
  EXPECT_EQ(dlg->CleanningNum(), 100);
}

TEST_F(StartupCloseTest, SettingsWithoutDevicesCloseTheWindowAndKeepTheDeviceChoice) {
  std::filesystem::remove(Folder() / "tesvo.ini");
  // Writes a new file at the same path, with a [setting] section but no devices.
  IniFile bare(Folder() / "tesvo.ini");
  ASSERT_TRUE(bare.WriteString("setting", "port", "LPT2"));
  ASSERT_TRUE(bare.WriteString("setting", "selectDevice", "5"));
  Start();
  // The window closes only once its pending events have run.
  RunPendingEvents();
  EXPECT_EQ(Messages(), std::vector<std::string>{"tesvo.iniファイルの初期化失敗！"});
  EXPECT_FALSE(WindowShown(*dlg)) << "closed itself";
  EXPECT_EQ(dlg->ComboItem(kDeviceCombo)->GetCount(), 0);
  EXPECT_EQ(ini->GetString("setting", "port", ""), "LPT2");
  // The default of -1 would show a lost key; 5 shows that the old choice was left alone.
  EXPECT_EQ(ini->GetInt("setting", "selectDevice", -1), 5) << "the unfilled list saved nothing";
}

TEST_F(StartupCloseTest, StartupDeviceIsTheSavedSelection) {
  SetSetting("selectDevice", "0");
  Start();
  EXPECT_EQ(dlg->Image().Current().devName, "PIC16F84");
  EXPECT_EQ(dlg->ComboItem(kDeviceCombo)->GetCurSel(), 0);
  // 128 lines of eight words are the 1024 program words of the PIC16F84.
  EXPECT_EQ(dlg->RichEditItem(kProgramView)->LineCount(), 128);
}
}  // namespace
