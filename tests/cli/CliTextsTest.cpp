// tesvo-cli's tables, and the parser's usage messages said again in the language of the run.
#include <gtest/gtest.h>

#include <CLI/CLI.hpp>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/CliHelpTexts.h"
#include "cli/CliTexts.h"
#include "cli/TesvoCli.h"
#include "cli/UsageMessage.h"
#include "file/Utf8Path.h"
#include "tests/support/CliLanguage.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TextTables.h"
#include "text/Language.h"

namespace {

// Checks the words a user of the command line sees: that the Japanese and English tables match,
// that parser errors are restated in the current language, and that the help output lists the
// settings paths of the platform it was built for. UsageMessage is fed real CLI11 exception texts,
// while PartsByPattern, which splits a text by a numbered pattern, is tried on its own. The last
// test runs the whole program through RunTesvoCli with string streams in place of the console.
TEST(CliTextsTest, EveryTextIsInBothLanguages) {
  ExpectTablesMatch(kCliTextsJapanese, kCliTextsEnglish);
  ExpectTablesMatch(kCliHelpTextsJapanese, kCliHelpTextsEnglish);
}

// The parser's own exceptions, so that a parser whose messages take another shape shows here
// rather than as English words in a Japanese run.
TEST(CliTextsTest, TheParsersMessagesAreToldApartByTheirShape) {
  // The two ExtrasError rows differ in number as well as order: CLI11 words one extra argument
  // differently from several, and joins several in reverse, so {"b", "a"} reads "a b". The last
  // row has a colon like the ValidationError one but fits no known shape, so its whole text is
  // kept behind a general Japanese sentence.
  const struct {
    std::string parser;
    const char* japanese;
  } cases[] = {
      {CLI::RequiredError::Subcommand(1).what(), "コマンドを指定してください"},
      {CLI::RequiredError("--device").what(), "--device を指定してください"},
      {CLI::RequiredError("file").what(), "file を指定してください"},
      {CLI::ExtrasError({"extra"}).what(), "余分な引数があります: extra"},
      {CLI::ExtrasError({"b", "a"}).what(), "余分な引数があります: a b"},
      {CLI::ArgumentMismatch::TypedAtLeast("--port", 1, "TEXT").what(),
       "--port に値(TEXT)を 1 個指定してください"},
      {CLI::ValidationError("--only", "eeprom not in {program,data,config}").what(),
       "--only: eeprom は {program,data,config} のどれでもありません"},
      {CLI::ConversionError("--word", std::vector<std::string>{"x"}).what(),
       "--word の値 x を読み取れません"},
      {"Something else: entirely", "コマンドラインが正しくありません: Something else: entirely"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.parser);
    SetCurrentLanguage(Language::kEnglish);
    EXPECT_EQ(UsageMessage(c.parser), c.parser) << "English is the parser's own words";
    SetCurrentLanguage(Language::kJapanese);
    EXPECT_EQ(UsageMessage(c.parser), c.japanese);
  }
}

// Parts are ordered by placeholder number, not by place in the text: "{1} after {0}" on "b after
// a" gives {"a", "b"}. A match without placeholders gives an empty vector, which is distinct from
// nullopt for no match. Literal words must fit to the end of the text, and in case too.
TEST(CliTextsTest, APatternGivesItsPartsOnlyWhereItsWordsMatch) {
  const struct {
    const char* pattern;
    const char* text;
    std::optional<std::vector<std::string>> parts;
  } cases[] = {
      {"{0}: {1} not in {2}", "--only: x not in {a,b}",
       std::vector<std::string>{"--only", "x", "{a,b}"}},
      {"{1} after {0}", "b after a", std::vector<std::string>{"a", "b"}},
      {"exact words", "exact words", std::vector<std::string>{}},
      {"exact words", "exact words and more", std::nullopt},
      {"{0} is required", "is required", std::nullopt},
      {"{0} is required", "--device is required now", std::nullopt},
      {"Could not convert: {0} = {1}", "could not convert: a = b", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.pattern) + " / " + c.text);
    EXPECT_EQ(PartsByPattern(c.pattern, c.text), c.parts);
  }
}

// --help names the settings file where this build looks for it: a Windows program keeps it
// beside itself alone.
TEST(CliTextsTest, HelpNamesTheSettingsFilesOfItsOwnSystem) {
  const ScratchFolder folder;
  // The English setting keeps the help text independent of the locale of the machine running the
  // test.
  ScratchFolder::Write(folder / "en.ini", CliLanguageSetting(CliLanguage::kEnglish));
  const std::string ini = Utf8OfPath(folder / "en.ini");
  // The array borrows ini's characters, so ini must outlive the run.
  const std::vector<const char*> argv = {"tesvo-cli", "--ini", ini.c_str(), "--help"};
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(RunTesvoCli(static_cast<int>(argv.size()), argv.data(), out, err), 0) << err.str();
  const std::string help = out.str();
  // The run of spaces is part of the match, so a change in the help's column width fails here.
  EXPECT_NE(help.find("--ini TEXT                  settings file (default: tesvo.ini beside "
                      "tesvo-cli"),
            std::string::npos)
      << help;
#if defined(_WIN32)
  for (const char* linuxOnly : {"XDG_CONFIG_HOME", "~/.config", "/usr/share", "LC_MESSAGES"}) {
    EXPECT_EQ(help.find(linuxOnly), std::string::npos) << linuxOnly;
  }
#else
  for (const char* named : {"$XDG_CONFIG_HOME/tesvo", "~/.config/tesvo", "/usr/share/tesvo",
                            "(LC_ALL, LC_MESSAGES, LANG)"}) {
    EXPECT_NE(help.find(named), std::string::npos) << named;
  }
#endif
}

}  // namespace
