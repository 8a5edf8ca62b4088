#pragma once

#include <QPlainTextEdit>
#include <string>

#include "ui/platform/RichEdit.h"
#include "ui/platform/RichEditInput.h"

// The rich-edit control on a plain-text widget with per-character colour: plain text
// editing is much cheaper than the full rich-text widget for the 68,000-character views.
//
// Text() gives the whole text with CR LF line breaks, as the window text of a rich-edit
// control reads; SetText accepts CR LF, LF or CR. Positions count a line break as one
// character, and SelectedText and TextRange give that character as CR. The control keeps no
// undo record.
class QtRichEdit final : public QPlainTextEdit, public RichEdit {
 public:
  QtRichEdit(bool multiline, bool wantReturn, QWidget* parent);

  void SetText(const std::string& text) override;
  std::string Text() const override;
  int TextLength() const override;

  void SetSelection(Range range) override;
  Range Selection() const override;
  std::string SelectedText() const override;
  std::string TextRange(Range range) const override;

  int CharFromPoint(int x, int y) const override;
  int LineFromChar(int position) const override;
  int LineLength(int line) const override;
  int LineCount() const override;

  void ReplaceSelection(const std::string& text) override;
  Color SelectionColor() const override;
  void SetSelectionColor(Color color) override;
  void SetAutoFontSwitching(bool on) override;
  void SetReadOnly(bool on) override;

  // Routes this control's mouse and key input to `handler`; nullptr restores the standard
  // handling alone.
  void SetInputHandler(RichEditInput* handler);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  int Clamp(int position) const;

  bool multiline_;
  bool wantReturn_;
  RichEditInput* handler_ = nullptr;
  // The window text as last built or set; the data exchange compares it often, and building
  // it from the widget costs a pass over the whole document.
  mutable std::string textCache_;
  mutable bool textCacheValid_ = false;
};

// The virtual-key code of a Qt key (VirtualKey, or the upper-case letter or digit).
int VirtualKeyOf(int qtKey);
