#pragma once

#include "image/MemoryImage.h"
#include "ui/config/ConfigDispatch.h"
#include "ui/platform/RichEdit.h"

class Dialog;

// The configuration button: opens the current device's editor over `owner` (the main window
// when null). When the user confirms, the image holds the new word(s) and `display` shows
// them with the digits in red. Returns the editor's result (1: confirmed).
int OnConfigSetting(MemoryImage& image, RichEdit& display, Dialog* owner = nullptr);

// Runs `editor` on `words` (null: the raw hexadecimal entry on the first word) over `owner`;
// the words hold what the user confirmed. Returns the editor's result (1: confirmed).
int RunConfigEditor(const OptionEditorRow* editor, ConfigWords& words, Dialog* owner = nullptr);
