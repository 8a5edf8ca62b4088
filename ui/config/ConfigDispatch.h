#pragma once

#include <cstdint>

#include "image/FamilyTraits.h"
#include "image/MemoryImage.h"
#include "ui/platform/RichEdit.h"

// Which configuration editor a devType opens, as its family's traits say; every devType
// without traits, negative ones included, gets the raw hexadecimal entry.
ConfigEditorKind ConfigEditorFor(int32_t devType);

// Rewrites the configuration display from the image with its digits in red (the closing H
// keeps the default colour): the mark of a confirmed word not yet written to the chip.
void ShowConfirmedConfig(const MemoryImage& image, RichEdit& display);

inline constexpr RichEdit::Color kConfirmedColor{255, 0, 0};
