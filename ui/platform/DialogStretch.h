#pragma once

#include <vector>

#include "ui/platform/DialogTemplate.h"
#include "ui/platform/DialogUnits.h"

// Where the controls of a dialog with stretch lines go when its client area is `clientHeight`
// pixels high instead of the template's height: each line takes its share of the difference
// (a line gives up at most its `mostLost`, the other lines the rest), and each control moves
// down by what the lines above it took and grows by what the lines across it took. A
// drop-down list never grows: its height is the opened list's.
class DialogStretch {
 public:
  DialogStretch(const DialogTemplate& dialogTemplate, DialogBaseUnits base, int clientHeight);

  // `shown` is where the control shows at the template's height; only its top and height
  // change. A control that would shrink below nothing is nothing high.
  PixelRect Place(const ControlTemplate& item, PixelRect shown) const;

  // True when the control is across a line, so that its height changes with the dialog's.
  bool Grows(const ControlTemplate& item) const;

  // The pixels each line takes (negative: gives up), in the template's order of lines.
  const std::vector<int>& Taken() const { return taken_; }

 private:
  const DialogTemplate& template_;
  std::vector<int> taken_;
};

// The smallest client height the dialog can be given, in pixels: the template's height less
// what every line can give up.
int SmallestClientHeight(const DialogTemplate& dialogTemplate, DialogBaseUnits base);
