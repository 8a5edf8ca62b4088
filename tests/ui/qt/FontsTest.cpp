/*
 * Checks the fonts behind the Qt dialogs: how template face names map to installed families, how
 * wide characters come out, and how dialog base units grow with the font size. The tests measure
 * real fonts, so they need the IPA faces installed.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>

#include "ui/qt/QtFonts.h"

namespace {
TEST(FontsTest, TemplateFacesMapToTheInstalledIpaFaces) {
  EXPECT_EQ(MapFontFamily("ＭＳ ゴシック").toStdString(), "IPAGothic");
  EXPECT_EQ(MapFontFamily("ＭＳ Ｐゴシック").toStdString(), "IPAPGothic");
  EXPECT_EQ(MapFontFamily("Other").toStdString(), "Other");
  // QFontInfo reports the font actually used, so a missing face that Qt replaced by another shows
  // up here.
  EXPECT_EQ(QFontInfo(DialogFont("ＭＳ ゴシック", 11)).family().toStdString(), "IPAGothic");
}

TEST(FontsTest, DumpFaceHasOneAdvanceForEveryDumpCharacter) {
  // The toolkit's fixed-pitch flag is not set for this face, so measure the characters the
  // dumps use instead.
  const QFontMetrics metrics(DialogFont("ＭＳ ゴシック", 11));
  const int advance = metrics.horizontalAdvance(QLatin1Char('0'));
  // With a zero advance the comparisons below could pass without measuring anything.
  ASSERT_GT(advance, 0);
  for (const char c : std::string("0123456789ABCDEFabcdefH :.?+ASCIIiWm")) {
    EXPECT_EQ(metrics.horizontalAdvance(QLatin1Char(c)), advance) << c;
  }
  // The proportional face is really proportional.
  const QFontMetrics proportional(DialogFont("ＭＳ Ｐゴシック", 9));
  EXPECT_NE(proportional.horizontalAdvance(QLatin1Char('i')),
            proportional.horizontalAdvance(QLatin1Char('W')));
}

TEST(FontsTest, BaseUnitsFollowTheFontSize) {
  const DialogBaseUnits small = BaseUnitsOf(DialogFont("ＭＳ ゴシック", 9));
  const DialogBaseUnits large = BaseUnitsOf(DialogFont("ＭＳ ゴシック", 11));
  EXPECT_GT(small.charWidth, 0);
  EXPECT_GT(large.charWidth, small.charWidth);
  EXPECT_GT(large.charHeight, small.charHeight);
}
}  // namespace
