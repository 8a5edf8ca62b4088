#include "ui/testing/ShownTexts.h"

#include <windows.h>

#include <commctrl.h>

#include "ui/platform/Dialog.h"
#include "ui/win32/Win32DialogLookup.h"
#include "ui/win32/Win32Text.h"

namespace {
void Add(std::vector<std::string>& texts, const std::wstring& text) {
  if (!text.empty()) texts.push_back(Narrow(text));
}

std::wstring WindowTextOf(HWND window) {
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

bool IsClass(HWND window, const wchar_t* name) {
  wchar_t found[64] = {};
  GetClassNameW(window, found, 64);
  return _wcsicmp(found, name) == 0;
}

void AddListItems(std::vector<std::string>& texts, HWND list) {
  const auto count = static_cast<int>(SendMessageW(list, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    const auto length = SendMessageW(list, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0);
    if (length <= 0) continue;
    std::wstring item(static_cast<size_t>(length) + 1, L'\0');
    SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(item.data()));
    item.resize(static_cast<size_t>(length));
    Add(texts, item);
  }
}

// The tips of a tooltip window the dialog owns.
void AddTips(std::vector<std::string>& texts, HWND tooltip) {
  const auto count = static_cast<UINT>(SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0));
  for (UINT i = 0; i < count; ++i) {
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    if (!SendMessageW(tooltip, TTM_ENUMTOOLSW, i, reinterpret_cast<LPARAM>(&tool))) continue;
    wchar_t tip[512] = {};
    tool.lpszText = tip;
    SendMessageW(tooltip, TTM_GETTEXTW, std::size(tip), reinterpret_cast<LPARAM>(&tool));
    Add(texts, tip);
  }
}

struct Search {
  HWND dialog;
  std::vector<std::string>* texts;
};

BOOL CALLBACK AddChild(HWND child, LPARAM param) {
  auto& texts = *reinterpret_cast<std::vector<std::string>*>(param);
  if (IsClass(child, L"ComboBox")) {
    AddListItems(texts, child);
  } else {
    Add(texts, WindowTextOf(child));
  }
  return TRUE;
}

BOOL CALLBACK AddOwnedTooltip(HWND window, LPARAM param) {
  const auto& search = *reinterpret_cast<const Search*>(param);
  if (GetWindow(window, GW_OWNER) == search.dialog && IsClass(window, TOOLTIPS_CLASSW))
    AddTips(*search.texts, window);
  return TRUE;
}

void AddSystemMenuItems(std::vector<std::string>& texts, HWND dialog) {
  HMENU menu = GetSystemMenu(dialog, FALSE);
  if (!menu) return;
  const int count = GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    // The system's own items (SC_CLOSE and the rest) are in the system's language.
    if (GetMenuItemID(menu, i) >= SC_SIZE) continue;
    wchar_t item[256] = {};
    if (GetMenuStringW(menu, static_cast<UINT>(i), item, 256, MF_BYPOSITION) > 0) Add(texts, item);
  }
}
}  // namespace

std::vector<std::string> ShownTexts(const Dialog& dialog) {
  std::vector<std::string> texts;
  HWND window = WindowOfDialog(dialog);
  if (!window) return texts;
  Add(texts, WindowTextOf(window));
  EnumChildWindows(window, AddChild, reinterpret_cast<LPARAM>(&texts));
  Search search{.dialog = window, .texts = &texts};
  EnumThreadWindows(GetCurrentThreadId(), AddOwnedTooltip, reinterpret_cast<LPARAM>(&search));
  AddSystemMenuItems(texts, window);
  return texts;
}
