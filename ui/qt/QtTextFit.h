#pragma once

#include <QWidget>
#include <vector>

#include "ui/platform/Controls.h"
#include "ui/platform/DialogTemplate.h"
#include "ui/platform/DialogUnits.h"

// The templates were drawn for other faces. Measured in the stand-in faces, some labels and
// list items are longer than the controls the templates give them, and since a dialog unit
// grows with the face's own letter average, no point size changes that. So the horizontal
// unit is widened until every text the dialog shows fits the width its template gives; the
// arrangement and the proportions stay the template's.

struct PlacedControl {
  QWidget* widget = nullptr;
  const ControlTemplate* item = nullptr;
  const Control* control = nullptr;  // the layer's control, when the dialog keeps one
};

// The least width in pixels at which `widget` shows its text whole: every line of a label,
// a push button's `buttonLabel` (as given, before any wrapping; on at most two lines when
// `twoLines`), every item of a drop-down list, a frame's title, the text of a box. 0 for a
// control whose width no text decides.
int WidthForWholeText(const QWidget& widget, const QString& buttonLabel, bool twoLines);

// `base`, with its character width raised as far as the placed controls' texts need.
DialogBaseUnits BaseUnitsForWholeTexts(DialogBaseUnits base,
                                       const std::vector<PlacedControl>& placed);
