/*
 * Tests text tables: which structs count as one, how the table for the current language is picked,
 * how its texts are listed and how numbered parts of a pattern are filled. What a table may
 * contain is settled by static_asserts, so a mistake there stops the build. The rest runs on two
 * small constant tables, and the language is set back to Japanese after use.
 */
#include "text/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

struct Greeting {
  Text hello;
  Text bye;
};

struct Nested {
  Greeting greeting;
  Text alone;
};

struct WithNumber {
  Text name;
  int count;
  Text other;
  int more;
};

struct WithView {
  Text name;
  std::string_view other;
};

constexpr Greeting kJapanese{.hello = "こんにちは", .bye = "さようなら"};
constexpr Greeting kEnglish{.hello = "Hello", .bye = "Goodbye"};

// What TextsOf accepts: structs of Texts, nested too, but no other field of the same size.
static_assert(text_detail::EveryFieldIsText<Greeting>(std::make_index_sequence<2>()));
// Three, because the nested struct counts with its two texts and not as one field.
static_assert(text_detail::EveryFieldIsText<Nested>(std::make_index_sequence<3>()));
static_assert(!text_detail::EveryFieldIsText<WithNumber>(
    std::make_index_sequence<sizeof(WithNumber) / sizeof(Text)>()));
static_assert(!text_detail::EveryFieldIsText<WithView>(std::make_index_sequence<2>()));

TEST(TextTest, ATableFollowsTheCurrentLanguage) {
  EXPECT_EQ(ForLanguage(kJapanese, kEnglish).hello.view(), "こんにちは");
  SetCurrentLanguage(Language::kEnglish);
  EXPECT_EQ(ForLanguage(kJapanese, kEnglish).bye.view(), "Goodbye");
  SetCurrentLanguage(Language::kJapanese);
  // Equal addresses show that the table itself is returned by reference, not a copy.
  EXPECT_EQ(&ForLanguage(kJapanese, kEnglish), &kJapanese);
}

TEST(TextTest, TextsOfListsEveryFieldInOrder) {
  const auto texts = TextsOf(kEnglish);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].view(), "Hello");
  EXPECT_EQ(texts[1].view(), "Goodbye");

  // The nested table is laid out in place: its texts take indexes 0 and 1, and the text after it
  // takes 2.
  const Nested nested{.greeting = kJapanese, .alone = "一つ"};
  const auto all = TextsOf(nested);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[1].view(), "さようなら");
  EXPECT_EQ(all[2].view(), "一つ");
}

TEST(TextTest, FillPutsEachValueWhereItsIndexStands) {
  struct Case {
    std::string_view pattern;
    std::string expected;
  };
  // A part without a value, such as "{2}" with two values, stays as written, and so does a brace
  // that encloses no number. Doubled braces are no escape: in "{{0}}" the inner part is filled and
  // the outer braces remain.
  const Case cases[] = {
      {"{0} and {1}", "A and B"},
      {"{1}の{0}", "BのA"},
      {"{0}{0}", "AA"},
      {"no parts", "no parts"},
      {"", ""},
      {"{2} stays, {x} too, { and } alone", "{2} stays, {x} too, { and } alone"},
      {"{}{0", "{}{0"},
      {"{{0}}", "{A}"},
      {"end {1}", "end B"},
  };
  for (const Case& c : cases) EXPECT_EQ(Fill(c.pattern, {"A", "B"}), c.expected) << c.pattern;
  // All digits up to the brace form the index: "{10}" is the eleventh value, not the second one
  // followed by a 0.
  EXPECT_EQ(Fill("{10}:{1}", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}), "ten:1");
  EXPECT_EQ(Fill("{0}", {"{1}", "x"}), "{1}") << "a value is not filled again";
}

}  // namespace
