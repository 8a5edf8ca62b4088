#pragma once

#include <functional>

// Dialog units are relative to the dialog's font: horizontally a quarter of the font's
// average character width, vertically an eighth of its character height.
struct DialogBaseUnits {
  int charWidth = 0;   // average width of the Latin letters, in pixels
  int charHeight = 0;  // character cell height, in pixels
};

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PixelRect&) const = default;
};

int DialogUnitsToPixelsX(int units, DialogBaseUnits base);
int DialogUnitsToPixelsY(int units, DialogBaseUnits base);
PixelRect DialogRectToPixels(int x, int y, int width, int height, DialogBaseUnits base);

// `base` with its character width raised by the fewest pixels at which `fits` holds, for texts
// measured in faces wider than the template's. A need no width can meet (a control 0 units
// wide) must not widen the dialog for ever: up to three times the width, else `base` itself.
DialogBaseUnits WidenedUntil(DialogBaseUnits base,
                             const std::function<bool(DialogBaseUnits)>& fits);
