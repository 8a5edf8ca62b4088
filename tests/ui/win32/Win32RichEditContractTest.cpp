// The rich-edit contract on the rich-edit 2.0 control, under Wine.
#include <memory>

#include "tests/support/RichEditContract.h"
#include "tests/support/Win32EditWindow.h"
#include "ui/win32/Win32RichEdit.h"

namespace {

// Gives the shared contract tests a window with a multi-line and a single-line control, each
// wrapped in a Win32RichEdit.
class Win32Subject : public RichEditSubject {
 public:
  Win32Subject() {
    HWND multi = window_.AddEdit(kMultiLineViewStyle, 10, 10, 700, 200);
    HWND single = window_.AddEdit(kSingleLineViewStyle, 10, 230, 400, 24);
    // A control that could not be made leaves its pointer empty and Ready() false. Edit(), BoxOf()
    // and CanUndo() dereference multi_, so they need Ready() first.
    if (multi != nullptr) multi_ = std::make_unique<Win32RichEdit>(multi);
    if (single != nullptr) single_ = std::make_unique<Win32RichEdit>(single);
  }
  bool Ready() const override { return multi_ && single_; }
  std::string Failure() const override { return window_.Failure(); }
  RichEdit& Edit() override { return *multi_; }
  RichEdit* SingleLine() override { return single_.get(); }
  Box BoxOf(int position) override {
    HWND edit = multi_->Handle();
    POINTL at{}, next{};
    SendMessageW(edit, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&at), position);
    SendMessageW(edit, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&next), position + 1);
    HDC dc = GetDC(edit);
    // A fresh device context doesn't carry the control's font, so it is selected before measuring
    // and the old one put back before release.
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(edit, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(edit, dc);
    // With this character at x 40 and the next at 48 on the same line the width is 8. At a line's
    // end the next one lies on another line, so the average width is used.
    const int width = next.y == at.y && next.x > at.x ? static_cast<int>(next.x - at.x)
                                                      : static_cast<int>(metrics.tmAveCharWidth);
    return {static_cast<int>(at.x), static_cast<int>(at.y), width,
            static_cast<int>(metrics.tmHeight)};
  }
  bool CanUndo() override { return SendMessageW(multi_->Handle(), EM_CANUNDO, 0, 0) != 0; }

 private:
  Win32EditWindow window_;
  // Declared after window_, so the wrappers go before the window that holds their controls.
  std::unique_ptr<Win32RichEdit> multi_, single_;
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Win32, RichEditContractTest, Win32Subject);
