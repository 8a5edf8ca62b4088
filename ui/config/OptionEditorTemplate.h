#pragma once

#include "ui/config/OptionTables.h"
#include "ui/platform/DialogTemplate.h"

// The dialog template of an option editor, laid out from its table: one label and one
// drop-down list per row, the displays with their labels, and the set button.
DialogTemplate BuildOptionEditorTemplate(const OptionEditorTable& table);

inline constexpr const char* kConfigEditorTitle = "コンフィグ設定";
inline constexpr const char* kSetButtonText = "設定";
