// tesvo-cli's JSON writer, read back by a strict reader: whatever a string holds, the text is
// valid JSON and gives the string back (bytes that are no UTF-8 as U+FFFD).
#include <gtest/gtest.h>

#include <string>

#include "cli/JsonValue.h"
#include "tests/cli/JsonReader.h"

namespace {

const std::string kReplacement = "\xEF\xBF\xBD";

TEST(JsonValueTest, StringsComeBackAsTheyWereOrWithTheirBadBytesReplaced) {
  std::string everyControl;
  for (int c = 0; c < 0x20; ++c) everyControl += static_cast<char>(c);
  everyControl += '\x7F';
  const struct {
    const char* what;
    std::string text;
    std::string back;
  } cases[] = {
      {"plain", "PIC16F877A", "PIC16F877A"},
      {"empty", "", ""},
      {"quotes and backslashes", R"(C:\hex\"a".hex)", R"(C:\hex\"a".hex)"},
      {"every control character", everyControl, everyControl},
      {"Japanese and a character beyond the BMP", "書き込み完了! \xF0\x9F\x94\x8C",
       "書き込み完了! \xF0\x9F\x94\x8C"},
      {"a stray continuation byte", "a\x80z", "a" + kReplacement + "z"},
      {"an overlong slash", "\xC0\xAF", kReplacement + kReplacement},
      {"a surrogate in UTF-8", "\xED\xA0\x80", kReplacement + kReplacement + kReplacement},
      {"a character cut at the end", "\xE3\x81", kReplacement + kReplacement},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80",
       kReplacement + kReplacement + kReplacement + kReplacement},
      {"Latin-1", "caf\xE9", "caf" + kReplacement},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    JsonValue object = JsonValue::Object();
    object.Set(c.text, c.text);
    const std::string text = object.Text();
    EXPECT_EQ(text.find('\n'), std::string::npos) << "one line";
    Json read;
    ASSERT_NO_THROW(read = JsonReader::Parse(text)) << text;
    ASSERT_EQ(read.members.size(), 1u);
    EXPECT_EQ(read.members[0].first, c.back);
    EXPECT_EQ(read.members[0].second.string, c.back);
  }
}

TEST(JsonValueTest, ValuesKeepTheirKindAndMembersTheirOrder) {
  JsonValue report = JsonValue::Object();
  report.Set("status", 5);
  report.Set("ok", false);
  report.Set("seconds", 3.14);
  report.Set("failedArea", JsonValue());
  report["areas"].Push(JsonValue::Object()).Set("firstFailingAddress", 0x1A3);
  report.Set("status", 0);  // set again: in its place
  report.Set("huge", 1e300 * 1e300);
  const Json read = JsonReader::Parse(report.Text());
  ASSERT_EQ(read.members.size(), 6u);
  EXPECT_EQ(read.members[0].first, "status");
  EXPECT_EQ(read["status"].Int(), 0);
  EXPECT_EQ(read["ok"].kind, Json::Kind::kBool);
  EXPECT_FALSE(read["ok"].boolean);
  EXPECT_DOUBLE_EQ(read["seconds"].number, 3.14);
  EXPECT_TRUE(read["failedArea"].IsNull());
  EXPECT_EQ(read["areas"][0]["firstFailingAddress"].Int(), 0x1A3);
  EXPECT_TRUE(read["huge"].IsNull()) << "no number JSON cannot hold";
  EXPECT_EQ(JsonValue::Array().Text(), "[]");
  EXPECT_EQ(JsonValue::Object().Text(), "{}");
}

// The reader the CLI's tests rely on refuses what is no JSON.
TEST(JsonValueTest, TheTestsReaderRefusesWhatIsNoJson) {
  for (const char* bad : {"", "{", "{\"a\":1,}", "[1,]", "\"a\nb\"", "\"\\x\"", "\"\\ud800\"",
                          "\"\x80\"", "01", "{} {}", "{'a':1}", "nul"}) {
    EXPECT_THROW(JsonReader::Parse(bad), JsonError) << bad;
  }
  EXPECT_EQ(JsonReader::Parse(R"("\u00e9\ud83d\udd0c\/")").string, "\xC3\xA9\xF0\x9F\x94\x8C/");
}

}  // namespace
