#pragma once

#include <cstdint>

#include "image/MemoryImage.h"
#include "ui/platform/RichEdit.h"

// Which configuration editor a devType opens. devType is compared unsigned, so every value
// outside 0 to 6, negative ones included, gets the raw hexadecimal entry.
enum class ConfigEditorKind { kConf84, kConf628, kConf8XX, kConf8788, kConf8XXA, kConfEtc };
ConfigEditorKind ConfigEditorFor(int32_t devType);

// Rewrites the configuration display from the image with its digits in red (the closing H
// keeps the default colour): the mark of a confirmed word not yet written to the chip.
void ShowConfirmedConfig(const MemoryImage& image, RichEdit& display);

inline constexpr RichEdit::Color kConfirmedColor{255, 0, 0};
