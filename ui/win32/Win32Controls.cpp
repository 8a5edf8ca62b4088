#include "ui/win32/Win32Controls.h"

#include <commctrl.h>

#include "ui/platform/ButtonLabel.h"
#include "ui/win32/Win32Text.h"
#include "ui/win32/Win32TextFit.h"

namespace {
int programTextChanges = 0;  // the user interface runs on one thread
}  // namespace

bool ProgramSetsText() {
  return programTextChanges > 0;
}

ProgramTextChange::ProgramTextChange() {
  ++programTextChanges;
}
ProgramTextChange::~ProgramTextChange() {
  --programTextChanges;
}

std::string TextOf(HWND window) {
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return Narrow(text);
}

void SetTextOf(HWND window, const std::string& text) {
  const ProgramTextChange programChange;
  SetWindowTextW(window, Widen(text).c_str());
}

void Win32Edit::SetText(const std::string& text) {
  std::wstring value = Widen(text);
  // The control turns only typed letters to upper case.
  if (upperCase_ && !value.empty()) CharUpperBuffW(value.data(), static_cast<DWORD>(value.size()));
  const ProgramTextChange programChange;
  SetWindowTextW(Handle(), value.c_str());
}

Win32Button::Win32Button(int id, HWND button, std::shared_ptr<const RadioGroup> group)
    : WindowControl(id, button),
      group_(std::move(group)),
      twoLines_((GetWindowLongPtrW(button, GWL_STYLE) & BS_MULTILINE) != 0) {
  // The template gave the label as one line.
  if (twoLines_) SetText(TextOf(button));
}

void Win32Button::SetText(const std::string& text) {
  if (!twoLines_) {
    SetTextOf(Handle(), text);
    return;
  }
  // The system would break the label where the width runs out, inside "開く" or "書き込み":
  // the lines are given, and the system breaks no further where they fit.
  label_ = text;
  const std::vector<std::string> lines = ButtonLabelLines(text);
  RECT client{};
  GetClientRect(Handle(), &client);
  labelFont_.Fit(Handle(), lines, ButtonLabelWidth(client.right));
  std::string shown;
  for (const std::string& line : lines) shown += (shown.empty() ? "" : "\r\n") + line;
  SetTextOf(Handle(), shown);
}

std::string Win32Button::Text() const {
  return twoLines_ ? label_ : TextOf(Handle());
}

void Win32Button::SetCheck(int state) {
  SendMessageW(Handle(), BM_SETCHECK, state == kChecked ? BST_CHECKED : BST_UNCHECKED, 0);
  if (state != kChecked || !group_) return;
  for (HWND other : *group_) {
    if (other != Handle()) SendMessageW(other, BM_SETCHECK, BST_UNCHECKED, 0);
  }
}

int Win32Button::GetCheck() const {
  return SendMessageW(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED ? kChecked : kUnchecked;
}

void Win32Button::Click() {
  // A disabled button takes no clicks from the user either.
  if (IsWindowEnabled(Handle())) SendMessageW(Handle(), BM_CLICK, 0, 0);
}

void Win32ComboBox::SetText(const std::string& text) {
  // A drop-down list shows only its items: setting the text selects the item that reads so.
  const int count = GetCount();
  int found = kNone;
  for (int index = 0; index < count && found == kNone; ++index) {
    if (ItemText(index) == text) found = index;
  }
  SendMessageW(Handle(), CB_SETCURSEL, static_cast<WPARAM>(found), 0);
}

int Win32ComboBox::AddString(const std::string& text) {
  const std::wstring item = Widen(text);
  return static_cast<int>(
      SendMessageW(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str())));
}

void Win32ComboBox::ResetContent() {
  SendMessageW(Handle(), CB_RESETCONTENT, 0, 0);
}

int Win32ComboBox::GetCount() const {
  return static_cast<int>(SendMessageW(Handle(), CB_GETCOUNT, 0, 0));
}

bool Win32ComboBox::SetCurSel(int index) {
  const bool inside = index >= 0 && index < GetCount();
  SendMessageW(Handle(), CB_SETCURSEL, static_cast<WPARAM>(inside ? index : kNone), 0);
  return inside;
}

int Win32ComboBox::GetCurSel() const {
  const LRESULT index = SendMessageW(Handle(), CB_GETCURSEL, 0, 0);
  return index == CB_ERR ? kNone : static_cast<int>(index);
}

std::string Win32ComboBox::ItemText(int index) const {
  const LRESULT length = SendMessageW(Handle(), CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length == CB_ERR) return {};
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const LRESULT copied = SendMessageW(Handle(), CB_GETLBTEXT, static_cast<WPARAM>(index),
                                      reinterpret_cast<LPARAM>(text.data()));
  text.resize(copied == CB_ERR ? 0 : static_cast<size_t>(copied));
  return Narrow(text);
}

void Win32ProgressBar::SetRange(int16_t lower, int16_t upper) {
  // The 32-bit form keeps a negative lower end negative.
  SendMessageW(Handle(), PBM_SETRANGE32, static_cast<WPARAM>(static_cast<int>(lower)),
               static_cast<LPARAM>(upper));
}

void Win32ProgressBar::SetStep(int step) {
  SendMessageW(Handle(), PBM_SETSTEP, static_cast<WPARAM>(step), 0);
}

int Win32ProgressBar::SetPos(int position) {
  return static_cast<int>(SendMessageW(Handle(), PBM_SETPOS, static_cast<WPARAM>(position), 0));
}

int Win32ProgressBar::Pos() const {
  return static_cast<int>(SendMessageW(Handle(), PBM_GETPOS, 0, 0));
}

int Win32ProgressBar::StepIt() {
  return static_cast<int>(SendMessageW(Handle(), PBM_STEPIT, 0, 0));
}
