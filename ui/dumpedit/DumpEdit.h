#pragma once

#include <cstdint>

#include "ui/platform/RichEdit.h"
#include "ui/platform/RichEditInput.h"

// The overwrite-only dump editor over a rich-edit control showing a program, data or user-ID
// dump. The cursor is a one-character selection; hexadecimal digits and the character column
// are two tracks the arrows keep apart, and an entry in one is mirrored into the other. Every
// character the editor writes is red. Nothing is ever inserted or deleted, so the layout the
// dump views rely on stays as it was.
//
// The main window sets the kind, then routes the control's input here (Dialog::AttachInput).
class CDumpEdit : public RichEditInput {
 public:
  enum ViewKind : int32_t { kProgramWords = 0, kDataBytes = 1, kUserIdWords = 2 };

  static constexpr RichEdit::Color kEditedColor{255, 0, 0};

  // Sets the column layout of the kind; false (fields unchanged) for an unknown kind.
  bool SetViewKind(int32_t kind);

  // A press and a double-click get the platform's handling first; keys and characters never
  // reach the control's standard text handling.
  void OnLButtonDown(RichEdit& edit, int x, int y, const Standard& standard) override;
  void OnLButtonUp(RichEdit& edit, int x, int y, const Standard& standard) override;
  void OnLButtonDblClk(RichEdit& edit, int x, int y, const Standard& standard) override;
  void OnChar(RichEdit& edit, char32_t ch, const Standard& standard) override;
  void OnKeyDown(RichEdit& edit, int key, const Standard& standard) override;
  // A view reached by Tab gets its cursor on the first digit, unless it kept one.
  void OnSetFocus(RichEdit& edit) override;

  int32_t viewKind() const { return viewKind_; }
  int32_t hexStart() const { return hexStart_; }
  int32_t hexEnd() const { return hexEnd_; }
  int32_t asciiStart() const { return asciiStart_; }
  int32_t asciiEnd() const { return asciiEnd_; }
  int32_t cellWidth() const { return cellWidth_; }

 private:
  void MoveCursor(int key);
  void TypeCharacter(char32_t character);
  bool WordsPerCell() const { return viewKind_ != kDataBytes; }
  int Stride() const;
  int LastLine() const;
  int LineStart(int line) const { return line * Stride(); }
  int CharAt(int position) const;  // -1 where there is no character
  void Select(int position);
  bool HasCursor() const;
  void SnapAfterClick(int position);
  int WrapForward(int position, int line) const;
  void WriteRed(int position, const char* text, int length);
  void MirrorHexEntry(int position, int line, int column);
  void MirrorCharacterEntry(int line, int column, int code);

  RichEdit* edit_ = nullptr;  // the control whose event is being handled
  int32_t viewKind_ = -1;
  int32_t hexStart_ = 0;
  int32_t hexEnd_ = 0;
  int32_t asciiStart_ = 0;
  int32_t asciiEnd_ = 0;
  int32_t cellWidth_ = 1;
};
