/*
 * Answers modal boxes on the thread that is blocked in them. A box's modal loop dispatches the
 * thread's timer messages, so Tick runs there, looks for an enabled box and hands it to AnswerBox.
 * AnswerBox records what the box shows, takes the next queued answer and posts it as messages,
 * which the box handles after Tick has returned. The static callback reaches the object through
 * g_answerer, so one answerer can be at work at a time, and it must be created on the thread that
 * shows the boxes.
 */
#include "tests/ui/win32/ThreadBoxAnswerer.h"

#include "ui/win32/Win32Text.h"

namespace {
// Set by the constructor and cleared by the destructor. A second object would take it over, and
// the end of either would clear it.
ThreadBoxAnswerer* g_answerer = nullptr;

// The name box of the common file dialogs: a combo box on newer systems, an edit box on older
// ones and in some of Wine's templates.
constexpr int kFileNameCombo = 0x47C;
constexpr int kFileNameEdit = 0x480;
constexpr int kMessageTextId = 0xFFFF;

// Text beyond 1023 characters is cut off; a window without text gives an empty string.
std::wstring TextOf(HWND window) {
  wchar_t text[1024] = {};
  GetWindowTextW(window, text, static_cast<int>(std::size(text)));
  return text;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, static_cast<int>(std::size(name)));
  return name;
}

// The innermost box that is up: the one still enabled (a box over a box disables the lower).
BOOL CALLBACK FindBox(HWND window, LPARAM found) {
  // TRUE goes on to the next window; FALSE below stops the search at the first match.
  if (ClassOf(window) != L"#32770" || !IsWindowVisible(window) || !IsWindowEnabled(window)) {
    return TRUE;
  }
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

BOOL CALLBACK FindExclamation(HWND child, LPARAM found) {
  const auto style = static_cast<DWORD>(GetWindowLongW(child, GWL_STYLE));
  // The mask strips the other style bits, so an icon control is recognized whatever else its style
  // holds.
  if (ClassOf(child) != L"Static" || (style & SS_TYPEMASK) != SS_ICON) return TRUE;
  const auto icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
  // The system's own icons are shared, so loading one again gives the same handle and comparing
  // handles is enough.
  if (icon != LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_EXCLAMATION))) return TRUE;
  *reinterpret_cast<bool*>(found) = true;
  return FALSE;
}

// Posts what a button sends its dialog when clicked: the id and BN_CLICKED in wParam, the button's
// handle in lParam.
void Command(HWND box, int id) {
  PostMessageW(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(box, id)));
}
}  // namespace

ThreadBoxAnswerer::ThreadBoxAnswerer() {
  g_answerer = this;
  // Without a window the system ignores the id passed and chooses one, which must be kept for
  // KillTimer.
  timer_ = SetTimer(nullptr, 0, 50, &ThreadBoxAnswerer::Tick);
}

ThreadBoxAnswerer::~ThreadBoxAnswerer() {
  KillTimer(nullptr, timer_);
  g_answerer = nullptr;
}

void ThreadBoxAnswerer::Queue(Action action) {
  answers_.push_back({.action = action, .fileName = {}});
}

void ThreadBoxAnswerer::ChooseFile(const std::string& name) {
  answers_.push_back({.action = Action::TypeFileName, .fileName = Widen(name)});
}

void CALLBACK ThreadBoxAnswerer::Tick(HWND, UINT, UINT_PTR, DWORD) {
  if (!g_answerer) return;
  HWND box = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindBox, reinterpret_cast<LPARAM>(&box));
  if (box) g_answerer->AnswerBox(box);
}

void ThreadBoxAnswerer::AnswerBox(HWND box) {
  Seen seen;
  seen.title = Narrow(TextOf(box));
  if (HWND message = GetDlgItem(box, kMessageTextId)) seen.text = Narrow(TextOf(message));
  EnumChildWindows(box, FindExclamation, reinterpret_cast<LPARAM>(&seen.exclamationIcon));
  seen.owner = GetWindow(box, GW_OWNER);
  seen.ownerEnabled = seen.owner && IsWindowEnabled(seen.owner);
  // Read before the queue is popped, since taking the last answer would make it look empty.
  seen.unexpected = answers_.empty();
  // An unexpected box gets a Cancel so that it doesn't hold the test up.
  const Answer answer =
      seen.unexpected ? Answer{.action = Action::Cancel, .fileName = {}} : answers_.front();
  if (!seen.unexpected) answers_.pop_front();
  seen_.push_back(seen);

  switch (answer.action) {
    case Action::Ok:
      Command(box, IDOK);
      break;
    case Action::Cancel:
      Command(box, IDCANCEL);
      break;
    case Action::Escape:
      // Through the box's own dialog manager, as a key press reaches it.
      PostMessageW(GetFocus() ? GetFocus() : box, WM_KEYDOWN, VK_ESCAPE, 0);
      break;
    case Action::CloseBox:
      PostMessageW(box, WM_SYSCOMMAND, SC_CLOSE, 0);
      break;
    case Action::TypeFileName: {
      HWND name = GetDlgItem(box, kFileNameCombo);
      if (!name) name = GetDlgItem(box, kFileNameEdit);
      // Set at once, while the OK that follows is posted, so the name is in place when the box
      // handles the button.
      SetWindowTextW(name, answer.fileName.c_str());
      Command(box, IDOK);
      break;
    }
  }
}
