// The floor of the start-up benchmark: a plain dialog of 50 controls made from an in-memory
// template by the dialog manager, its rich edit holding the 8192-word program dump, shown
// once its text is in. Only bare Win32 calls: no layer, no text fit, no layout of the
// program's own. It runs until its window is closed.
#include <windows.h>

#include <commctrl.h>
#include <richedit.h>

#include <string>
#include <vector>

#include "image/DumpViews.h"
#include "image/MemoryImage.h"

namespace {
constexpr WORD kButtonAtom = 0x0080;
constexpr WORD kEditAtom = 0x0081;
constexpr WORD kStaticAtom = 0x0082;
constexpr WORD kComboBoxAtom = 0x0085;
constexpr WORD kRichEditId = 100;
constexpr UINT kUtf16CodePage = 1200;

// The template's words; every header starts on a DWORD.
class TemplateWords {
 public:
  void Word(WORD value) { words_.push_back(value); }
  void Dword(DWORD value) {
    Word(LOWORD(value));
    Word(HIWORD(value));
  }
  void Text(const std::wstring& text) {
    for (wchar_t c : text) Word(static_cast<WORD>(c));
    Word(0);
  }
  void Align() {
    if (words_.size() % 2) Word(0);
  }
  size_t Size() const { return words_.size(); }
  void Patch(size_t at, WORD value) { words_[at] = value; }
  const WORD* Data() const { return words_.data(); }

 private:
  std::vector<WORD> words_;
};

struct Item {
  WORD classAtom;  // 0: the rich edit, named by its class
  DWORD style;
  std::wstring text;
  short x, y, width, height;
};

// The rich edit where the main window has its program view, and 49 plain controls in rows
// beside and below it.
std::vector<Item> FloorItems() {
  std::vector<Item> items;
  items.push_back({0, ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_BORDER, L"",
                   14, 66, 274, 102});
  for (short i = 0; i < 12; ++i) {
    items.push_back({kButtonAtom, BS_PUSHBUTTON | WS_TABSTOP, L"ボタン" + std::to_wstring(i),
                     static_cast<short>(7 + 33 * i), 6, 30, 25});
  }
  for (short i = 0; i < 6; ++i) {
    items.push_back({kButtonAtom, BS_GROUPBOX, L"グループ" + std::to_wstring(i), 302,
                     static_cast<short>(42 + 40 * i), 97, 36});
  }
  for (short i = 0; i < 6; ++i) {
    const short y = static_cast<short>(54 + 40 * i);
    items.push_back({kStaticAtom, SS_LEFT, L"LPT1(378H)", 308, y, 45, 12});
    items.push_back({kButtonAtom, BS_PUSHBUTTON | WS_TABSTOP, L"設定", 372, y, 23, 14});
  }
  for (short i = 0; i < 6; ++i) {
    items.push_back({kComboBoxAtom, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, L"",
                     static_cast<short>(14 + 47 * i), 180, 44, 80});
  }
  for (short i = 0; i < 6; ++i) {
    items.push_back({kEditAtom, ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, L"3FFF",
                     static_cast<short>(14 + 47 * i), 198, 44, 14});
  }
  for (short i = 0; i < 6; ++i) {
    items.push_back({kStaticAtom, SS_LEFT, L"         +00  +01  +02  +03",
                     static_cast<short>(14 + 47 * i), 218, 44, 8});
  }
  items.push_back({kButtonAtom, BS_AUTOCHECKBOX | WS_TABSTOP, L"チェック", 14, 240, 80, 12});
  return items;
}

std::vector<WORD> BuildTemplate(const std::vector<Item>& items) {
  TemplateWords t;
  t.Dword(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_MODALFRAME | DS_SETFONT);
  t.Dword(0);
  t.Word(static_cast<WORD>(items.size()));
  for (short v : {short{0}, short{0}, short{413}, short{287}}) t.Word(static_cast<WORD>(v));
  t.Word(0);  // no menu
  t.Word(0);  // the dialog class
  t.Text(L"Floor");
  t.Word(11);
  t.Text(L"ＭＳ ゴシック");
  WORD id = kRichEditId;
  for (const Item& item : items) {
    t.Align();
    t.Dword(item.style | WS_CHILD | WS_VISIBLE);
    t.Dword(0);
    for (short v : {item.x, item.y, item.width, item.height}) t.Word(static_cast<WORD>(v));
    t.Word(id++);
    if (item.classAtom) {
      t.Word(0xFFFF);
      t.Word(item.classAtom);
    } else {
      t.Text(L"RichEdit20W");
    }
    t.Text(item.text);
    t.Word(0);  // no creation data
  }
  return {t.Data(), t.Data() + t.Size()};
}

std::wstring ProgramDump() {
  MemoryImage image;
  DeviceInfo device;
  device.devName = "PIC16F877A";
  device.progSize = MemoryImage::kProgramCapacity;
  image.AddDevice(device);
  image.SetCurrentDevice(0);
  // The dump is ASCII; the control keeps a line break as one CR, and takes that the fastest.
  std::wstring dump;
  for (const char c : BuildProgramView(image)) {
    if (c != '\n') dump += static_cast<wchar_t>(c);
  }
  return dump;
}

INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: {
      HWND view = GetDlgItem(window, kRichEditId);
      SendMessageW(view, EM_SETTARGETDEVICE, 0, 1);
      const std::wstring dump = ProgramDump();
      SETTEXTEX how{ST_DEFAULT, kUtf16CodePage};
      SendMessageW(view, EM_SETTEXTEX, reinterpret_cast<WPARAM>(&how),
                   reinterpret_cast<LPARAM>(dump.c_str()));
      return TRUE;
    }
    case WM_CLOSE:
      DestroyWindow(window);
      return TRUE;
    case WM_DESTROY:
      PostQuitMessage(0);
      return TRUE;
    default:
      return FALSE;
  }
}
}  // namespace

int main() {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  INITCOMMONCONTROLSEX classes{};
  classes.dwSize = sizeof(classes);
  classes.dwICC = ICC_STANDARD_CLASSES | ICC_PROGRESS_CLASS | ICC_BAR_CLASSES;
  InitCommonControlsEx(&classes);
  if (!LoadLibraryW(L"riched20.dll")) return 1;
  const std::vector<WORD> bytes = BuildTemplate(FloorItems());
  HWND window = CreateDialogIndirectParamW(
      instance, reinterpret_cast<LPCDLGTEMPLATEW>(bytes.data()), nullptr, Procedure, 0);
  if (!window) return 1;
  ShowWindow(window, SW_SHOWNORMAL);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (!IsDialogMessageW(window, &message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  return 0;
}
