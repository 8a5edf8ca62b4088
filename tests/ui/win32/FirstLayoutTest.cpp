// What the first show of a dialog costs its controls: a view holding a long text is laid out
// again by every move and every text set, and a measure of each of its lines takes messages
// through its subclass. Before the first show each control is placed once, where the text
// fit and the window's height put it, its text goes in once, and the fit measures no view.
#include "ui/platform/Dialog.h"

#include <windows.h>

#include <gtest/gtest.h>
#include <richedit.h>

#include <map>
#include <string>
#include <vector>

#include "tests/ui/win32/Win32DialogTesting.h"
#include "ui/win32/Win32TextFit.h"

namespace {
using K = ControlKind;
namespace S = ControlStyle;

constexpr int kView = 30;
constexpr int kLabel = 31;
constexpr int kTaller = 40;  // pixels beyond the template's client height

struct SentToControl {
  int moves = 0;     // placed or sized
  int textsIn = 0;   // a whole text set
  int measures = 0;  // a line's place or text asked for
};

// The messages sent to the windows of this thread, counted per window.
class MessageCount {
 public:
  MessageCount() {
    current_ = this;
    hook_ = SetWindowsHookExW(WH_CALLWNDPROC, Sent, nullptr, GetCurrentThreadId());
  }
  ~MessageCount() {
    UnhookWindowsHookEx(hook_);
    current_ = nullptr;
  }
  MessageCount(const MessageCount&) = delete;
  MessageCount& operator=(const MessageCount&) = delete;

  bool Hooked() const { return hook_ != nullptr; }
  SentToControl Of(HWND window) const {
    const auto found = counts_.find(window);
    return found == counts_.end() ? SentToControl{} : found->second;
  }

 private:
  static LRESULT CALLBACK Sent(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION && current_) current_->Note(*reinterpret_cast<CWPSTRUCT*>(lParam));
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }
  void Note(const CWPSTRUCT& sent) {
    SentToControl& count = counts_[sent.hwnd];
    switch (sent.message) {
      case WM_WINDOWPOSCHANGING: {
        const auto* pos = reinterpret_cast<const WINDOWPOS*>(sent.lParam);
        if ((pos->flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE)) ++count.moves;
        break;
      }
      case EM_SETTEXTEX:
        ++count.textsIn;
        break;
      case EM_POSFROMCHAR:
      case EM_LINEINDEX:
      case EM_LINELENGTH:
      case EM_GETTEXTRANGE:
        ++count.measures;
        break;
      default:
        break;
    }
  }

  static inline MessageCount* current_ = nullptr;
  HHOOK hook_ = nullptr;
  std::map<HWND, SentToControl> counts_;
};

// A label too narrow for its text in the stand-in face, so the fit widens the dialog; a view
// across the stretch line, so it grows with the window; a button below the line, so it moves.
DialogTemplate Sample() {
  DialogTemplate t;
  t.id = 502;
  t.title = "first layout";
  t.fontName = "ＭＳ ゴシック";
  t.pointSize = 9;
  t.width = 160;
  t.height = 120;
  t.style = DialogStyle::SystemMenu | DialogStyle::AppWindow;
  t.controls = {
      {kLabel, K::Label, "Fail Safe Clock Monitor:", 5, 5, 60, 10, S::None},
      {kView, K::RichEdit, "", 5, 20, 150, 70, S::Multiline | S::VScroll | S::Border},
      {kIdOk, K::DefPushButton, "OK", 110, 100, 40, 14, S::None},
  };
  t.stretchLines = {{.y = 50, .share = 1, .mostLost = 20}};
  return t;
}

std::string LongText() {
  std::string text;
  for (int line = 0; line < 400; ++line) {
    if (line > 0) text += "\r\n";
    text += std::to_string(1000 + line) + "H : 3FFF 3FFF 3FFF 3FFF 3FFF 3FFF 3FFF 3FFF  ........";
  }
  return text;
}

// As the main window starts: its initialisation fills the view and gives the window the
// height the user left it at, and only then does the window show.
class StartingDialog final : public Dialog {
 public:
  StartingDialog() : Dialog(Sample()) {}
  std::unique_ptr<MessageCount> count;

 protected:
  bool OnInitDialog() override {
    Dialog::OnInitDialog();
    count = std::make_unique<MessageCount>();
    RichEditItem(kView)->SetText(LongText());
    const WindowPlace place = GetWindowPlace();
    SetWindowPlace({.left = place.left,
                    .top = place.top,
                    .width = place.width,
                    .height = place.height + kTaller});
    return true;
  }
};

TEST(Win32FirstLayoutTest, EachControlIsPlacedOnceAndItsTextGoesInOnceBeforeTheFirstShow) {
  StartingDialog dialog;
  ASSERT_TRUE(dialog.Create(nullptr));
  ASSERT_TRUE(dialog.count && dialog.count->Hooked());
  const MessageCount& count = *dialog.count;
  HWND window = WindowOf(dialog);
  const std::vector<HWND> controls = ChildrenOf(dialog);
  ASSERT_EQ(controls.size(), 3u);

  // Where the template alone would put the view and the button, at the units shown.
  const DialogTemplate t = Sample();
  const RECT templateView = ShownControlRect(window, t.controls[1]);
  const RECT templateButton = ShownControlRect(window, t.controls[2]);
  RECT mapped{0, 0, t.width, t.height};
  MapDialogRect(window, &mapped);
  RECT client{};
  GetClientRect(window, &client);
  ASSERT_GT(client.right, mapped.right) << "the sample no longer widens";
  ASSERT_EQ(client.bottom, mapped.bottom + kTaller);
  const RECT view = ClientRectOf(controls[1], window);
  const RECT button = ClientRectOf(controls[2], window);
  EXPECT_EQ(view.bottom - view.top, templateView.bottom - templateView.top + kTaller);
  EXPECT_EQ(view.right - view.left, templateView.right - templateView.left);
  EXPECT_EQ(button.top, templateButton.top + kTaller);
  EXPECT_EQ(button.left, templateButton.left);

  for (size_t i = 0; i < controls.size(); ++i) {
    EXPECT_EQ(count.Of(controls[i]).moves, 1) << "control " << i;
  }
  EXPECT_EQ(count.Of(controls[1]).textsIn, 1);
  EXPECT_EQ(count.Of(controls[1]).measures, 0) << "the fit measured the view's lines";
  dialog.Destroy();
}
}  // namespace
