#pragma once

#include <cstdint>
#include <string>

// The rich-edit operations the dump views and the dump editor rely on, independent of any
// toolkit. Positions count characters from the start of the text; a line break is one
// character. Texts are UTF-8; the dump texts are plain ASCII.
class RichEdit {
 public:
  struct Range {
    int start = 0;
    int end = 0;  // one past the last selected character
    bool operator==(const Range&) const = default;
  };
  struct Color {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Color&) const = default;
  };

  virtual ~RichEdit() = default;

  virtual void SetText(const std::string& text) = 0;  // whole text, default colour
  virtual std::string Text() const = 0;
  virtual int TextLength() const = 0;

  virtual void SetSelection(Range range) = 0;
  virtual Range Selection() const = 0;
  virtual std::string SelectedText() const = 0;
  virtual std::string TextRange(Range range) const = 0;

  // The character position under a point in client pixels (the nearest character; past the
  // end of the text gives the text length).
  virtual int CharFromPoint(int x, int y) const = 0;
  virtual int LineFromChar(int position) const = 0;  // -1: the line of the selection start
  virtual int LineLength(int line) const = 0;
  virtual int LineCount() const = 0;

  // Replaces the selection with `text`, keeping no undo record; the new text takes the
  // selection's current colour.
  virtual void ReplaceSelection(const std::string& text) = 0;
  virtual Color SelectionColor() const = 0;
  virtual void SetSelectionColor(Color color) = 0;
  virtual void SetAutoFontSwitching(bool on) = 0;
  virtual void SetReadOnly(bool on) = 0;
};
