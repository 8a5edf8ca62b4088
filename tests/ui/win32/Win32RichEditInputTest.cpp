// The control's input messages reach the handler attached to it through the subclass, as
// the user's mouse and keys deliver them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/RecordingInput.h"
#include "tests/support/Win32EditWindow.h"
#include "ui/platform/Platform.h"
#include "ui/win32/Win32RichEdit.h"

namespace {

// A key press as the message loop delivers it: the key, then the character it types.
void Press(HWND edit, WPARAM key, const std::vector<wchar_t>& typed = {}) {
  // Sent straight to the control, so no loop translates the key into a character; the caller names
  // the characters in typed.
  SendMessageW(edit, WM_KEYDOWN, key, 1);
  for (const wchar_t unit : typed) SendMessageW(edit, WM_CHAR, unit, 1);
  SendMessageW(edit, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
}

// Starts each test with the recorder attached and the first character after the colon, position 8,
// selected, away from both ends so that a stray caret move shows.
class Win32RichEditInputTest : public testing::Test {
 protected:
  void SetUp() override {
    HWND handle = window.AddEdit(kMultiLineViewStyle, 10, 10, 600, 200);
    ASSERT_NE(handle, nullptr) << window.Failure();
    edit = std::make_unique<Win32RichEdit>(handle);
    edit->SetInputHandler(&recorder);
    edit->SetText("0000H : 3FFF");
    edit->SetSelection({8, 9});
    SetFocus(handle);
  }
  HWND Handle() const { return edit->Handle(); }

  // The order matters at the end: edit is destroyed first, while the recorder it points to and the
  // window still exist.
  Win32EditWindow window;
  RecordingInput recorder;
  std::unique_ptr<Win32RichEdit> edit;
};

TEST_F(Win32RichEditInputTest, MouseMessagesArriveWithClientPoints) {
  SendMessageW(Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 7));
  SendMessageW(Handle(), WM_LBUTTONUP, 0, MAKELPARAM(20, 7));
  SendMessageW(Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(21, 8));
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"down 20,7", "up 20,7", "dbl 21,8"}));
  EXPECT_EQ(recorder.seen, edit.get());
  EXPECT_EQ(edit->Selection(), (RichEdit::Range{8, 9})) << "the press did not move the caret";

  // With passOn set the control also handles the press itself. A click at x 2 lies at the very
  // start of the text, so the caret lands at 0.
  recorder.passOn = true;
  SendMessageW(Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 7));
  SendMessageW(Handle(), WM_LBUTTONUP, 0, MAKELPARAM(2, 7));
  EXPECT_EQ(edit->Selection(), (RichEdit::Range{0, 0})) << "the standard press placed the caret";
}

TEST_F(Win32RichEditInputTest, KeysArriveAsKeyDownThenCharacterAndAreConsumedUnlessPassedOn) {
  Press(Handle(), VK_RIGHT);
  Press(Handle(), 'A', {L'a'});
  Press(Handle(), VK_BACK, {L'\b'});
  // Has no code of its own in the layer and is recorded as key 0, the same as VirtualKey::kOther
  // further down.
  Press(Handle(), VK_F1);
  Press(Handle(), 'V', {0x16});  // Ctrl+V as it arrives without the Control key's own press
  const std::vector<std::string> expected = {"key 39", "key 65", "char 97", "key 8",
                                             "char 8", "key 0",  "key 86",  "char 22"};
  EXPECT_EQ(recorder.events, expected);
  EXPECT_EQ(edit->Text(), "0000H : 3FFF") << "nothing reached the text";
  EXPECT_EQ(edit->Selection(), (RichEdit::Range{8, 9})) << "the arrow did not move the cursor";

  recorder.passOn = true;
  // An empty selection, so the typed character is inserted in front of the 3 and doesn't replace
  // it.
  edit->SetSelection({8, 8});
  Press(Handle(), 'X', {L'x'});
  EXPECT_EQ(edit->Text(), "0000H : x3FFF") << "the standard handling typed the character once";
  Press(Handle(), VK_LEFT);
  // Typing left the caret at 9, and the arrow brings it back to 8.
  EXPECT_EQ(edit->Selection(), (RichEdit::Range{8, 8}));
}

// Tab moves the focus on and Enter goes to the dialog's default button unless the control
// takes it: the dialog sees both, whatever the handler does with keys.
TEST_F(Win32RichEditInputTest, TabAndEnterOfAControlThatDoesNotTakeItPassTheHandlerBy) {
  HWND single = window.AddEdit(kSingleLineViewStyle, 10, 230, 400, 24);
  ASSERT_NE(single, nullptr);
  Win32RichEdit line(single);
  line.SetInputHandler(&recorder);
  SendMessageW(single, WM_KEYDOWN, VK_TAB, 1);
  SendMessageW(single, WM_KEYDOWN, VK_RETURN, 1);
  EXPECT_TRUE(recorder.events.empty());
  // The same two keys on the multi-line control: Tab still passes the handler by, while Enter is
  // recorded as key 13.
  SendMessageW(Handle(), WM_KEYDOWN, VK_TAB, 1);
  SendMessageW(Handle(), WM_KEYDOWN, VK_RETURN, 1);
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"key 13"}))
      << "the program view takes Enter";
}

TEST_F(Win32RichEditInputTest, CharacterBeyondTheBasicPlaneArrivesOnce) {
  recorder.passOn = true;
  edit->SetSelection({0, 0});
  // The two halves of one character: 0x3D from the first and 0x200 from the second combine to
  // 0x1F600, which is 128512. The handler gets one event for the pair.
  Press(Handle(), VirtualKey::kOther, {0xD83D, 0xDE00});
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"key 0", "char 128512"}));
  // Positions count UTF-16 units, so the single character spans 0 to 2 and comes back as four
  // bytes of UTF-8.
  EXPECT_EQ(edit->TextRange({0, 2}), "\xF0\x9F\x98\x80");
}

TEST_F(Win32RichEditInputTest, DetachedOrReleasedControlHandlesInputItself) {
  edit->SetInputHandler(nullptr);
  edit->SetSelection({0, 0});
  Press(Handle(), 'Z', {L'z'});
  EXPECT_TRUE(recorder.events.empty());
  EXPECT_EQ(edit->Text(), "z0000H : 3FFF");

  edit->SetInputHandler(&recorder);
  // Kept because the window outlives the object that edit.reset() destroys, and Handle() can't be
  // used after that.
  HWND handle = Handle();
  edit.reset();
  Press(handle, 'Y', {L'y'});
  EXPECT_TRUE(recorder.events.empty()) << "the subclass went with the object";
  // The original 12 characters plus the z and the y, so the control went on taking input by
  // itself.
  EXPECT_EQ(GetWindowTextLengthW(handle), 14);
}

TEST_F(Win32RichEditInputTest, ReadOnlyControlTakesNoTypingButTheProgramsText) {
  // Without a handler the key goes to the control, so it is the read-only state that refuses it.
  edit->SetInputHandler(nullptr);
  edit->SetReadOnly(true);
  edit->SetSelection({0, 0});
  Press(Handle(), 'Z', {L'z'});
  EXPECT_EQ(edit->Text(), "0000H : 3FFF");
  edit->SetText("2000H : 007F");
  EXPECT_EQ(edit->Text(), "2000H : 007F");
  edit->SetReadOnly(false);
  // Typing works again and lands in front, so the caret is at the start after SetText.
  Press(Handle(), 'Z', {L'z'});
  EXPECT_EQ(edit->Text(), "z2000H : 007F");
}

// While a long operation pumps messages, the pointer over the control stays the wait cursor.
TEST_F(Win32RichEditInputTest, PointerOverTheControlIsTheWaitCursorWhileItIsUp) {
  HCURSOR wait = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_WAIT));
  HCURSOR arrow = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  // WM_SETCURSOR carries the part of the window under the pointer and the mouse message that led
  // to it.
  const LPARAM overText = MAKELPARAM(HTCLIENT, WM_MOUSEMOVE);
  // Run with and without a handler, since the wait cursor must not depend on one being attached.
  RichEditInput* const handlers[] = {&recorder, nullptr};
  for (RichEditInput* handler : handlers) {
    edit->SetInputHandler(handler);
    ui::BeginWaitCursor();
    // Replaces the cursor that BeginWaitCursor has just shown, so finding the wait cursor below
    // proves that the control's answer to WM_SETCURSOR set it.
    SetCursor(arrow);
    EXPECT_TRUE(SendMessageW(Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(Handle()), overText));
    EXPECT_EQ(GetCursor(), wait);
    ui::EndWaitCursor();
    SendMessageW(Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(Handle()), overText);
    EXPECT_NE(GetCursor(), wait) << "the control's own cursor once the wait is over";
  }
}

}  // namespace
