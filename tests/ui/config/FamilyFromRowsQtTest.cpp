// A family on an existing algorithm added from rows alone, as the README's "Adding a family on
// an existing algorithm" lists them: its tesvo.ini row, its traits row, its option list and
// its editor row, here in tables of the test's own handed to the code the product's tables
// feed. No other code learns of the family, yet the editor opens on its word, edits it, and
// the traits say what the stored word protects.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "app/DeviceDatabase.h"
#include "app/IniFile.h"
#include "image/ConfigOptionBuilders.h"
#include "image/FamilyTraits.h"
#include "tests/support/ModalScript.h"
#include "tests/support/ScratchFolder.h"
#include "ui/config/ConfigSetting.h"
#include "ui/testing/TextFit.h"
#include "ui/testing/UserInput.h"

namespace {

using namespace config_options;

// A devType the product's table lacks: the shipped code gives it the raw entry.
constexpr int32_t kDevType = 15;

// The option list: oscillator, watchdog and one code-protect bit.
const FamilyOptions& MadeUpOptions() {
  const ConfigOptionTexts& t = kConfigOptionTextsJapanese;
  static const FamilyOptions family{
      .name = "16F999",
      .options = {{.label = std::string(t.oscillator),
                   .items = kOscillator2,
                   .bits = OptionBits::Field(0, 2),
                   .role = OptionRole::kOscillator},
                  Watchdog(t, 2),
                  CodeProtect(t, 13)},
      .implemented = {0x3FFF, 0},
      .words = 1,
  };
  return family;
}

// The traits row: the 16F87xA's algorithm with the family's own options and protection.
FamilyTraits MadeUpTraits() {
  FamilyTraits row = FamilyTraitsOf(6);
  row.devType = kDevType;
  row.family = "16F999";
  row.configOptions = MadeUpOptions;
  row.protectBits = {.program = 0x2000, .data = 0x2000};
  return row;
}

// The product's traits with the new row before the one for unknown families.
std::vector<FamilyTraits> TraitsWithTheNewRow() {
  std::vector<FamilyTraits> rows(AllFamilyTraits().begin(), AllFamilyTraits().end());
  rows.insert(rows.end() - 1, MadeUpTraits());
  return rows;
}

// The product's editors and the new one.
std::vector<OptionEditorRow> EditorsWithTheNewRow() {
  std::vector<OptionEditorRow> rows(OptionEditorRows().begin(), OptionEditorRows().end());
  rows.push_back(
      {.options = MadeUpOptions,
       .templateId = 150,
       .width = 179,
       .height = 104,
       .listWidth = 80,
       .places = {{.listId = 1027, .y = 7}, {.listId = 1026, .y = 26}, {.listId = 1020, .y = 45}},
       .displays = {{.staticId = 1019,
                     .label = &ConfigEditorTexts::binary,
                     .labelX = 109,
                     .labelY = 68,
                     .labelWidth = 29,
                     .labelHeight = 13,
                     .x = 144,
                     .y = 68}},
       .buttonX = 52,
       .buttonY = 83});
  return rows;
}

TEST(FamilyFromRowsTest, TheEditorOpensEditsAndTheTraitsReadTheStoredWord) {
  ScratchFolder folder;
  const auto iniPath = folder / "tesvo.ini";
  std::ofstream(iniPath) << "[device0]\ndevName=PIC16F999\ndevid=0\nprogSize=2048\n"
                            "dataSize=0\nuserIdBase=8192\nconfigBase=8199\ndataBase=8448\n"
                            "devType=15\nwaitTERA=6\nwaitTPROG=2\nwaittDPROG=8\n";
  const DeviceList devices = ReadDeviceRows(IniFile(iniPath));
  ASSERT_EQ(devices.size(), 1u);

  const std::vector<FamilyTraits> traits = TraitsWithTheNewRow();
  const FamilyTraits& family = FamilyTraitsIn(traits, devices[0].devType);
  ASSERT_EQ(family.devType, kDevType);
  EXPECT_EQ(ConfigOptionsOf(family).options.size(), 3u);
  EXPECT_EQ(OptionEditorFor(FamilyTraitsOf(kDevType)), nullptr) << "the product knows no 15";

  const std::vector<OptionEditorRow> editors = EditorsWithTheNewRow();
  const OptionEditorRow* editor = OptionEditorFor(family, editors);
  ASSERT_NE(editor, nullptr);

  ConfigWords words = {0x3FFF, 0x1234};
  ModalScript script([&](Dialog& dialog) {
    EXPECT_EQ(dialog.Template().id, 150);
    EXPECT_EQ(SelectedItem(dialog, 1027), "RC(11)");
    EXPECT_EQ(SelectedItem(dialog, 1026), "有効(1)");
    EXPECT_EQ(SelectedItem(dialog, 1020), "オフ(1)");
    EXPECT_TRUE(ChooseItem(dialog, 1027, 1));
    EXPECT_TRUE(ChooseItem(dialog, 1020, 0));
    EXPECT_EQ(dialog.Item(1019)->Text(), "1ffdH");
    EXPECT_EQ(CutTexts(dialog), std::vector<std::string>{});
    dialog.ButtonItem(kIdOk)->Click();
  });
  EXPECT_EQ(RunConfigEditor(editor, words), kIdOk);
  EXPECT_TRUE(script.Ran());
  EXPECT_EQ(words, (ConfigWords{0x1FFD, 0x1234})) << "one word edited, the second kept";

  EXPECT_TRUE(family.ProtectedBy(words[0]).program);
  EXPECT_FALSE(family.ProtectedBy(0x3FFF).Any());
}

}  // namespace
