#pragma once

#include <windows.h>

#include "ui/platform/RichEdit.h"
#include "ui/platform/RichEditInput.h"

inline constexpr wchar_t kRichEditClassName[] = L"RichEdit20W";

// Loads the rich-edit 2.0 library once per process; false when it cannot be loaded. Call it
// before a template that holds a rich-edit control is created.
bool LoadRichEditClass();

// The layer's rich-edit operations on a rich-edit 2.0 control. The control keeps a line break
// as one CR, which is what positions count; Text() gives CR LF breaks, as the window text
// reads, and SetText and ReplaceSelection accept CR LF, LF or CR. TextRange and SelectedText
// give a break as CR. Positions count UTF-16 units, one per character outside the
// supplementary planes. Lines never wrap, and the control keeps no undo record.
class Win32RichEdit final : public RichEdit {
 public:
  explicit Win32RichEdit(HWND edit);  // subclasses the control for its input messages
  ~Win32RichEdit() override;          // removes the subclass; the window itself is not destroyed
  Win32RichEdit(const Win32RichEdit&) = delete;
  Win32RichEdit& operator=(const Win32RichEdit&) = delete;

  HWND Handle() const { return edit_; }
  // Routes the control's mouse and key input to `handler`; nullptr restores the control's own.
  void SetInputHandler(RichEditInput* handler) { handler_ = handler; }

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

 private:
  static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR id, DWORD_PTR self);
  LRESULT Route(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT RouteKeyDown(WPARAM wParam, LPARAM lParam);
  LRESULT RouteChar(WPARAM wParam, LPARAM lParam);
  bool HasStyle(LONG_PTR style) const;
  int Clamp(int position) const;

  HWND edit_;
  RichEditInput* handler_ = nullptr;
  // The first half of a character outside the basic plane, waiting for its second half.
  WPARAM pendingHighSurrogate_ = 0;
  LPARAM pendingHighSurrogateFlags_ = 0;
};
