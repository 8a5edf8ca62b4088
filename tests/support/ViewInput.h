#pragma once

#include <gtest/gtest.h>

#include <string>

#include "ui/platform/Dialog.h"
#include "ui/testing/UserInput.h"

// The character position of (line, column) of a view; a line break is one character.
inline int PositionOf(const RichEdit& view, int line, int column) {
  int position = 0;
  for (int i = 0; i < line; ++i) position += view.LineLength(i) + 1;
  return position + column;
}

// Clicks the character at (line, column) of rich-edit control `viewId` and types `keys`.
inline void ClickAndType(Dialog& dialog, int viewId, int line, int column,
                         const std::string& keys) {
  RichEdit* view = dialog.RichEditItem(viewId);
  ASSERT_NE(view, nullptr) << viewId;
  ClickCharacter(*view, PositionOf(*view, line, column));
  TypeText(*view, keys);
}
