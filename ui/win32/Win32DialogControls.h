#pragma once

#include <windows.h>

#include <memory>

#include "ui/platform/DialogTemplate.h"
#include "ui/platform/DialogWindow.h"
#include "ui/win32/Win32Controls.h"

class Win32RichEdit;

// A control as the dialog hands it out, with the wrappers it owns and the window behind it.
struct ControlEntry : DialogControl {
  ControlEntry();
  ControlEntry(ControlEntry&&) noexcept;
  ControlEntry& operator=(ControlEntry&&) noexcept;
  ~ControlEntry();

  ControlKind kind = ControlKind::Label;
  HWND window = nullptr;
  std::unique_ptr<Control> owned;
  std::unique_ptr<Win32RichEdit> edit;  // a rich-edit control, whose input a handler may take
};

// The wrappers of the control `window` that the dialog manager made from `item`; `group` is
// its radio group, or null.
ControlEntry MakeControlEntry(const ControlTemplate& item, HWND window,
                              std::shared_ptr<const RadioGroup> group);

// The push button whose window procedure is running, if any: a command that comes from it is
// its click, any other the dialog manager's own (Enter, Escape).
HWND ButtonBeingClicked();
