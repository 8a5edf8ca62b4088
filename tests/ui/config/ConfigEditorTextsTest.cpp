// The configuration editors' own texts in each language, and the editors' templates built in
// the language current when they are made.
#include "ui/config/ConfigEditorTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TextTables.h"
#include "ui/config/OptionEditorTemplate.h"

namespace {

TEST(ConfigEditorTextsTest, EveryTextHasItsEnglish) {
  ExpectTablesMatch(kConfigEditorTextsJapanese, kConfigEditorTextsEnglish);
}

// The caption, the label of each live value and the set button of an editor.
std::vector<std::string> OwnTexts(const DialogTemplate& editor) {
  std::vector<std::string> texts = {editor.title};
  const std::vector<ControlTemplate>& controls = editor.controls;
  for (size_t i = 0; i < controls.size(); ++i) {
    const bool labelsLiveValue =
        i + 1 < controls.size() && (controls[i + 1].id == 1019 || controls[i + 1].id == 1028);
    if (labelsLiveValue || controls[i].kind == ControlKind::DefPushButton)
      texts.push_back(controls[i].text);
  }
  return texts;
}

TEST(ConfigEditorTextsTest, EachEditorIsBuiltInTheLanguageCurrentThen) {
  using Texts = std::vector<std::string>;
  for (const OptionEditorRow& row : OptionEditorRows()) {
    SCOPED_TRACE(row.templateId);
    const bool twoWords = row.displays.size() == 2;
    SetCurrentLanguage(Language::kEnglish);
    const Texts english = OwnTexts(BuildOptionEditorTemplate(row));
    SetCurrentLanguage(Language::kJapanese);
    const Texts japanese = OwnTexts(BuildOptionEditorTemplate(row));
    const Texts englishWanted = twoWords ? Texts{"Configuration", "Config1:", "Config2:", "Set"}
                                         : Texts{"Configuration", "Value:", "Set"};
    const Texts japaneseWanted =
        twoWords ? Texts{"コンフィグ設定", "コンフィグ1:", "コンフィグ2:", "設定"}
                 : Texts{"コンフィグ設定", "バイナリ:", "設定"};
    EXPECT_EQ(english, englishWanted);
    EXPECT_EQ(japanese, japaneseWanted);
  }
}

}  // namespace
