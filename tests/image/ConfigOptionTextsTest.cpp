// The configuration options' words in each language: the same lists, other words.
#include "image/ConfigOptionTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "image/ConfigExplain.h"
#include "image/ConfigExplainTexts.h"
#include "image/ConfigOptions.h"
#include "tests/support/TestDevices.h"
#include "tests/support/TextTables.h"

namespace {

// The table holds functions rather than their results, because each one picks its list by the
// language that is current when it is called.
const FamilyOptions& (*const kFamilies[])() = {
    Conf84Options,   Conf628Options, Conf628PairsOptions, Conf8XXOptions, Conf8XXAOptions,
    Conf8788Options, Conf629Options, Conf690Options,      Conf635Options, Conf88xOptions,
    Conf818Options,  Conf716Options, Conf7xOptions,       Conf7x7Options};

// The language is shared state, so it goes back to Japanese before returning. The reference must
// stay valid after that switch, since callers hold the Japanese and the English list at the same
// time.
const FamilyOptions& InLanguage(const FamilyOptions& (*family)(), Language language) {
  SetCurrentLanguage(language);
  const FamilyOptions& options = family();
  SetCurrentLanguage(Language::kJapanese);
  return options;
}

TEST(ConfigOptionTextsTest, EveryTextHasItsEnglish) {
  ExpectTablesMatch(kConfigOptionTextsJapanese, kConfigOptionTextsEnglish);
  ExpectTablesMatch(kConfigExplainTextsJapanese, kConfigExplainTextsEnglish);
}

// A 16F628A word with code and data protection on and MCLR off on the internal oscillator.
TEST(ConfigOptionTextsTest, AWordIsExplainedInTheLanguageOfTheTexts) {
  const DeviceInfo device = MakeDevice("PIC16F628A", 2048, 128, 3);
  struct Case {
    Language language;
    std::vector<std::string> warnings;
  };
  const Case cases[] = {
      {Language::kJapanese,
       {"コードプロテクトがオンです(オン(0)): プログラム領域は0と読まれ、チップ全体を消去するまで"
        "解除されません",
        "データプロテクトがオンです: データ領域は0と読まれ、チップ全体を消去するまで解除されません",
        std::string(kConfigExplainTextsJapanese.masterClearOffInternalOscillator)}},
      {Language::kEnglish,
       {"code protection is on (On(0)): the program memory reads back as zeros, and only erasing "
        "the whole chip lifts it",
        "data protection is on: the data EEPROM reads back as zeros, and only erasing the whole "
        "chip lifts it",
        std::string(kConfigExplainTextsEnglish.masterClearOffInternalOscillator)}},
  };
  for (const Case& c : cases) {
    SetCurrentLanguage(c.language);
    // In 0x1E50 bits 13 and 8 are clear, which turns code and data protection on. Bit 5 is clear,
    // so MCLR is off, and bits 4, 1 and 0 read 100, the internal oscillator. The texts are chosen
    // during this call, so the language is set before it and restored right after.
    const ConfigExplanation explanation = ExplainConfig(device, {0x1E50, 0});
    SetCurrentLanguage(Language::kJapanese);
    std::vector<std::string> warnings;
    for (const ConfigWarning& warning : explanation.warnings) warnings.push_back(warning.text);
    // Whole vectors are compared, so a missing, extra or reordered warning fails as well as a
    // wrong text.
    EXPECT_EQ(warnings, c.warnings);
  }
}

TEST(ConfigOptionTextsTest, EachFamilyListsTheSameChoicesInBothLanguages) {
  for (const auto family : kFamilies) {
    const FamilyOptions& japanese = InLanguage(family, Language::kJapanese);
    const FamilyOptions& english = InLanguage(family, Language::kEnglish);
    SCOPED_TRACE(std::string(japanese.name));
    // If both languages gave the same object, each comparison below would set a list against
    // itself and pass.
    ASSERT_NE(&japanese, &english);
    EXPECT_EQ(japanese.implemented, english.implemented);
    // This has to stop the test on a mismatch, because the loop indexes the English list with the
    // Japanese list's positions.
    ASSERT_EQ(japanese.options.size(), english.options.size());
    for (size_t i = 0; i < japanese.options.size(); ++i) {
      const ConfigOption& ja = japanese.options[i];
      const ConfigOption& en = english.options[i];
      SCOPED_TRACE(ja.label);
      // -1 means that no Japanese character was found, so a label left untranslated is caught
      // here.
      EXPECT_EQ(text_checks::FirstCjkAt(en.label), -1) << en.label;
      EXPECT_EQ(ja.role, en.role);
      EXPECT_EQ(ja.word, en.word);
      ASSERT_EQ(ja.items.size(), en.items.size());
      for (size_t k = 0; k < ja.items.size(); ++k) {
        EXPECT_EQ(ja.items[k].gputils, en.items[k].gputils);
        EXPECT_EQ(text_checks::FirstCjkAt(en.items[k].text), -1) << en.items[k].text;
        // The bits in parentheses end every item in both languages.
        const std::string& jaText = ja.items[k].text;
        const std::string& enText = en.items[k].text;
        // The last parenthesis is taken, as the text before it may contain others: "7FFまで(01)" and
        // "Up to 7FF(01)" both leave "(01)". An item with no parenthesis makes substr throw, which
        // also fails the test.
        EXPECT_EQ(jaText.substr(jaText.rfind('(')), enText.substr(enText.rfind('(')));
      }
    }
  }
}

TEST(ConfigOptionTextsTest, TheFlashWriteOfThe16F88InBothLanguages) {
  struct Case {
    Language language;
    std::vector<std::string> items;
  };
  const Case cases[] = {
      {Language::kJapanese, {"全て有効(00)", "7FFまで(01)", "FFまで(10)", "無効(11)"}},
      {Language::kEnglish, {"All enabled(00)", "Up to 7FF(01)", "Up to FF(10)", "Disabled(11)"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> items;
    for (const ConfigOption& option : InLanguage(Conf8788Options, c.language).options) {
      // The option is found by its label, which must read the same in both languages; otherwise
      // the list stays empty and the comparison fails.
      if (option.label != "Flash Program Write") continue;
      for (const OptionItem& item : option.items) items.push_back(item.text);
    }
    EXPECT_EQ(items, c.items);
  }
}

}  // namespace
