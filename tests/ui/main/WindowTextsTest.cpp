// The main window's tables in each language, and its templates made in the language current
// when they are asked for.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/TextTables.h"
#include "ui/main/CommandProgressTexts.h"
#include "ui/main/MainIds.h"
#include "ui/main/MainTemplates.h"
#include "ui/main/MainTexts.h"
#include "ui/main/MainWindowTexts.h"

namespace {
using namespace main_ids;

// Compares the text tables of the two languages and checks what is built or quoted from them. The
// current language is shared state: the template test switches it before each group of lookups,
// and TearDown puts Japanese back even after a failed test, so the next one starts from the same
// language. The other two tests name the table of each language directly and do not depend on that
// state.
class WindowTextsTest : public testing::Test {
 protected:
  void TearDown() override { SetCurrentLanguage(Language::kJapanese); }
};

TEST_F(WindowTextsTest, EveryTextHasItsEnglish) {
  ExpectTablesMatch(kMainTextsJapanese, kMainTextsEnglish);
  ExpectTablesMatch(kMainWindowTextsJapanese, kMainWindowTextsEnglish);
  ExpectTablesMatch(kCommandProgressTextsJapanese, kCommandProgressTextsEnglish);
}

std::string TextOfControl(const DialogTemplate& dialog, int id) {
  for (const ControlTemplate& control : dialog.controls)
    if (control.id == id) return control.text;
  // A missing control gives a text no label has, so the comparison fails and prints the id.
  return "<no control " + std::to_string(id) + ">";
}

// The templates are kept once made: each language keeps its own, however they alternate.
TEST_F(WindowTextsTest, TheTemplatesFollowTheLanguageBackAndForth) {
  // The second round asks for Japanese again after English was made, which a single kept template
  // would get wrong.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    SetCurrentLanguage(Language::kJapanese);
    EXPECT_EQ(TextOfControl(MainDialogTemplate(), kRead), "リード");
    EXPECT_EQ(VersionDialogTemplate().title, "Tesvoのﾊﾞｰｼﾞｮﾝ情報");
    EXPECT_EQ(MainTooltips()[0].second, "Hexファイルを読み込みます");
    SetCurrentLanguage(Language::kEnglish);
    EXPECT_EQ(TextOfControl(MainDialogTemplate(), kRead), "Read");
    EXPECT_EQ(VersionDialogTemplate().title, "About Tesvo");
    EXPECT_EQ(MainTooltips()[0].second, "Opens a HEX file");
  }
}

// Each version box names its language's guide and a section the guide has.
TEST_F(WindowTextsTest, TheVersionBoxPointsAtASectionOfItsGuide) {
  struct Case {
    const MainWindowTexts& window;
    const MainTexts& texts;
    const char* section;
  };
  const Case cases[] = {
      {.window = kMainWindowTextsJapanese, .texts = kMainTextsJapanese, .section = "困ったときは"},
      {.window = kMainWindowTextsEnglish, .texts = kMainTextsEnglish, .section = "Getting help"},
  };
  for (const Case& c : cases) {
    const std::string guide(c.texts.helpFile);
    SCOPED_TRACE(guide);
    const std::string about(c.window.versionAbout);
    EXPECT_NE(about.find(guide), std::string::npos) << about;
    EXPECT_NE(about.find(c.section), std::string::npos) << about;
    std::ifstream in(std::filesystem::path(TESVO_SOURCE_DIR) / guide, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The match needs a heading such as "7. Getting help" with a bare LF right after it; the
    // binary read leaves line ends as they are. A guide that cannot be opened leaves the text
    // empty and fails here too.
    EXPECT_NE(text.str().find(". " + std::string(c.section) + "\n"), std::string::npos)
        << "no heading of that name";
  }
}
}  // namespace
