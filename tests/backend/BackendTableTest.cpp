#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/IniFile.h"
#include "backend/DirectBackend.h"
#include "backend/OpenPortBackend.h"
#include "backend/PortBackendTable.h"
#include "backend/SimulatorBackend.h"
#include "tests/backend/BackendFixture.h"

// The table of backends and the one way in. Nothing here claims a port: a claim would open a
// real device file or reach real registers.
namespace {

using BackendTableTest = BackendFixture;

TEST_F(BackendTableTest, EveryRowOpensFromItsNameWithoutClaimingAPort) {
  std::vector<std::string_view> names;
  for (const PortBackendEntry& entry : PortBackendTable()) {
    SCOPED_TRACE(entry.name);
    names.push_back(entry.name);
    EXPECT_EQ(FindPortBackend(entry.name), &entry);
    auto backend = Open("[setting]\nportBackend=" + std::string(entry.name) + "\n" + kDevices);
    if (entry.name == "direct" && !DirectPortIo::kAvailable) {
      EXPECT_EQ(backend, nullptr);
      EXPECT_EQ(error.failure, PortBackendFailure::kOpen);
      EXPECT_EQ(error.text, "direct port access needs an x86 processor");
      continue;
    }
    ASSERT_NE(backend, nullptr) << error.text;
    EXPECT_FALSE(backend->Io().Claimed());
    EXPECT_GT(backend->Time().Frequency(), 0);
  }
  std::vector<std::string_view> expected = {"direct", "device"};
  // The bit-bang rows are there where their libraries were found (libftdi1, libgpiod).
  for (std::string_view bitBang : {"ftdi", "gpio"}) {
    if (FindPortBackend(bitBang) != nullptr) expected.push_back(bitBang);
  }
  expected.push_back("simulator");
#if !defined(__linux__)
  expected = {"direct", "simulator"};
#endif
  EXPECT_EQ(names, expected);
  EXPECT_EQ(FindPortBackend("SIMULATOR"), FindPortBackend("simulator"));
  EXPECT_EQ(FindPortBackend("usb"), nullptr);
}

TEST_F(BackendTableTest, AnUnknownNameIsRefusedWithTheNamesThereAre) {
  std::string names;
  std::string japaneseNames;
  for (const PortBackendEntry& entry : PortBackendTable()) {
    names += (names.empty() ? "" : " | ") + std::string(entry.name);
    japaneseNames += (japaneseNames.empty() ? "" : "、") + std::string(entry.name);
  }
  EXPECT_EQ(Open(std::string("[setting]\nportBackend=USB\n") + kDevices), nullptr);
  EXPECT_EQ(error.failure, PortBackendFailure::kSettings);
  EXPECT_EQ(error.text, "tesvo.ini [setting] portBackend=usb: expected " + names);
  EXPECT_EQ(error.window, "tesvo.iniの設定が正しくありません\n[setting] portBackend=usb\n" +
                              japaneseNames + "のどれかを指定してください");

  PortBackendSettings settings;
  settings.backend = "usb";
  EXPECT_EQ(OpenPortBackend(settings, &error), nullptr);
  EXPECT_EQ(error.failure, PortBackendFailure::kOpen);
  EXPECT_EQ(error.text, "no port backend \"usb\" in this build");
}

// What the window shows for each way a backend can fail to open; tesvo-cli's English lines and
// its statuses (2 for a setting, 3 for an open) stay as they were.
TEST_F(BackendTableTest, TheWindowsWordsForEachFailure) {
  std::ofstream(dir / "damaged.mem") << "not a chip's memory\n";
  const std::string trace = (dir / "missing" / "port.trace").string();
  struct Case {
    std::string text;
    PortBackendFailure failure;
    std::string japanese;
  };
  const std::string bad = "tesvo.iniの設定が正しくありません\n[simulator] ";
  const std::string partHint = "\n[simulator] partに型番を書いてください";
  const Case cases[] = {
      {"noiseRate=1.5", PortBackendFailure::kSettings,
       bad + "noiseRate=1.5\n0～1の数を指定してください"},
      {"accessNs=-1", PortBackendFailure::kSettings,
       bad + "accessNs=-1\n0～1000000000の整数を指定してください"},
      {"port=LPT4", PortBackendFailure::kSettings,
       bad + "port=LPT4\nLPT1～LPT3、COM1～COM4のどれかを指定してください"},
      {"undriven=middle", PortBackendFailure::kSettings,
       bad + "undriven=middle\nlow、highのどれかを指定してください"},
      {"stuckCell=nowhere", PortBackendFailure::kSettings, bad + "stuckCell=nowhere"},
      {"part=16F999", PortBackendFailure::kOpen, "シミュレータにないチップです: 16F999" + partHint},
      {"part=", PortBackendFailure::kOpen, "シミュレータのチップが決まっていません" + partHint},
      {"part=16F84A\nmemoryFile=damaged.mem", PortBackendFailure::kOpen,
       "シミュレータのチップ16F84Aを用意できませんでした\n"
       "[simulator] memoryFile、stuckCell、revisionを確かめてください"},
      {"part=16F84A\ntraceFile=" + trace, PortBackendFailure::kOpen,
       "トレースファイルを作成できませんでした\n" + trace},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // selectDevice names no row, so the socket's part comes from [simulator] alone.
    EXPECT_EQ(Open("[setting]\nselectDevice=9\n" + std::string(kDevices) + "[simulator]\n" +
                   c.text + "\n"),
              nullptr);
    EXPECT_EQ(error.failure, c.failure);
    EXPECT_EQ(error.window, c.japanese);
    EXPECT_FALSE(error.text.empty());
  }
}

TEST_F(BackendTableTest, AnEmptySocketStandsInOnlyForTheWindowWithoutDeviceRows) {
  EXPECT_EQ(Open("[setting]\nport=LPT1\n"), nullptr);
  EXPECT_EQ(error.text.rfind("simulated chip \"\"", 0), 0u) << error.text;

  auto window = Open("[setting]\nport=LPT1\n", {.emptySocketWithoutDevices = true});
  ASSERT_NE(window, nullptr) << error.text;
  auto* simulator = dynamic_cast<SimulatorBackend*>(window.get());
  ASSERT_NE(simulator, nullptr);
  EXPECT_EQ(simulator->Chip(), nullptr);

  // With device rows the settings are reported, not papered over.
  EXPECT_EQ(Open(std::string("[simulator]\npart=16F999\n") + kDevices,
                 {.emptySocketWithoutDevices = true}),
            nullptr);
  EXPECT_EQ(error.window,
            "シミュレータにないチップです: 16F999\n[simulator] partに型番を書いてください");
}

}  // namespace
