// The backends' window messages and the simulator's mark in each language.
#include "backend/BackendTexts.h"

#include <gtest/gtest.h>

#include <string>

#include "backend/OpenPortBackend.h"
#include "backend/SimulatorMark.h"
#include "sim/SimulatorSettingsTexts.h"
#include "tests/backend/BackendFixture.h"
#include "tests/support/TextTables.h"

namespace {

class BackendTextsTest : public BackendFixture {
 protected:
  void TearDown() override { SetCurrentLanguage(Language::kJapanese); }
};

TEST_F(BackendTextsTest, EveryTextHasItsEnglish) {
  ExpectTablesMatch(kBackendTextsJapanese, kBackendTextsEnglish);
  ExpectTablesMatch(kSimulatorSettingsTextsJapanese, kSimulatorSettingsTextsEnglish);
}

TEST_F(BackendTextsTest, TheWindowsMessageFollowsTheLanguageAndTesvoCliKeepsItsLine) {
  EXPECT_EQ(SimulatorMark(), "[シミュレータ]");
  const std::string file = std::string("[simulator]\nport=LPT7\n") + kDevices;
  EXPECT_EQ(Open(file), nullptr);
  EXPECT_EQ(error.window,
            "tesvo.iniの設定が正しくありません\n[simulator] port=LPT7\nLPT1～LPT3、COM1～COM4の"
            "どれかを指定してください");

  SetCurrentLanguage(Language::kEnglish);
  EXPECT_EQ(SimulatorMark(), "[simulator]");
  EXPECT_EQ(Open(file), nullptr);
  EXPECT_EQ(error.window,
            "A setting in tesvo.ini is not valid\n[simulator] port=LPT7\nExpected: LPT1-LPT3 or "
            "COM1-COM4");
  EXPECT_EQ(error.text, "tesvo.ini [simulator] port=LPT7: expected LPT1-LPT3 or COM1-COM4");

  PortBackendSettings settings;
  settings.backend = "usb";
  EXPECT_EQ(OpenPortBackend(settings, &error), nullptr);
  EXPECT_EQ(error.window, "This build has no port backend \"usb\"");
  EXPECT_EQ(error.text, "no port backend \"usb\" in this build");
}

}  // namespace
