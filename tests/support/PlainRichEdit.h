#pragma once

#include <string>
#include <vector>

#include "ui/platform/RichEdit.h"

// A plain-text rich-edit control: one character (code point) per position, a line break as
// one position that reads as CR, one colour per character, and a fixed character grid for the
// pointer (kCharWidth by kLineHeight pixels per character). Selections follow a real
// control's rules: clamped to the text, {0, -1} selects everything, a negative start keeps
// the caret.
class PlainRichEdit : public RichEdit {
 public:
  static constexpr int kCharWidth = 8;
  static constexpr int kLineHeight = 16;
  static constexpr Color kDefaultColor{0, 0, 0};

  // Texts go out with CR LF line breaks, as through a dialog's data exchange, and come in
  // with CR LF, LF or CR.
  void SetText(const std::string& text) override;
  std::string Text() const override;
  int TextLength() const override { return static_cast<int>(text_.size()); }

  void SetSelection(Range range) override;
  Range Selection() const override { return selection_; }
  std::string SelectedText() const override { return TextRange(selection_); }
  std::string TextRange(Range range) const override;

  int CharFromPoint(int x, int y) const override;
  int LineFromChar(int position) const override;
  int LineLength(int line) const override;
  int LineCount() const override;

  void ReplaceSelection(const std::string& text) override;
  Color SelectionColor() const override;
  void SetSelectionColor(Color color) override;
  void SetAutoFontSwitching(bool on) override { autoFontSwitching_ = on; }
  // The plain control has no typing of its own for read-only to stop.
  void SetReadOnly(bool) override {}

  // The centre of the character cell at (line, column), for pointer events.
  static int PointX(int column) { return column * kCharWidth + kCharWidth / 2; }
  static int PointY(int line) { return line * kLineHeight + kLineHeight / 2; }

  Color ColorAt(int position) const { return colors_.at(static_cast<size_t>(position)); }
  // Set when a colour was applied while automatic font switching was still on.
  bool ColouredWithFontSwitching() const { return colouredWithFontSwitching_; }

 private:
  int LineStart(int line) const;
  Range Clamp(Range range) const;

  std::u32string text_;
  std::vector<Color> colors_;
  Range selection_;
  Color insertionColor_ = kDefaultColor;
  bool autoFontSwitching_ = true;
  bool colouredWithFontSwitching_ = false;
};
