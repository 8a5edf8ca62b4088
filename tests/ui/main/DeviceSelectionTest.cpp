/*
 * Checks how the main window picks a PIC: from the device list, from the saved selectDevice
 * setting and by auto-detection on the simulated socket. The tests change settings or backend
 * before Start(), then compare the current device of the image with the selected list row and the
 * view sizes.
 */
#include "tests/support/MainWindowFixture.h"
#include "ui/main/MainIds.h"
#include "ui/platform/RichEditInput.h"
#include "ui/testing/UserInput.h"

namespace {
using namespace main_ids;
using DeviceSelectionTest = MainWindowFixture;

TEST_F(DeviceSelectionTest, ListShowsEveryDeviceInFileOrder) {
  Start();
  ComboBox* combo = dlg->ComboItem(kDeviceCombo);
  ASSERT_EQ(combo->GetCount(), static_cast<int>(dlg->Image().Devices().size()));
  for (int i = 0; i < combo->GetCount(); ++i) {
    EXPECT_EQ(combo->ItemText(i), dlg->Image().Devices()[static_cast<size_t>(i)].devName);
  }
  EXPECT_EQ(combo->ItemText(k16F877A), "PIC16F877A");
}

// Word 1500 lies beyond the 1024 words of the 16F84. Finding it again after the way back shows
// that a change of device alters what is displayed, not what the image holds.
TEST_F(DeviceSelectionTest, ChoosingADeviceRedrawsTheSameContentsWithItsSizes) {
  Start();
  dlg->Image().program[1500] = 0x1234;
  // As many key presses as the row number lead from the 16F877A to row 0.
  for (int i = 0; i < k16F877A; ++i) PressKey(*dlg, kDeviceCombo, VirtualKey::kUp);
  EXPECT_EQ(dlg->Image().Current().devName, "PIC16F84");
  // 1024 words at eight per line.
  EXPECT_EQ(dlg->RichEditItem(kProgramView)->LineCount(), 128);
  EXPECT_EQ(FirstLine(TextOf(kDataView)), "0000H : FF FF FF FF FF FF FF FF  ........");
  for (int i = 0; i < k16F877A; ++i) PressKey(*dlg, kDeviceCombo, VirtualKey::kDown);
  EXPECT_EQ(dlg->Image().Current().devName, "PIC16F877A");
  EXPECT_EQ(LineOf(dlg->ProgramViewText(), 1500 / 8).substr(0, 37),
            "05d8H : 3FFF 3FFF 3FFF 3FFF 1234 3FFF");
}

TEST_F(DeviceSelectionTest, AutoDetectFindsTheChipInTheSocket) {
  // Starts on another device than the one in the socket, so detection has to change the selection.
  SetSetting("selectDevice", std::to_string(k16F84));
  Start();
  Click(kAutoDetect);
  EXPECT_TRUE(Messages().empty()) << "no message on success";
  EXPECT_EQ(dlg->Image().Current().devName, "PIC16F877A");
  EXPECT_EQ(dlg->ComboItem(kDeviceCombo)->GetCurSel(), k16F877A);
  EXPECT_EQ(dlg->RichEditItem(kProgramView)->LineCount(), 1024);
  dlg->PostClose();
  // PostClose only queues the close; the setting is checked once the queue has run.
  RunPendingEvents();
  EXPECT_EQ(ini->GetInt("setting", "selectDevice", -1), k16F877A) << "the detected device is saved";
}

TEST_F(DeviceSelectionTest, AutoDetectWithoutAChipAsksForAManualChoice) {
  MakeBackend("PIC16F877A", [](SimulatorSettings& s) { s.faults.chipAbsent = true; });
  SetSetting("selectDevice", std::to_string(k16F84));
  Start();
  answerer.Ok();
  Click(kAutoDetect);
  EXPECT_EQ(Messages(), std::vector<std::string>{"      失敗!\n手動で設定してください"});
  // A failed detection leaves the earlier choice in place.
  EXPECT_EQ(dlg->Image().Current().devName, "PIC16F84");
  EXPECT_EQ(dlg->ComboItem(kDeviceCombo)->GetCurSel(), k16F84);
}

TEST_F(DeviceSelectionTest, AutoDetectNeedsAnOpenPort) {
  SetSetting("port", "COM9");
  Start();
  answerer.Clear();
  answerer.Ok();
  Click(kAutoDetect);
  EXPECT_EQ(Messages(), std::vector<std::string>{"ポートが初期化できていません！"});
}

TEST_F(DeviceSelectionTest, StartupShowsTheLastRowSharingTheCurrentDevicesId) {
  // Two rows with the id of the 16F877A: the list shows the later one at start-up, while
  // auto-detection takes the first.
  ASSERT_TRUE(ini->WriteString("device20", "devName", "PIC16F877A-twin"));
  for (const char* key : {"devid", "progSize", "dataSize", "userIdBase", "configBase", "dataBase",
                          "devType", "waitTERA", "waitTPROG", "waittDPROG"}) {
    // Copies the values of device17, devid included, so the two rows differ in name but share the
    // id.
    ASSERT_TRUE(ini->WriteString("device20", key, ini->GetString("device17", key, "")));
  }
  Start();
  EXPECT_EQ(dlg->ComboItem(kDeviceCombo)->GetCurSel(), 20);
  Click(kAutoDetect);
  EXPECT_EQ(dlg->ComboItem(kDeviceCombo)->GetCurSel(), k16F877A);
}
}  // namespace
