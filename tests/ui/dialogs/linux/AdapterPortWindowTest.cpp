// The window with an FTDI adapter as its port: tesvo.ini's port names it, the port dialog
// offers it below the seven ports, and the window keeps its name at close. On the made-up
// adapter with the simulated programmer circuit and a 16F877A on its pins.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backend/ftdi/FtdiBackend.h"
#include "port/VirtualClock.h"
#include "sim/chip/ChipFactory.h"
#include "sim/chip/PicChip.h"
#include "tests/backend/ftdi/FakeFtdiDevice.h"
#include "tests/support/MainWindowFixture.h"
#include "ui/dialogs/PortChoices.h"
#include "ui/main/MainIds.h"

namespace {
using namespace main_ids;

// Runs the main window on a backend with a made-up FTDI adapter and follows the adapter's name
// through the ini file, the port dialog and the label. SetUp puts the backend in place, and each
// test calls Start afterwards, so settings and replies can be prepared first. The tests then look
// at the fake through device, including the last pin levels it recorded; kAllOff is the state
// expected once a port is let go.
constexpr PinLevels kAllOff{
    .vpp = false, .vdd = false, .clock = false, .data = false, .dataDriven = true};

class AdapterPortWindow : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    chip = MakePicChip("PIC16F877A", {}, nullptr);
    auto host = std::make_unique<VirtualClock>();
    auto fake =
        std::make_unique<FakeFtdiDevice>(*host, FtdiSettings::DefaultFtdiWiring(), chip.get());
    // Taken before the move below. The backend then owns the fake, so this pointer is good only as
    // long as the backend lives.
    device = fake.get();
    backend = std::make_unique<FtdiBackend>(std::move(fake), std::move(host), FtdiSettings{});
  }

  void Close() {
    // PostClose only queues the request; running the pending events carries it out before the
    // caller checks the ini file.
    dlg->PostClose();
    RunPendingEvents();
  }

  std::unique_ptr<PicChip> chip;
  FakeFtdiDevice* device = nullptr;
};

TEST_F(AdapterPortWindow, TesvoIniNamesTheAdapterAndCloseKeepsItsName) {
  SetSetting("port", "ftdi:0");
  Start();
  EXPECT_EQ(TextOf(kPortLabel), "ftdi:0");
  EXPECT_TRUE(device->IsOpen());
  EXPECT_TRUE(dlg->Programmer().port.Current().adapter);
  Close();
  EXPECT_EQ(ini->GetString("setting", "port", ""), "ftdi:0");
  dlg->Destroy();
  // The device can still be asked afterwards because the backend belongs to the fixture, not to
  // the window.
  dlg.reset();  // the end of the program's window lets go of its port
  EXPECT_FALSE(device->IsOpen());
  EXPECT_EQ(device->Lines().back().pins, kAllOff) << "the adapter left at rest";
  EXPECT_TRUE(Messages().empty());
}

TEST_F(AdapterPortWindow, ThePortDialogOffersTheAdapterBelowTheSevenPorts) {
  Start();
  ASSERT_EQ(TextOf(kPortLabel), "LPT1(378H)");
  answerer.Clear();
  answerer.Reply({1002,
                  {},
                  [](Dialog& dialog) {
                    EXPECT_EQ(dialog.ButtonItem(1001)->GetCheck(), Button::kChecked);
                    Button* adapter = dialog.ButtonItem(kFirstAdapterButtonId);
                    ASSERT_NE(adapter, nullptr);
                    EXPECT_EQ(adapter->Text(), "ftdi:0");
                    EXPECT_EQ(adapter->GetCheck(), Button::kUnchecked);
                    adapter->Click();
                    EXPECT_EQ(dialog.ButtonItem(1001)->GetCheck(), Button::kUnchecked)
                        << "one exclusive set with the ports";
                  },
                  {}});
  Click(kPortSetting);
  EXPECT_EQ(TextOf(kPortLabel), "ftdi:0");
  EXPECT_TRUE(dlg->Programmer().port.Current().adapter);

  // The dialog is opened a second time to see that the check mark has moved from LPT1 to the
  // adapter.
  answerer.Reply({1002,
                  {},
                  [](Dialog& dialog) {
                    EXPECT_EQ(dialog.ButtonItem(kFirstAdapterButtonId)->GetCheck(),
                              Button::kChecked);
                    EXPECT_EQ(dialog.ButtonItem(1001)->GetCheck(), Button::kUnchecked);
                  },
                  {}});
  Click(kPortSetting);
  EXPECT_EQ(TextOf(kPortLabel), "ftdi:0") << "the adapter again";
  Close();
  EXPECT_EQ(ini->GetString("setting", "port", ""), "ftdi:0");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(AdapterPortWindow, AnAdapterThatCannotBeOpenedFailsAsAPortDoes) {
  Start();
  // Set after Start, so LPT1 opens normally and only the later choice of the adapter fails.
  device->refuseOpen = "no FTDI adapter is plugged in";
  answerer.Clear();
  answerer.Reply(
      {1002, {}, [](Dialog& dialog) { dialog.ButtonItem(kFirstAdapterButtonId)->Click(); }, {}});
  // Answers the error message that follows the port dialog, so it is queued second.
  answerer.Ok();
  Click(kPortSetting);
  EXPECT_EQ(TextOf(kPortLabel), "失敗");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "ftdi:0ポートを初期化できませんでした");
  EXPECT_EQ(device->Lines().back().pins, kAllOff) << "LPT1 let go at rest";
}

}  // namespace
