#include "ui/platform/DialogUnits.h"

#include <algorithm>
#include <cstdint>

namespace {
// units * base / divisor, rounded to nearest the way the platform's MulDiv rounds.
int Scale(int units, int base, int divisor) {
  const int64_t product = static_cast<int64_t>(units) * base;
  const int64_t half = divisor / 2;
  return static_cast<int>(product >= 0 ? (product + half) / divisor : (product - half) / divisor);
}
}  // namespace

int DialogUnitsToPixelsX(int units, DialogBaseUnits base) {
  return Scale(units, base.charWidth, 4);
}

int DialogUnitsToPixelsY(int units, DialogBaseUnits base) {
  return Scale(units, base.charHeight, 8);
}

PixelRect DialogRectToPixels(int x, int y, int width, int height, DialogBaseUnits base) {
  // Convert the corners, not the size, so adjacent controls stay adjacent after rounding.
  const int left = DialogUnitsToPixelsX(x, base);
  const int top = DialogUnitsToPixelsY(y, base);
  return {left, top, DialogUnitsToPixelsX(x + width, base) - left,
          DialogUnitsToPixelsY(y + height, base) - top};
}

DialogBaseUnits WidenedUntil(DialogBaseUnits base,
                             const std::function<bool(DialogBaseUnits)>& fits) {
  const int widest = 3 * std::max(1, base.charWidth);
  for (DialogBaseUnits wider = base; wider.charWidth <= widest; ++wider.charWidth) {
    if (fits(wider)) return wider;
  }
  return base;
}
