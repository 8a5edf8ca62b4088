#pragma once

#include <functional>

class RichEdit;

// Virtual-key codes of the keys the views react to; the values are those of Win32.
namespace VirtualKey {
inline constexpr int kBack = 0x08;
inline constexpr int kTab = 0x09;
inline constexpr int kReturn = 0x0D;
inline constexpr int kShift = 0x10;
inline constexpr int kControl = 0x11;
inline constexpr int kAlt = 0x12;
inline constexpr int kEscape = 0x1B;
inline constexpr int kPageUp = 0x21;
inline constexpr int kPageDown = 0x22;
inline constexpr int kEnd = 0x23;
inline constexpr int kHome = 0x24;
inline constexpr int kLeft = 0x25;
inline constexpr int kUp = 0x26;
inline constexpr int kRight = 0x27;
inline constexpr int kDown = 0x28;
inline constexpr int kDelete = 0x2E;
inline constexpr int kOther = 0;  // any key without a code of its own here
}  // namespace VirtualKey

// The input a rich-edit control receives, routed to a toolkit-free handler attached to it
// (Dialog::AttachInput). Every handler gets `standard`, which runs the control's own handling
// of the event; calling it is how a handler keeps the platform's behaviour, not calling it
// consumes the event. The defaults keep the standard behaviour.
//
// A key press arrives as OnKeyDown and, when it produces a character, then as OnChar.
class RichEditInput {
 public:
  using Standard = std::function<void()>;

  virtual ~RichEditInput() = default;

  // Points are in client pixels of the control.
  virtual void OnLButtonDown(RichEdit& edit, int x, int y, const Standard& standard);
  virtual void OnLButtonUp(RichEdit& edit, int x, int y, const Standard& standard);
  virtual void OnLButtonDblClk(RichEdit& edit, int x, int y, const Standard& standard);
  // `ch` is the Unicode code point typed.
  virtual void OnChar(RichEdit& edit, char32_t ch, const Standard& standard);
  // `key` is one of VirtualKey, or the upper-case letter or digit for those keys.
  virtual void OnKeyDown(RichEdit& edit, int key, const Standard& standard);
  // The control has just taken the keyboard focus, by the keyboard or by a click (a click's
  // press follows). The control keeps its selection as it was, whatever took the focus there.
  virtual void OnSetFocus(RichEdit& edit);
};
