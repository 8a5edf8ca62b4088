#include "ui/win32/Win32DialogTooltips.h"

#include <commctrl.h>

namespace {
TTTOOLINFOW ToolOf(HWND dialog, HWND control, const std::wstring& text) {
  TTTOOLINFOW tool{};
  // The size every version of the common controls accepts.
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = dialog;
  tool.uId = reinterpret_cast<UINT_PTR>(control);
  tool.lpszText = const_cast<wchar_t*>(text.c_str());  // the tooltip keeps a copy
  return tool;
}
}  // namespace

DialogTooltips::~DialogTooltips() {
  if (tooltip_) DestroyWindow(tooltip_);
}

void DialogTooltips::Set(HWND control, const std::wstring& text) {
  TTTOOLINFOW tool = ToolOf(dialog_, control, text);
  if (tipped_.contains(control)) {
    SendMessageW(tooltip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    return;
  }
  if (!tooltip_) {
    tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, dialog_,
                               nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!tooltip_) return;
  }
  if (SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool))) {
    tipped_.insert(control);
  }
}
