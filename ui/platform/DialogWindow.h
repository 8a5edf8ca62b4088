#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/platform/Controls.h"
#include "ui/platform/RichEdit.h"
#include "ui/platform/RichEditInput.h"
#include "ui/platform/WindowPlace.h"

class Dialog;

// The backend's share of a Dialog: the toolkit's window with the controls of the template, and
// the toolkit calls on it. The rest of a dialog (data exchange, handler maps, the routing of OK
// and Cancel, the recorded tooltips and menu items, the default handlers) is the layer's own
// (Dialog.cpp), so a backend implements only what is below.

// What the window reports to its dialog.
class DialogEvents {
 public:
  virtual void Clicked(int id) = 0;
  virtual void SelectionChanged(int id) = 0;  // a drop-down list, by the user
  virtual void TextChanged(int id) = 0;       // an edit box, by the user
  virtual void CloseRequested() = 0;          // the close box, or a posted close request
  virtual void EscapePressed() = 0;
  virtual void EnterPressed() = 0;  // Enter that reaches the dialog itself
  virtual void SystemCommand(int command) = 0;
  virtual void FilesDropped(const std::vector<std::string>& paths) = 0;  // local files, UTF-8

 protected:
  ~DialogEvents() = default;
};

// One child control: the plain control and, for its kind, the typed one.
struct DialogControl {
  Control* control = nullptr;
  Button* button = nullptr;
  ComboBox* combo = nullptr;
  RichEdit* richEdit = nullptr;
  ProgressBar* progress = nullptr;
};

class DialogWindow {
 public:
  // Destroys the controls and then the window, without reporting anything.
  virtual ~DialogWindow() = default;

  // The control with `id`, or nullptr.
  virtual const DialogControl* Find(int id) const = 0;

  virtual void MakeApplicationModal() = 0;
  // Runs the window modally until Finish.
  virtual void RunModal() = 0;
  virtual void Show() = 0;
  virtual void Focus() = 0;
  // Ends the modal run with `result`, or hides a modeless window.
  virtual void Finish(int result) = 0;
  // Reports CloseRequested once the message pump next runs, unless the window is gone by then.
  virtual void PostClose() = 0;

  virtual WindowPlace Place() const = 0;
  // Moves the window and gives its client area the height asked for, within what the window
  // allows; its width stays. The window stays on the work area of a screen.
  virtual void SetPlace(const WindowPlace& place) = 0;

  virtual void SetCaption(const std::string& text) = 0;
  virtual void Enable(bool on) = 0;
  virtual bool IsEnabled() const = 0;
  // The calls below do nothing for an id without a control of the right kind.
  virtual void SetTooltip(int id, const std::string& text) = 0;
  virtual void AppendSystemMenuItem(int command, const std::string& text) = 0;
  virtual void SetAppIcon() = 0;
  virtual void AttachInput(int id, RichEditInput* handler) = 0;
  // Files dropped on the window from then on are reported as FilesDropped.
  virtual void AcceptFiles() = 0;

  virtual void* NativeHandle() const = 0;
};

// Defined by the backend: the window of `dialog`, built from its template and showing its
// caption, owned by the window of `parent` (a top-level window when null). It reports to
// `events` for as long as it exists.
std::unique_ptr<DialogWindow> CreateDialogWindow(Dialog& dialog, DialogEvents& events,
                                                 Dialog* parent);
