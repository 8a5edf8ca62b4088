// The language tesvo-cli speaks: chosen by the settings file, else by the locale, and the
// same for its own messages, its --help and the parser's usage messages.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/RunCli.h"
#include "tests/support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kEnglishHelp = "tesvo-cli: Tesvo's device list, HEX files and chip commands";
constexpr const char* kJapaneseHelp =
    "tesvo-cli: Tesvo のデバイス一覧、HEXファイル、チップのコマンド";

std::string FirstLine(const std::string& text) {
  return text.substr(0, text.find('\n'));
}

// A settings file of one device row and, where given, the language line.
fs::path SettingsWith(const ScratchFolder& folder, const std::string& name,
                      const std::string& languageLine) {
  const fs::path ini = folder / name;
  ScratchFolder::Write(ini, "[option]\n" + languageLine +
                                "\n[device0]\ndevName=PIC16F877A\nprogSize=8192\ndataSize=256\n"
                                "userIdBase=8192\nconfigBase=8199\ndataBase=8448\ndevType=6\n");
  return ini;
}

TEST(CliLanguageTest, JapaneseRunsSayEverythingInJapanese) {
  const ScratchFolder folder;
  const fs::path ini = SettingsWith(folder, "tesvo.ini", "");
  const fs::path broken = folder / "broken.hex";
  ScratchFolder::Write(broken, ":020000000528D1\nhello\n");
  const std::string iniArg = ini.string();
  const struct {
    const char* what;
    std::vector<std::string> args;
    int status;
    std::string out;     // the first line
    std::string err;     // whole, or how it starts where `errEnd` is given
    std::string errEnd;  // how it ends; "": `err` is the whole of it
  } cases[] = {
      {.what = "--help",
       .args = {"--help"},
       .status = 0,
       .out = kJapaneseHelp,
       .err = "",
       .errEnd = ""},
      {.what = "a word where the command goes",
       .args = {"wirte", "x.hex"},
       .status = 64,
       .out = "",
       .err = "tesvo-cli: コマンド 'wirte' はありません。'write' のことですか?\n",
       .errEnd = ""},
      {.what = "a word like no command",
       .args = {"frobnicate"},
       .status = 64,
       .out = "",
       .err = "tesvo-cli: コマンド 'frobnicate' はありません。コマンドの一覧は tesvo-cli --help "
              "で見られます\n",
       .errEnd = ""},
      {.what = "no command",
       .args = {},
       .status = 64,
       .out = "",
       .err = "コマンドを指定してください\n使い方は --help で見られます。\n",
       .errEnd = ""},
      {.what = "a command without its file",
       .args = {"dump", "--device", "16F877A"},
       .status = 64,
       .out = "",
       .err = "file を指定してください\n使い方は --help で見られます。\n",
       .errEnd = ""},
      {.what = "a value the option does not take",
       .args = {"write", "x.hex", "--only", "eeprom"},
       .status = 64,
       .out = "",
       .err = "--only: eeprom は {program,data,config} のどれでもありません\n使い方は --help "
              "で見られます。\n",
       .errEnd = ""},
      {.what = "a word too many",
       .args = {"devices", "extra"},
       .status = 64,
       .out = "",
       .err = "余分な引数があります: extra\n使い方は --help で見られます。\n",
       .errEnd = ""},
      {.what = "an unknown device name",
       .args = {"dump", broken.string(), "--device", "16F999"},
       .status = 64,
       .out = "",
       .err = "tesvo-cli: デバイス \"16F999\" は " + iniArg +
              " にありません。名前の一覧は \"tesvo-cli devices\" で見られます\n",
       .errEnd = ""},
      // The reader's own reason stands between where it stopped and what was done about it.
      {.what = "a HEX file that does not read",
       .args = {"dump", broken.string(), "--device", "16F877A"},
       .status = 2,
       .out = "",
       .err = "tesvo-cli: " + broken.string() + ": 2 行目 1 桁目: ",
       .errEnd = "。何も読み込んでいません\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> args = c.args;
    args.insert(args.begin(), {"--ini", iniArg});
    const CliRun run = RunCli(args, folder.Path(), 0, "/dev/null", CliLanguage::kJapanese);
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_EQ(FirstLine(run.out), c.out);
    if (c.errEnd.empty()) {
      EXPECT_EQ(run.err, c.err);
    } else {
      EXPECT_TRUE(run.err.starts_with(c.err) && run.err.ends_with(c.errEnd)) << run.err;
    }
  }
}

// The doctor's listing: its levels and its own lines, around the findings it passes on.
TEST(CliLanguageTest, TheDoctorListsItsFindingsInJapanese) {
  const ScratchFolder folder;
  const fs::path ini = folder / "tesvo.ini";
  ScratchFolder::Write(ini, "[setting]\nportBackend=simulator\n[device0]\ndevName=PIC16F84\n");
  const CliRun run = RunCli({"--ini", ini.string(), "doctor", "--port", "LPT1"}, folder.Path(), 0,
                            "/dev/null", CliLanguage::kJapanese);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.out.starts_with("設定ファイル: " + ini.string() + "\n")) << run.out;
  EXPECT_NE(run.out.find("\n正常: portBackend=simulator"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\n結論: "), std::string::npos) << run.out;
  for (const char* english : {"\nok: ", "\nnote: ", "\nsettings: ", "\nverdict: "}) {
    EXPECT_EQ(run.out.find(english), std::string::npos) << english;
  }
}

// The settings file's language goes over the locale's, for --help too, which is made before
// the command line is parsed; without it the locale decides, Japanese where it names neither.
TEST(CliLanguageTest, TheSettingGoesOverTheLocale) {
  const ScratchFolder folder;
  const struct {
    const char* setting;
    const char* locale;
    const char* help;
    const char* nothingLoaded;
  } cases[] = {
      {"language=en", "ja_JP.UTF-8", kEnglishHelp, "; nothing was loaded\n"},
      {"language=EN", "C", kEnglishHelp, "; nothing was loaded\n"},
      {"language=ja", "en_US.UTF-8", kJapaneseHelp, "。何も読み込んでいません\n"},
      {"", "en_GB.UTF-8", kEnglishHelp, "; nothing was loaded\n"},
      {"", "ja_JP.UTF-8", kJapaneseHelp, "。何も読み込んでいません\n"},
      {"", "C", kJapaneseHelp, "。何も読み込んでいません\n"},
      {"", "", kJapaneseHelp, "。何も読み込んでいません\n"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.setting) + " with LANG=" + c.locale);
    const std::string ini = SettingsWith(folder, "s" + std::to_string(n++) + ".ini", c.setting);
    const std::string prefix = std::string("env -u LC_ALL -u LC_MESSAGES LANG=") + c.locale + " ";
    // Both ways of naming the file, so that the settings read before the parse are the
    // ones the parser reads.
    const CliRun help = RunCliWith(prefix, {"--help", "--ini=" + ini}, folder.Path());
    EXPECT_EQ(help.status, 0) << help.err;
    EXPECT_EQ(FirstLine(help.out), c.help);
    const CliRun dump = RunCliWith(
        prefix, {"--ini", ini, "dump", (folder / "missing.hex").string(), "--device", "16F877A"},
        folder.Path());
    EXPECT_EQ(dump.status, 2);
    EXPECT_TRUE(dump.err.ends_with(c.nothingLoaded)) << dump.err;
  }
}

// A language the program does not know ends the run as any value written wrongly does,
// before a command has done anything.
TEST(CliLanguageTest, AnUnknownLanguageIsAWrongSetting) {
  const ScratchFolder folder;
  const std::string ini = SettingsWith(folder, "tesvo.ini", "language=de").string();
  const fs::path hex = folder / "out.hex";
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"devices"},
        std::vector<std::string>{"read", hex.string(), "--sim", "16F877A"}}) {
    SCOPED_TRACE(args[0]);
    std::vector<std::string> withIni = args;
    withIni.insert(withIni.end(), {"--ini", ini});
    const CliRun run = RunCli(withIni, folder.Path());
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("language=de"), std::string::npos) << run.err;
  }
  EXPECT_FALSE(fs::exists(hex));
}

}  // namespace
