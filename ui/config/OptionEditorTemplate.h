#pragma once

#include "ui/config/OptionTables.h"
#include "ui/platform/DialogTemplate.h"

// The dialog template of an option editor, laid out from its row: one label and one
// drop-down list per option, the displays with their labels, and the set button.
DialogTemplate BuildOptionEditorTemplate(const OptionEditorRow& editor);
