// The screenshot writer of the Win32 test helpers, read back by Qt's own PNG reader.
#include <gtest/gtest.h>

#include <QImage>

#include "tests/support/ScratchFolder.h"
#include "ui/testing/PngFile.h"

namespace {
// Builds rows from the top, three bytes a pixel and no padding, so pixel (x, y) starts at (y *
// width + x) * 3. The channels follow different formulas, so swapped channels or axes show: (2, 1)
// gives 15, 13, 3.
std::vector<uint8_t> Pattern(int width, int height) {
  std::vector<uint8_t> rgb;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      rgb.push_back(static_cast<uint8_t>(x * 7 + y));
      rgb.push_back(static_cast<uint8_t>(y * 13));
      rgb.push_back(static_cast<uint8_t>(x ^ y));
    }
  }
  return rgb;
}

TEST(PngFileTest, QtReadsBackEveryPixel) {
  ScratchFolder folder;
  // A tiny image in one stored block, and one whose rows need several (64 KiB each).
  for (const auto& [width, height] : {std::pair{3, 2}, std::pair{301, 97}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    const std::vector<uint8_t> rgb = Pattern(width, height);
    const std::filesystem::path file = folder / "shot.png";
    ASSERT_TRUE(WritePngFile(file, width, height, rgb));
    QImage image;
    ASSERT_TRUE(image.load(QString::fromStdString(file.string()), "PNG"));
    ASSERT_EQ(image.width(), width);
    ASSERT_EQ(image.height(), height);
    // Mismatches are counted, so a broken image gives one failure and not thousands.
    int wrong = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const QRgb pixel = image.pixel(x, y);
        const uint8_t* want = &rgb[static_cast<size_t>((y * width + x) * 3)];
        wrong += qRed(pixel) != want[0] || qGreen(pixel) != want[1] || qBlue(pixel) != want[2];
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

TEST(PngFileTest, RefusesPixelsThatDoNotMatchTheSize) {
  ScratchFolder folder;
  // 2 x 2 pixels need 12 bytes; 11 is one short.
  EXPECT_FALSE(WritePngFile(folder / "a.png", 2, 2, std::vector<uint8_t>(11)));
  // No bytes do match a width of 0, so the empty size itself has to be refused.
  EXPECT_FALSE(WritePngFile(folder / "b.png", 0, 1, {}));
  // The pixels fit here, but the folder does not exist.
  EXPECT_FALSE(WritePngFile(folder / "missing" / "c.png", 1, 1, {1, 2, 3}));
  // The refusal must not leave an empty or partial file behind.
  EXPECT_FALSE(std::filesystem::exists(folder / "a.png"));
}
}  // namespace
