#include "app/IniText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

constexpr size_t kMax = 4095;

struct ReadCase {
  const char* what;
  std::string text;
  const char* section;
  const char* key;
  std::optional<std::string> expected;
};

class IniReadTest : public testing::TestWithParam<ReadCase> {};

TEST_P(IniReadTest, FindsTheValueAsTheProfileFunctionsDo) {
  const ReadCase& c = GetParam();
  EXPECT_EQ(FindIniValue(c.text, c.section, c.key, kMax), c.expected) << c.what;
  // A reader of many keys looks them up in the section's own stretch of text.
  EXPECT_EQ(FindIniValue(FindIniSection(c.text, c.section), c.section, c.key, kMax), c.expected)
      << c.what << " (in its section)";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IniReadTest,
    testing::Values(
        ReadCase{"plain", "[setting]\nport=LPT2\n", "setting", "port", "LPT2"},
        ReadCase{"names without case", "[SETTING]\nPORT=x\n", "Setting", "pOrt", "x"},
        ReadCase{"blanks around names and =", "  [ setting ]  \n\t port \t=  LPT2 \t\n", "setting",
                 "port", "LPT2"},
        ReadCase{"CR LF", "[s]\r\nk=v\r\nj=w\r\n", "s", "j", "w"},
        ReadCase{"byte-order mark", "\xEF\xBB\xBF[s]\nk=v", "s", "k", "v"},
        ReadCase{"no line end at the end", "[s]\nk=v", "s", "k", "v"},
        ReadCase{"lone CR at the end", "[s]\nk=v\r", "s", "k", "v"},
        ReadCase{"comment line skipped", "[s]\n;k=old\n  ; k=older\nk=v\n", "s", "k", "v"},
        ReadCase{"commented-out key is missing", "[s]\n;k=v\n", "s", "k", std::nullopt},
        ReadCase{"semicolon inside a value is kept", "[s]\nk=a ; b\n", "s", "k", "a ; b"},
        ReadCase{"one pair of double quotes", "[s]\nk=\"  x \"\n", "s", "k", "  x "},
        ReadCase{"one pair of single quotes", "[s]\nk='y'\n", "s", "k", "y"},
        ReadCase{"only one pair removed", "[s]\nk=\"\"y\"\"\n", "s", "k", "\"y\""},
        ReadCase{"quotes that do not match", "[s]\nk=\"y'\n", "s", "k", "\"y'"},
        ReadCase{"a lone quote", "[s]\nk=\"\n", "s", "k", "\""},
        ReadCase{"empty value", "[s]\nk=\n", "s", "k", ""},
        ReadCase{"value holding =", "[s]\nk=a=b\n", "s", "k", "a=b"},
        ReadCase{"first of two keys", "[s]\nk=1\nK=2\n", "s", "k", "1"},
        ReadCase{"first of two sections", "[s]\na=1\n[t]\n[S]\nb=2\n", "s", "b", std::nullopt},
        ReadCase{"key of the first of two sections", "[s]\na=1\n[s]\na=2\n", "s", "a", "1"},
        ReadCase{"key in another section", "[a]\nk=1\n[b]\nj=2\n", "b", "k", std::nullopt},
        ReadCase{"missing section", "[a]\nk=1\n", "b", "k", std::nullopt},
        ReadCase{"key above every section", "k=v\n[s]\n", "s", "k", std::nullopt},
        ReadCase{"section line without ]", "[s\nk=v\n", "s", "k", "v"},
        ReadCase{"text after ] ignored", "[s] tail\nk=v\n", "s", "k", "v"},
        ReadCase{"line without = is no key", "[s]\nk\nk=v\n", "s", "k", "v"},
        ReadCase{"empty name is no key", "[s]\n=v\n", "s", "", std::nullopt},
        ReadCase{"UTF-8 value", "[s]\nk=書込み\n", "s", "k", "書込み"},
        ReadCase{"empty text", "", "s", "k", std::nullopt}));

TEST(IniReadLimitTest, CutsLongValuesWithoutSplittingACharacter) {
  const std::string longValue(5000, 'x');
  EXPECT_EQ(FindIniValue("[s]\nk=" + longValue + "\n", "s", "k", kMax)->size(), kMax);

  // "é" takes two bytes; the cut at 4095 would fall between them.
  const std::string value = std::string(kMax - 1, 'x') + "\xC3\xA9";
  EXPECT_EQ(*FindIniValue("[s]\nk=" + value + "\n", "s", "k", kMax), std::string(kMax - 1, 'x'));
}

struct WriteCase {
  const char* what;
  std::string before;
  const char* section;
  const char* key;
  const char* value;
  std::string after;
};

class IniWriteTest : public testing::TestWithParam<WriteCase> {};

TEST_P(IniWriteTest, ChangesOnlyTheLineOfTheKey) {
  const WriteCase& c = GetParam();
  EXPECT_EQ(SetIniValue(c.before, c.section, c.key, c.value, kMax), c.after) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IniWriteTest,
    testing::Values(
        WriteCase{"value replaced in place, spacing and spelling kept",
                  "; head\r\n[SETTING]\r\nPort = LPT1  \r\nselectDevice=0\r\n", "setting", "port",
                  "COM3", "; head\r\n[SETTING]\r\nPort = COM3\r\nselectDevice=0\r\n"},
        WriteCase{"new key after the section's last key, not after the next section's comment",
                  "[setting]\nport=LPT1\n\n; next part\n[device0]\ndevName=x\n", "setting",
                  "selectDevice", "2",
                  "[setting]\nport=LPT1\nselectDevice=2\n\n; next part\n[device0]\ndevName=x\n"},
        WriteCase{"new key in a section without keys", "[a]\n[b]\nk=1\n", "a", "k", "2",
                  "[a]\nk=2\n[b]\nk=1\n"},
        WriteCase{"new key after an unbroken last line", "[a]\nk=1", "a", "j", "2",
                  "[a]\nk=1\nj=2\n"},
        WriteCase{"new section at the end, LF kept", "[a]\nk=1\n", "b", "k", "2",
                  "[a]\nk=1\n\n[b]\nk=2\n"},
        WriteCase{"new section after an unbroken last line", "[a]\r\nk=1", "b", "k", "2",
                  "[a]\r\nk=1\r\n\r\n[b]\r\nk=2\r\n"},
        WriteCase{"new section after a blank last line", "[a]\nk=1\n\n", "b", "k", "2",
                  "[a]\nk=1\n\n[b]\nk=2\n"},
        WriteCase{"new file", "", "s", "k", "v", "[s]\r\nk=v\r\n"},
        WriteCase{"byte-order mark only", "\xEF\xBB\xBF", "s", "k", "v",
                  "\xEF\xBB\xBF[s]\r\nk=v\r\n"},
        WriteCase{"byte-order mark kept", "\xEF\xBB\xBF[s]\nk=1\n", "s", "k", "2",
                  "\xEF\xBB\xBF[s]\nk=2\n"},
        WriteCase{"the first line end sets the style", "[a]\r\nk=1\n", "a", "j", "2",
                  "[a]\r\nk=1\nj=2\r\n"},
        WriteCase{"first of two keys rewritten", "[s]\nk=1\nk=2\n", "s", "k", "9",
                  "[s]\nk=9\nk=2\n"},
        WriteCase{"new key goes to the first of two sections", "[s]\na=1\n[s]\nk=2\n", "s", "k",
                  "3", "[s]\na=1\nk=3\n[s]\nk=2\n"},
        WriteCase{"empty value", "[s]\nk=1\n", "s", "k", "", "[s]\nk=\n"},
        WriteCase{"value with blanks at its ends is quoted", "[s]\nk=1\n", "s", "k", " x ",
                  "[s]\nk=\" x \"\n"},
        WriteCase{"value in quotes gets another pair", "[s]\nk=1\n", "s", "k", "'q'",
                  "[s]\nk=\"'q'\"\n"}));

TEST(IniWriteTest, RefusesWhatCouldNotBeReadBack) {
  struct Refused {
    const char* section;
    const char* key;
    std::string value;
  };
  const Refused cases[] = {
      {"", "k", "v"},
      {"a]", "k", "v"},
      {"a\nb", "k", "v"},
      {" a", "k", "v"},
      {"s", "", "v"},
      {"s", "a=b", "v"},
      {"s", ";a", "v"},
      {"s", "[a", "v"},
      {"s", "a\r", "v"},
      {"s", "k ", "v"},
      {"s", "k", "a\nb"},
      {"s", "k", "a\rb"},
      {"s", "k", std::string(kMax + 1, 'x')},
  };
  for (const Refused& c : cases) {
    EXPECT_EQ(SetIniValue("[s]\nk=1\n", c.section, c.key, c.value, kMax), std::nullopt)
        << c.section << " / " << c.key;
  }
}

TEST(IniWriteTest, EveryStorableValueReadsBackUnchanged) {
  const std::string values[] = {"LPT1",
                                "",
                                " ",
                                "  x",
                                "x  ",
                                "\"",
                                "\"\"",
                                "'a'",
                                "\"a'",
                                "a ; b",
                                "=",
                                "[x]",
                                "0x1F",
                                "書込み中(データ)",
                                std::string(kMax, 'y')};
  for (const std::string& value : values) {
    for (const std::string& before : {std::string(), std::string("[s]\r\nk=old\r\n")}) {
      const std::optional<std::string> after = SetIniValue(before, "s", "k", value, kMax);
      ASSERT_TRUE(after) << value;
      EXPECT_EQ(FindIniValue(*after, "s", "k", kMax), value);
    }
  }
}

}  // namespace
