#pragma once

#include <span>

#include "image/FamilyTraits.h"
#include "image/MemoryImage.h"
#include "ui/config/OptionTables.h"
#include "ui/platform/RichEdit.h"

// The option editor of `family`: the row of `editors` that shows the option list its traits
// name. Null, for the raw hexadecimal entry, when they name none (the row for every devType
// without traits, negative ones included) or no editor shows it.
const OptionEditorRow* OptionEditorFor(
    const FamilyTraits& family, std::span<const OptionEditorRow> editors = OptionEditorRows());

// Rewrites the configuration display from the image with its digits in red (the closing H
// keeps the default colour): the mark of a confirmed word not yet written to the chip.
void ShowConfirmedConfig(const MemoryImage& image, RichEdit& display);

inline constexpr RichEdit::Color kConfirmedColor{255, 0, 0};
