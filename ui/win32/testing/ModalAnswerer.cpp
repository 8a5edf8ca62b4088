// A thread timer looks at the thread's top-level windows every few milliseconds; it fires
// inside the modal loops of the dialogs, message boxes and file dialogs it answers.
#include "ui/testing/ModalAnswerer.h"

#include <windows.h>
// The A/W macro of MessageBox would rename ModalSeen::Kind::MessageBox.
#undef MessageBox

#include <algorithm>

#include "ui/platform/Application.h"
#include "ui/platform/Platform.h"
#include "ui/testing/PollTimer.h"
#include "ui/testing/Screenshot.h"
#include "ui/win32/Win32Controls.h"
#include "ui/win32/Win32DialogLookup.h"
#include "ui/win32/Win32Text.h"

namespace {
// Dialog ids of the system's own windows: the text of a message box, and the file name box of
// the file dialogs (a drop-down list with an edit part, or a plain edit box).
constexpr int kMessageBoxText = 0xFFFF;
constexpr int kFileNameCombo = 0x47C;
constexpr int kFileNameEdit = 0x480;

// The layer's windows of a modal run carry this property; its modeless ones (the main window,
// a progress window) do not, and a test drives those itself.
bool IsModalDialogWindow(HWND window) {
  return GetPropW(window, L"tesvo.modal") != nullptr;
}

bool IsDialogClass(HWND window) {
  wchar_t name[16] = {};
  GetClassNameW(window, name, 16);
  return std::wstring_view(name) == L"#32770";
}

struct ModalSearch {
  HWND mainWindow = nullptr;
  HWND found = nullptr;
};

BOOL CALLBACK TakeIfModal(HWND window, LPARAM context) {
  auto& search = *reinterpret_cast<ModalSearch*>(context);
  if (window == search.mainWindow || !IsWindowVisible(window) || !IsWindowEnabled(window) ||
      !IsDialogClass(window))
    return TRUE;
  if (DialogOfWindow(window) != nullptr && !IsModalDialogWindow(window)) return TRUE;
  search.found = window;
  return FALSE;
}

// The modal window of this thread now up: the topmost shown and enabled dialog-class window,
// other than the application's main window and a modeless dialog of the layer.
HWND CurrentModal() {
  ModalSearch search;
  if (Application::Instance() && Application::Instance()->MainWindow())
    search.mainWindow = WindowOfDialog(*Application::Instance()->MainWindow());
  EnumThreadWindows(GetCurrentThreadId(), TakeIfModal, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

void Press(HWND window, int id) {
  PostMessageW(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(window, id)));
}

// The labels of a dialog, in the order of its controls.
std::string LabelTexts(HWND window) {
  std::string texts;
  bool first = true;
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    wchar_t name[16] = {};
    GetClassNameW(child, name, 16);
    if (_wcsicmp(name, L"Static") != 0) continue;
    if (!first) texts += '\n';
    texts += TextOf(child);
    first = false;
  }
  return texts;
}
}  // namespace

struct ModalAnswerer::State : ModalAnswerer::Log {
  std::string screenshotPrefix;
  // Windows answered and still there; an answer posts its button, or opens a window of its
  // own before the answered one goes.
  std::vector<HWND> answered;
  uint32_t answeredAt = 0;
  int shots = 0;
  std::unique_ptr<PollTimer> timer;

  void Poll() {
    std::erase_if(answered,
                  [](HWND window) { return !IsWindow(window) || !IsWindowVisible(window); });
    HWND modal = CurrentModal();
    if (!modal) return;
    if (std::find(answered.begin(), answered.end(), modal) != answered.end()) {
      // An answer the window did not take (a file dialog refusing the name, say) would
      // leave the test waiting for ever: close it as unexpected.
      if (ui::TickCount() - answeredAt >= kAnswerTakenWithinMs) {
        answeredAt = ui::TickCount();
        RecordAnswerNotTaken(TextOf(modal));
        if (Dialog* dialog = DialogOfWindow(modal)) {
          dialog->EndDialog(kIdCancel);
        } else {
          Press(modal, IDCANCEL);
        }
      }
      return;
    }
    answeredAt = ui::TickCount();
    answered.push_back(modal);
    SaveWindowScreenshotIfAsked(modal, screenshotPrefix + "-" + std::to_string(++shots));

    ModalSeen record;
    record.title = TextOf(modal);
    ModalReply reply = TakeReply(record);
    if (reply.whileShown) reply.whileShown();
    Dialog* dialog = DialogOfWindow(modal);
    if (dialog) {
      record.kind = ModalSeen::Kind::Dialog;
      record.templateId = dialog->Template().id;
      record.text = LabelTexts(modal);
      seen.push_back(record);
      if (reply.before) reply.before(*dialog);
      if (Button* button = dialog->ButtonItem(reply.button); button && !record.unexpected) {
        button->Click();
      } else {
        dialog->EndDialog(record.unexpected ? kIdCancel : reply.button);
      }
    } else if (HWND text = GetDlgItem(modal, kMessageBoxText)) {
      record.kind = ModalSeen::Kind::MessageBox;
      record.text = TextOf(text);
      seen.push_back(record);
      AnswerMessageBox(modal, record.unexpected ? kIdCancel : reply.button);
    } else if (HWND name = FileNameBox(modal)) {
      record.kind = ModalSeen::Kind::FileDialog;
      seen.push_back(record);
      if (reply.fileName.empty()) {
        Press(modal, IDCANCEL);
      } else {
        SetWindowTextW(name, Widen(reply.fileName).c_str());
        Press(modal, IDOK);
      }
    } else {
      record.kind = ModalSeen::Kind::Other;
      seen.push_back(record);
      Press(modal, IDCANCEL);
    }
  }

  static HWND FileNameBox(HWND window) {
    if (HWND combo = GetDlgItem(window, kFileNameCombo)) return combo;
    return GetDlgItem(window, kFileNameEdit);
  }

  static void AnswerMessageBox(HWND box, int button) {
    int id = button == kIdOk ? IDOK : IDCANCEL;
    // A box without the button asked for is answered as its Escape would: Cancel, or its
    // only button.
    if (!GetDlgItem(box, id)) id = GetDlgItem(box, IDCANCEL) ? IDCANCEL : IDOK;
    Press(box, id);
  }
};

ModalAnswerer::ModalAnswerer(std::string screenshotPrefix, FileDialogs fileDialogs)
    : state_(std::make_unique<State>()), log_(state_.get()) {
  state_->screenshotPrefix = std::move(screenshotPrefix);
  if (fileDialogs == FileDialogs::kInTheLayer) state_->AnswerFileDialogsInTheLayer();
  state_->timer = std::make_unique<PollTimer>(5, [state = state_.get()] { state->Poll(); });
}

ModalAnswerer::~ModalAnswerer() = default;
