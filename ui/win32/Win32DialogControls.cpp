#include "ui/win32/Win32DialogControls.h"

#include <commctrl.h>

#include "ui/win32/Win32DialogIcon.h"
#include "ui/win32/Win32RichEdit.h"

namespace {
HWND buttonBeingClicked = nullptr;  // the user interface runs on one thread

// Keeps no state of its own, so that a click whose handler destroys the dialog is safe.
LRESULT CALLBACK TrackClicks(HWND button, UINT message, WPARAM wParam, LPARAM lParam,
                             UINT_PTR subclassId, DWORD_PTR) {
  if (message == WM_NCDESTROY) RemoveWindowSubclass(button, TrackClicks, subclassId);
  HWND outer = buttonBeingClicked;
  buttonBeingClicked = button;
  const LRESULT result = DefSubclassProc(button, message, wParam, lParam);
  buttonBeingClicked = outer;
  return result;
}

// The rich-edit control as a plain control: its text.
class RichEditControl final : public WindowControl<Control> {
 public:
  RichEditControl(int id, Win32RichEdit& edit) : WindowControl(id, edit.Handle()), edit_(edit) {}
  void SetText(const std::string& text) override { edit_.SetText(text); }
  std::string Text() const override { return edit_.Text(); }

 private:
  Win32RichEdit& edit_;
};

template <class Wrapper>
Wrapper* Own(ControlEntry& entry, std::unique_ptr<Wrapper> wrapper) {
  Wrapper* raw = wrapper.get();
  entry.control = raw;
  entry.owned = std::move(wrapper);
  return raw;
}
}  // namespace

ControlEntry::ControlEntry() = default;
ControlEntry::ControlEntry(ControlEntry&&) noexcept = default;
ControlEntry& ControlEntry::operator=(ControlEntry&&) noexcept = default;
ControlEntry::~ControlEntry() = default;

HWND ButtonBeingClicked() {
  return buttonBeingClicked;
}

ControlEntry MakeControlEntry(const ControlTemplate& item, HWND window,
                              std::shared_ptr<const RadioGroup> group) {
  ControlEntry entry;
  entry.kind = item.kind;
  entry.window = window;
  const int id = item.id;
  switch (item.kind) {
    case ControlKind::PushButton:
    case ControlKind::DefPushButton:
    case ControlKind::RadioButton:
    case ControlKind::CheckBox:
      entry.button = Own(entry, std::make_unique<Win32Button>(id, window, std::move(group)));
      // Escape and a click on the Cancel button both arrive as its command.
      if (id == kIdCancel) SetWindowSubclass(window, TrackClicks, 1, 0);
      break;
    case ControlKind::Edit:
    case ControlKind::UpperCaseEdit:
      Own(entry, std::make_unique<Win32Edit>(id, window, item.kind == ControlKind::UpperCaseEdit));
      break;
    case ControlKind::DropList:
      entry.combo = Own(entry, std::make_unique<Win32ComboBox>(id, window));
      break;
    case ControlKind::RichEdit:
      entry.edit = std::make_unique<Win32RichEdit>(window);
      entry.richEdit = entry.edit.get();
      Own(entry, std::make_unique<RichEditControl>(id, *entry.edit));
      break;
    case ControlKind::ProgressBar:
      entry.progress = Own(entry, std::make_unique<Win32ProgressBar>(id, window));
      break;
    case ControlKind::Icon:
      SendMessageW(window, STM_SETICON, reinterpret_cast<WPARAM>(AppIcon(IconSize::Large)), 0);
      Own(entry, std::make_unique<Win32TextControl>(id, window));
      break;
    case ControlKind::GroupBox:
    case ControlKind::Label:
      Own(entry, std::make_unique<Win32TextControl>(id, window));
      break;
  }
  return entry;
}
