#include <gtest/gtest.h>

#include "image/NameMatch.h"

namespace {

TEST(NameMatchTest, PartNamesMatchWithOrWithoutPicInAnyCase) {
  struct Case {
    const char* a;
    const char* b;
    bool same;
  };
  const Case cases[] = {
      {"PIC16F877A", "16F877A", true},
      {"pic16f877a", "PIC16F877A", true},
      {"16f877a", "Pic16F877a", true},
      {"PIC16F877A", "16F877", false},
      {"16F877A", "16F877AX", false},
      {"PIC16F877A", "F877A", false},
      {"PIC", "pic", false},
      {"", "", false},
      {"PIC16F84A", "PICPIC16F84A", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SamePartName(c.a, c.b), c.same) << c.a << " ~ " << c.b;
    EXPECT_EQ(SamePartName(c.b, c.a), c.same) << c.b << " ~ " << c.a;
  }
}

TEST(NameMatchTest, CanonicalNameIsUpperCaseWithoutOnePic) {
  EXPECT_EQ(CanonicalPartName("pic16lf88"), "16LF88");
  EXPECT_EQ(CanonicalPartName("12f675"), "12F675");
  EXPECT_EQ(CanonicalPartName("PiCpic16F84"), "PIC16F84");
  EXPECT_EQ(CanonicalPartName("PI"), "PI");
}

// Only ASCII letters change case: the bytes of a UTF-8 name stay as they are.
TEST(NameMatchTest, CaseIsIgnoredForAsciiLettersOnly) {
  EXPECT_TRUE(SameIgnoringCase("Simulator", "simULATOR"));
  EXPECT_FALSE(SameIgnoringCase("simulator", "simulators"));
  EXPECT_FALSE(SameIgnoringCase("a[", "A{"));
  EXPECT_EQ(LowerAscii("COM1 ポート \xC3\x80"), "com1 ポート \xC3\x80");
}

}  // namespace
