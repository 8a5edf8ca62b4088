#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "ui/platform/DialogTemplate.h"

// The templates are the current language's.

// Dialog 102, the main window.
const DialogTemplate& MainDialogTemplate();
// Dialog 100, the version-information box.
const DialogTemplate& VersionDialogTemplate();

// The buttons that carry a tooltip, in the order the tips are created, with their texts.
std::array<std::pair<int, std::string_view>, 10> MainTooltips();
