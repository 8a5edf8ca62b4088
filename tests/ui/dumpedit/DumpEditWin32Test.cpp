// The dump editor's table of sequences on the rich-edit 2.0 control under Wine, driven by
// the mouse and key messages the user's hand would send.
#include <gtest/gtest.h>

#include <richedit.h>

#include <algorithm>
#include <memory>

#include "tests/support/Win32EditWindow.h"
#include "tests/ui/dumpedit/DumpEditCaseRunner.h"
#include "ui/win32/Win32RichEdit.h"

namespace {

// The three views' controls: the program view takes Enter, the user-ID view is one line.
struct ViewControl {
  DWORD style;
  int width, height;
};
constexpr ViewControl kViews[] = {
    {kMultiLineViewStyle, 640, 200},
    {kMultiLineViewStyle & ~static_cast<DWORD>(ES_WANTRETURN), 420, 150},
    {kSingleLineViewStyle, 360, 24},
};

// The virtual key that types `character`, as the keyboard sends it before the character.
WPARAM KeyOf(char32_t character) {
  if (character >= U'a' && character <= U'z') return character - U'a' + 'A';
  if ((character >= U'A' && character <= U'Z') || (character >= U'0' && character <= U'9'))
    return character;
  if (character == U'\b') return VK_BACK;
  if (character == U' ') return VK_SPACE;
  return VK_OEM_PERIOD;
}

class Win32Driver : public DumpEditDriver {
 public:
  explicit Win32Driver(int32_t kind) {
    editor_.SetViewKind(kind);
    const ViewControl& view = kViews[kind];
    HWND handle = window_.AddEdit(view.style, 10, 10, view.width, view.height);
    if (handle == nullptr) return;
    edit_ = std::make_unique<Win32RichEdit>(handle);
    edit_->SetInputHandler(&editor_);
  }
  bool Ready() const { return edit_ != nullptr; }
  std::string Failure() const { return window_.Failure(); }

  // Focused first: taking the focus would place the cursor, and the cases start without one,
  // as a focused view that a command refreshes.
  void Load(int32_t, const std::string& text) override {
    SetFocus(Handle());
    edit_->SetText(text);
  }
  void Click(int line, int column) override {
    const LPARAM at = PointOf(line, column);
    SendMessageW(Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(Handle(), WM_LBUTTONUP, 0, at);
  }
  void DoubleClick(int line, int column) override {
    Click(line, column);
    const LPARAM at = PointOf(line, column);
    SendMessageW(Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    SendMessageW(Handle(), WM_LBUTTONUP, 0, at);
  }
  void DragWithoutRelease(int line, int from, int to) override {
    SendMessageW(Handle(), WM_LBUTTONDOWN, MK_LBUTTON, PointOf(line, from));
    const int stride = edit_->LineLength(0) + 1;
    edit_->SetSelection({line * stride + from, line * stride + to});
    dragEnd_ = PointOf(line, to);
  }
  void Release() override { SendMessageW(Handle(), WM_LBUTTONUP, 0, dragEnd_); }
  void Key(int virtualKey) override {
    SendMessageW(Handle(), WM_KEYDOWN, static_cast<WPARAM>(virtualKey), 1);
    SendMessageW(Handle(), WM_KEYUP, static_cast<WPARAM>(virtualKey), kKeyUpFlags);
  }
  void Type(char32_t character) override {
    const WPARAM key = KeyOf(character);
    SendMessageW(Handle(), WM_KEYDOWN, key, 1);
    SendMessageW(Handle(), WM_CHAR, static_cast<WPARAM>(character), 1);
    SendMessageW(Handle(), WM_KEYUP, key, kKeyUpFlags);
  }
  RichEdit& Edit() override { return *edit_; }
  // The colour as the control itself holds it, read without the layer.
  bool IsRed(int position) override {
    CHARRANGE kept{}, probe{position, position + 1};
    SendMessageW(Handle(), EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&kept));
    SendMessageW(Handle(), EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&probe));
    CHARFORMAT2W format{};
    format.cbSize = sizeof(format);
    SendMessageW(Handle(), EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
    SendMessageW(Handle(), EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&kept));
    return (format.dwMask & CFM_COLOR) != 0 && (format.dwEffects & CFE_AUTOCOLOR) == 0 &&
           format.crTextColor == RGB(255, 0, 0);
  }

 private:
  static constexpr LPARAM kKeyUpFlags = static_cast<LPARAM>(0xC0000001u);

  HWND Handle() const { return edit_->Handle(); }

  // The centre of the character cell; a column past the line's end lies right of it.
  LPARAM PointOf(int line, int column) const {
    const int start = static_cast<int>(SendMessageW(Handle(), EM_LINEINDEX, line, 0));
    const int length = edit_->LineLength(line);
    POINTL at{};
    SendMessageW(Handle(), EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&at),
                 std::max(0, start) + std::min(column, length));
    const Metrics metrics = FontMetrics();
    RECT client{};
    GetClientRect(Handle(), &client);
    const int x = column < length ? static_cast<int>(at.x) + metrics.width / 2
                                  : std::min(static_cast<int>(at.x) + 3 * metrics.width,
                                             static_cast<int>(client.right) - 2);
    return MAKELPARAM(x, static_cast<int>(at.y) + metrics.height / 2);
  }
  struct Metrics {
    int width, height;
  };
  Metrics FontMetrics() const {
    HDC dc = GetDC(Handle());
    HGDIOBJ old =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(Handle(), WM_GETFONT, 0, 0)));
    TEXTMETRICW text{};
    GetTextMetricsW(dc, &text);
    SelectObject(dc, old);
    ReleaseDC(Handle(), dc);
    return {static_cast<int>(text.tmAveCharWidth), static_cast<int>(text.tmHeight)};
  }

  Win32EditWindow window_;
  CDumpEdit editor_;
  std::unique_ptr<Win32RichEdit> edit_;
  LPARAM dragEnd_ = 0;
};

class DumpEditWin32TableTest : public testing::TestWithParam<dumpcases::Case> {};

TEST_P(DumpEditWin32TableTest, OnTheRichEditControl) {
  Win32Driver driver(GetParam().kind);
  ASSERT_TRUE(driver.Ready()) << driver.Failure();
  driver.Load(GetParam().kind, GetParam().text);
  dumpcases::ExpectCase(driver, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Sequences, DumpEditWin32TableTest, testing::ValuesIn(dumpcases::All()),
                         dumpcases::CaseName);

}  // namespace
