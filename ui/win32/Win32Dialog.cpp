// The windowing layer's dialog windows on Win32: the dialog manager builds the window from an
// in-memory template when a modal run starts or Create succeeds; the window goes when the run
// ends or on Destroy. The modal run is the dialog manager's own loop, written out here because
// the layer initialises the dialog between building the window and running it.
#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/platform/Application.h"
#include "ui/platform/Dialog.h"
#include "ui/platform/DialogStretch.h"
#include "ui/platform/DialogWindow.h"
#include "ui/win32/Win32DialogControls.h"
#include "ui/win32/Win32DialogIcon.h"
#include "ui/win32/Win32DialogLookup.h"
#include "ui/win32/Win32DialogTemplate.h"
#include "ui/win32/Win32DialogTooltips.h"
#include "ui/win32/Win32RichEdit.h"
#include "ui/win32/Win32Text.h"
#include "ui/win32/Win32TextFit.h"
#include "ui/win32/Win32WaitCursor.h"

namespace {
const wchar_t kDialogProperty[] = L"tesvo.dialog";
// Marks the window of a modal run, for the test helpers that answer modal windows.
const wchar_t kModalProperty[] = L"tesvo.modal";
constexpr UINT kPostedClose = WM_APP + 1;
constexpr WORD kWaitCursor = 32514;  // IDC_WAIT, named without the A/W macro

// The system's own commands use the low four bits of the command id.
constexpr WPARAM kSystemCommandMask = 0xFFF0;

bool HasRichEdit(const DialogTemplate& dialogTemplate) {
  for (const ControlTemplate& control : dialogTemplate.controls) {
    if (control.kind == ControlKind::RichEdit) return true;
  }
  return false;
}

// Keys for the dialog under the message go to its dialog manager: Tab, Enter, Escape, arrows
// and mnemonics, for modeless dialogs as much as for the modal one.
bool IsDialogKey(MSG& message) {
  if (!message.hwnd) return false;
  HWND root = GetAncestor(message.hwnd, GA_ROOT);
  return root && GetPropW(root, kDialogProperty) && IsDialogMessageW(root, &message);
}

class Win32Dialog final : public DialogWindow {
 public:
  Win32Dialog(Dialog& dialog, DialogEvents& events, Dialog* parent)
      : dialog_(dialog), events_(events), dialogTemplate_(dialog.Template()) {
    if (HasRichEdit(dialogTemplate_)) LoadRichEditClass();
    const std::vector<DWORD> bytes =
        BuildDialogTemplate(dialogTemplate_, Widen(dialog.WindowText()));
    HWND owner = parent ? WindowOfDialog(*parent) : nullptr;
    // The procedure learns of this object in the initialisation message and keeps window_.
    CreateDialogIndirectParamW(GetModuleHandleW(nullptr),
                               reinterpret_cast<LPCDLGTEMPLATEW>(bytes.data()), owner, Procedure,
                               reinterpret_cast<LPARAM>(this));
    if (!window_) return;
    tooltips_ = std::make_unique<DialogTooltips>(window_);
    BuildControls();
  }

  ~Win32Dialog() override {
    *alive_ = false;
    if (!window_) return;
    for (auto& [id, entry] : controls_) {
      if (entry.edit) entry.edit->SetInputHandler(nullptr);
    }
    if (ownerDisabled_) EnableWindow(GetWindow(window_, GW_OWNER), TRUE);
    // From here on the window reports nothing.
    SetWindowLongPtrW(window_, DWLP_USER, 0);
    RemovePropW(window_, kDialogProperty);
    RemovePropW(window_, kModalProperty);
    ForgetWidening(window_);
    tooltips_.reset();
    controls_.clear();
    DestroyWindow(window_);
  }

  const DialogControl* Find(int id) const override {
    auto found = controls_.find(id);
    return found == controls_.end() ? nullptr : &found->second;
  }

  void MakeApplicationModal() override {
    modal_ = true;
    if (window_) SetPropW(window_, kModalProperty, window_);
  }

  void RunModal() override {
    if (!window_) return;
    const std::shared_ptr<bool> alive = alive_;
    HWND owner = GetWindow(window_, GW_OWNER);
    if (owner && IsWindowEnabled(owner)) {
      EnableWindow(owner, FALSE);
      ownerDisabled_ = true;
    }
    FitTextsBeforeFirstShow();
    ShowWindow(window_, SW_SHOWNORMAL);
    while (!finished_ && IsWindow(window_)) {
      MSG message;
      const BOOL got = GetMessageW(&message, nullptr, 0, 0);
      if (got == -1) break;
      if (got == 0) {
        // The quit request is for the loop outside this one.
        PostQuitMessage(static_cast<int>(message.wParam));
        break;
      }
      if (!IsDialogKey(message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
      }
      if (!*alive) return;  // a handler destroyed the dialog
    }
    // As the dialog manager ends a modal dialog: the owner is enabled before the dialog hides,
    // so that it becomes the active window again.
    if (ownerDisabled_) {
      EnableWindow(owner, TRUE);
      ownerDisabled_ = false;
    }
    ShowWindow(window_, SW_HIDE);
  }

  void Show() override {
    if (!window_) return;
    FitTextsBeforeFirstShow();
    ShowWindow(window_, SW_SHOWNORMAL);
  }

  void Focus() override {
    if (!window_) return;
    HWND first = GetNextDlgTabItem(window_, nullptr, FALSE);
    SetFocus(first ? first : window_);
  }

  void Finish(int) override {
    // The layer keeps the result; a modal run ends once the message at hand is handled.
    if (modal_) {
      finished_ = true;
    } else if (window_) {
      ShowWindow(window_, SW_HIDE);
    }
  }

  void PostClose() override {
    if (window_) PostMessageW(window_, kPostedClose, 0, 0);
  }

  WindowPlace Place() const override {
    if (!window_) return {};
    // The place the window has when it is not minimised, in the screen's coordinates (the
    // placement counts from the work area's corner).
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    GetWindowPlacement(window_, &placement);
    const RECT frame = placement.rcNormalPosition;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromRect(&frame, MONITOR_DEFAULTTONEAREST), &monitor);
    const LONG dx = monitor.rcWork.left - monitor.rcMonitor.left;
    const LONG dy = monitor.rcWork.top - monitor.rcMonitor.top;
    const SIZE extra = FrameExtra();
    return {.left = frame.left + dx,
            .top = frame.top + dy,
            .width = frame.right - frame.left - extra.cx,
            .height = frame.bottom - frame.top - extra.cy};
  }

  void SetPlace(const WindowPlace& place) override {
    if (!window_) return;
    RECT frame{};
    GetWindowRect(window_, &frame);
    const SIZE extra = FrameExtra();
    int height = frame.bottom - frame.top;
    if (!dialogTemplate_.stretchLines.empty()) {
      height =
          std::max(place.height, SmallestClientHeight(dialogTemplate_, ShownBaseUnits(window_))) +
          extra.cy;
    }
    const int width = frame.right - frame.left;
    // As much of the frame as the work area can hold lies on it, its top-left corner first.
    const RECT wanted{place.left, place.top, place.left + width, place.top + height};
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromRect(&wanted, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT area = monitor.rcWork;
    const auto fit = [](LONG start, LONG size, LONG areaStart, LONG areaEnd) {
      return static_cast<int>(std::max(areaStart, std::min(start, areaEnd - size)));
    };
    SetWindowPos(window_, nullptr, fit(place.left, width, area.left, area.right),
                 fit(place.top, height, area.top, area.bottom), width, height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }

  void SetCaption(const std::string& text) override {
    if (window_) SetWindowTextW(window_, Widen(text).c_str());
  }
  void Enable(bool on) override {
    if (window_) EnableWindow(window_, on);
  }
  bool IsEnabled() const override { return window_ && IsWindowEnabled(window_); }

  void SetTooltip(int id, const std::string& text) override {
    auto found = controls_.find(id);
    if (found != controls_.end() && tooltips_) tooltips_->Set(found->second.window, Widen(text));
  }

  void AppendSystemMenuItem(int command, const std::string& text) override {
    if (!window_ || !(GetWindowLongW(window_, GWL_STYLE) & WS_SYSMENU)) return;
    HMENU menu = GetSystemMenu(window_, FALSE);
    if (!menu) return;
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(command), Widen(text).c_str());
    systemCommands_.push_back(command);
  }

  void SetAppIcon() override {
    if (!window_) return;
    icon_ = AppIcon(IconSize::Large);
    SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
    SendMessageW(window_, WM_SETICON, ICON_SMALL,
                 reinterpret_cast<LPARAM>(AppIcon(IconSize::Small)));
  }

  void AttachInput(int id, RichEditInput* handler) override {
    if (auto found = controls_.find(id); found != controls_.end() && found->second.edit) {
      found->second.edit->SetInputHandler(handler);
    }
  }

  void AcceptFiles() override {
    if (window_) DragAcceptFiles(window_, TRUE);
  }

  void* NativeHandle() const override { return window_; }

 private:
  static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
      auto* self = reinterpret_cast<Win32Dialog*>(lParam);
      SetWindowLongPtrW(window, DWLP_USER, lParam);
      SetPropW(window, kDialogProperty, &self->dialog_);
      self->window_ = window;
      if (self->dialogTemplate_.style & DialogStyle::CenterOnOwner) self->CenterOnOwner();
      return TRUE;  // the dialog manager focuses the first control
    }
    auto* self = reinterpret_cast<Win32Dialog*>(GetWindowLongPtrW(window, DWLP_USER));
    // Before the controls are wrapped and once the window is going, nothing is reported.
    if (!self || !self->built_) return FALSE;
    // Whatever a handler does, `self` may be gone when it returns: nothing touches it after.
    return self->Handle(message, wParam, lParam);
  }

  INT_PTR Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
      case WM_COMMAND:
        return Command(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
      case WM_CLOSE:
      case kPostedClose:
        events_.CloseRequested();
        return TRUE;
      case WM_SYSCOMMAND:
        return SystemCommand(wParam);
      case WM_ENDSESSION:
        // The session ends after this message: the main window closes now, as its close box
        // would close it, so that its settings are written.
        if (wParam && Application::Instance() &&
            Application::Instance()->MainWindow() == &dialog_) {
          events_.CloseRequested();
        }
        return TRUE;
      case WM_SETCURSOR:
        if (!WaitCursorShown()) return FALSE;
        SetCursor(LoadCursorW(nullptr, MAKEINTRESOURCEW(kWaitCursor)));
        SetWindowLongPtrW(window_, DWLP_MSGRESULT, TRUE);
        return TRUE;
      case WM_PAINT:
        return IsIconic(window_) && icon_ ? PaintIcon() : FALSE;
      case WM_GETMINMAXINFO:
        return LimitSize(*reinterpret_cast<MINMAXINFO*>(lParam));
      case WM_SIZE:
        // Before the first show the fit places the controls, once, for the size it leaves.
        if (wParam != SIZE_MINIMIZED && laidOut_ && !dialogTemplate_.stretchLines.empty()) {
          PlaceControls();
          InvalidateRect(window_, nullptr, TRUE);
        }
        return FALSE;
      case WM_QUERYDRAGICON:
        return reinterpret_cast<INT_PTR>(icon_);
      case WM_DROPFILES:
        return DroppedFiles(reinterpret_cast<HDROP>(wParam));
      default:
        return FALSE;
    }
  }

  INT_PTR Command(WORD commandId, WORD code, HWND from) {
    const int id = from ? GetDlgCtrlID(from) : commandId;
    auto found = controls_.find(id);
    const ControlEntry* entry = found == controls_.end() ? nullptr : &found->second;
    const bool fromButton = entry && entry->button && entry->window == from;
    // The dialog manager sends the Cancel command for Escape, and for Enter while the Cancel
    // button has the focus: a click runs inside the button itself, Enter is down while it is
    // sent, and anything else is Escape.
    const bool clicked = fromButton && (from == ButtonBeingClicked() || GetKeyState(VK_RETURN) < 0);
    if (code == BN_CLICKED && id == kIdCancel && !clicked) {
      events_.EscapePressed();
      return TRUE;
    }
    if (code == BN_CLICKED && id == kIdOk && !(entry && entry->button)) {
      events_.EnterPressed();  // Enter in a dialog without button 1 or a default button
      return TRUE;
    }
    if (!entry) return FALSE;
    if (code == BN_CLICKED && entry->button) {
      // Enter on a disabled default button clicks nothing.
      if (IsWindowEnabled(entry->window)) events_.Clicked(id);
      return TRUE;
    }
    if (code == CBN_SELCHANGE && entry->combo) {
      events_.SelectionChanged(id);
      return TRUE;
    }
    const bool plainEdit =
        entry->kind == ControlKind::Edit || entry->kind == ControlKind::UpperCaseEdit;
    if (code == EN_CHANGE && plainEdit && !ProgramSetsText()) {
      events_.TextChanged(id);
      return TRUE;
    }
    return FALSE;
  }

  // The files of a drop, handed on once the drop's memory is freed.
  INT_PTR DroppedFiles(HDROP drop) {
    std::vector<std::string> files;
    const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
      std::wstring name(DragQueryFileW(drop, i, nullptr, 0) + 1, L'\0');
      const UINT length = DragQueryFileW(drop, i, name.data(), static_cast<UINT>(name.size()));
      name.resize(length);
      if (!name.empty()) files.push_back(Narrow(name));
    }
    DragFinish(drop);
    if (!files.empty()) events_.FilesDropped(files);
    return TRUE;
  }

  INT_PTR SystemCommand(WPARAM command) {
    for (int appended : systemCommands_) {
      if ((command & kSystemCommandMask) == (static_cast<WPARAM>(appended) & kSystemCommandMask)) {
        SetWindowLongPtrW(window_, DWLP_MSGRESULT, 0);
        events_.SystemCommand(static_cast<int>(command));
        return TRUE;
      }
    }
    return FALSE;  // moving, minimising, closing: the default processing
  }

  // Minimised to an icon, the window shows the application icon in the middle.
  INT_PTR PaintIcon() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window_, &paint);
    SendMessageW(window_, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    RECT client;
    GetClientRect(window_, &client);
    const int x = (client.right - client.left - GetSystemMetrics(SM_CXICON) + 1) / 2;
    const int y = (client.bottom - client.top - GetSystemMetrics(SM_CYICON) + 1) / 2;
    DrawIcon(dc, x, y, icon_);
    EndPaint(window_, &paint);
    return TRUE;
  }

  // The frame's width and height less the client area's.
  SIZE FrameExtra() const {
    RECT frame{};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongW(window_, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongW(window_, GWL_EXSTYLE)));
    return {frame.right - frame.left, frame.bottom - frame.top};
  }

  // A window whose height follows the user keeps the width its texts need and gets no lower
  // than its stretch lines allow.
  INT_PTR LimitSize(MINMAXINFO& limits) {
    if (dialogTemplate_.stretchLines.empty()) return FALSE;
    const DialogBaseUnits units = ShownBaseUnits(window_);
    const SIZE extra = FrameExtra();
    const LONG width = DialogUnitsToPixelsX(dialogTemplate_.width, units) + extra.cx;
    limits.ptMinTrackSize.x = width;
    limits.ptMaxTrackSize.x = width;
    limits.ptMinTrackSize.y = SmallestClientHeight(dialogTemplate_, units) + extra.cy;
    return TRUE;
  }

  // Each control where the units across and, for a window whose height follows the user, the
  // client height put it: its top and, across a stretch line, its height. A control already
  // there is left alone: moving a view that holds a dump lays all its lines out again.
  void PlaceControls() {
    RECT client{};
    GetClientRect(window_, &client);
    const DialogStretch stretch(dialogTemplate_, ShownBaseUnits(window_), client.bottom);
    for (size_t i = 0; i < windowsOfControls_.size(); ++i) {
      HWND control = windowsOfControls_[i];
      if (!control) continue;
      const ControlTemplate& item = dialogTemplate_.controls[i];
      const RECT shown = ShownControlRect(window_, item);
      const PixelRect r = stretch.Place(item, {.x = shown.left,
                                               .y = shown.top,
                                               .width = shown.right - shown.left,
                                               .height = shown.bottom - shown.top});
      RECT now{};
      GetWindowRect(control, &now);
      MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&now), 2);
      // A drop-down list's window is its closed box; the height it is given is its list's.
      const bool sameHeight =
          item.kind == ControlKind::DropList || now.bottom - now.top == r.height;
      if (now.left == r.x && now.top == r.y && now.right - now.left == r.width && sameHeight) {
        continue;
      }
      SetWindowPos(control, nullptr, r.x, r.y, r.width, r.height, SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }

  // Once the dialog's initialisation has set its texts and its window's place.
  void FitTextsBeforeFirstShow() {
    if (fitted_) return;
    fitted_ = true;
    WidenForWholeTexts(window_, dialogTemplate_, windowsOfControls_);
    PlaceControls();
    laidOut_ = true;
    if (dialogTemplate_.style & DialogStyle::CenterOnOwner) CenterOnOwner();
  }

  // In the middle of the owner while it shows, else of the work area; within the work area.
  void CenterOnOwner() {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    HWND owner = GetWindow(window_, GW_OWNER);
    GetMonitorInfoW(MonitorFromWindow(owner ? owner : window_, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT area = monitor.rcWork;
    RECT around = area;
    if (owner && IsWindowVisible(owner) && !IsIconic(owner)) GetWindowRect(owner, &around);
    RECT self;
    GetWindowRect(window_, &self);
    const int width = self.right - self.left;
    const int height = self.bottom - self.top;
    const auto place = [](LONG start, LONG end, int size, LONG areaStart, LONG areaEnd) {
      LONG position = start + (end - start - size) / 2;
      if (position + size > areaEnd) position = areaEnd - size;
      if (position < areaStart) position = areaStart;
      return static_cast<int>(position);
    };
    SetWindowPos(window_, nullptr, place(around.left, around.right, width, area.left, area.right),
                 place(around.top, around.bottom, height, area.top, area.bottom), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }

  // The dialog manager made the children in template order; a control it could not make is
  // missing from them.
  void BuildControls() {
    const std::vector<int> groupOfControl = RadioGroups(dialogTemplate_);
    std::vector<HWND> windows(dialogTemplate_.controls.size(), nullptr);
    HWND child = GetWindow(window_, GW_CHILD);
    for (size_t index = 0; index < windows.size() && child; ++index) {
      if (GetDlgCtrlID(child) != dialogTemplate_.controls[index].id) continue;
      windows[index] = child;
      child = GetWindow(child, GW_HWNDNEXT);
    }
    std::map<int, std::shared_ptr<RadioGroup>> groups;
    for (size_t index = 0; index < windows.size(); ++index) {
      if (!windows[index] || groupOfControl[index] < 0) continue;
      auto& members = groups[groupOfControl[index]];
      if (!members) members = std::make_shared<RadioGroup>();
      members->push_back(windows[index]);
    }
    for (size_t index = 0; index < windows.size(); ++index) {
      if (!windows[index]) continue;
      const ControlTemplate& item = dialogTemplate_.controls[index];
      const int group = groupOfControl[index];
      ControlEntry entry =
          MakeControlEntry(item, windows[index], group >= 0 ? groups[group] : nullptr);
      // A later control with the same id takes the id over.
      if (item.id != kNoId) controls_[item.id] = std::move(entry);
    }
    windowsOfControls_ = windows;
    built_ = true;
  }

  Dialog& dialog_;
  DialogEvents& events_;
  const DialogTemplate& dialogTemplate_;  // the dialog's, which outlives its window
  HWND window_ = nullptr;
  std::map<int, ControlEntry> controls_;
  std::vector<HWND> windowsOfControls_;  // in template order, nullptr where none was made
  std::unique_ptr<DialogTooltips> tooltips_;
  std::vector<int> systemCommands_;
  HICON icon_ = nullptr;  // the application icon, once the dialog shows it
  bool built_ = false;
  bool fitted_ = false;
  bool laidOut_ = false;  // the controls have their places; until then a size change waits
  bool modal_ = false;
  bool finished_ = false;
  bool ownerDisabled_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
}  // namespace

std::unique_ptr<DialogWindow> CreateDialogWindow(Dialog& dialog, DialogEvents& events,
                                                 Dialog* parent) {
  return std::make_unique<Win32Dialog>(dialog, events, parent);
}

Dialog* DialogOfWindow(HWND window) {
  if (!window) return nullptr;
  // The dialog the window is in; a message box over a dialog is a window of its own.
  HWND root = GetAncestor(window, GA_ROOT);
  return static_cast<Dialog*>(GetPropW(root ? root : window, kDialogProperty));
}

HWND WindowOfDialog(const Dialog& dialog) {
  return static_cast<HWND>(dialog.NativeHandle());
}
