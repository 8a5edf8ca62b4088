#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/platform/Controls.h"
#include "ui/platform/DialogTemplate.h"
#include "ui/platform/RichEdit.h"
#include "ui/platform/RichEditInput.h"
#include "ui/platform/WindowPlace.h"

// A dialog built from a template, modal or modeless. Derived classes put their set-up in
// OnInitDialog (it runs after the controls exist and before the dialog shows) and register
// their handlers there or in their constructor. The window exists from the start of a modal
// run or a successful Create until the run ends or Destroy; control pointers are valid only
// while it exists.
//
// Ending: EndDialog(result) ends a modal run with that result. Button kIdOk calls OnOK and
// kIdCancel calls OnCancel unless a click handler is registered for them; Escape calls
// OnCancel; the close box and PostClose call OnClose, whose default is OnCancel.
class Dialog {
 public:
  explicit Dialog(DialogTemplate dialogTemplate);
  virtual ~Dialog();
  Dialog(const Dialog&) = delete;
  Dialog& operator=(const Dialog&) = delete;

  // Runs the dialog modally over `owner` (or over the application's main window when null)
  // and returns the value given to EndDialog.
  int DoModal(Dialog* owner = nullptr);
  // Creates and shows the dialog modelessly, owned by `owner`. False when it cannot be made.
  bool Create(Dialog* owner);
  void Destroy();
  bool HasWindow() const;
  void EndDialog(int result);
  // Queues a close request; OnClose runs when the message pump next runs.
  void PostClose();

  Dialog* Owner() const;
  const DialogTemplate& Template() const;

  // Where the window lies; SetWindowPlace moves it there, with the client height asked for
  // where the template lets the window change its height, kept on a screen's work area.
  WindowPlace GetWindowPlace() const;
  void SetWindowPlace(const WindowPlace& place);

  void SetWindowText(const std::string& text);  // the caption
  std::string WindowText() const;
  void EnableWindow(bool on);
  bool IsWindowEnabled() const;

  // Child controls by id; nullptr when the id is absent or of another kind.
  Control* Item(int id) const;
  Button* ButtonItem(int id) const;
  ComboBox* ComboItem(int id) const;
  RichEdit* RichEditItem(int id) const;
  ProgressBar* ProgressItem(int id) const;

  // Data exchange: binds the text of control `id` to `*member`. UpdateData(false) copies the
  // members to the controls (a control that already shows the text is left untouched),
  // UpdateData(true) copies the controls to the members. Bindings are exchanged in the order
  // they were made.
  void BindText(int id, std::string* member);
  void UpdateData(bool fromControls);

  // Handlers. Registering again for the same id replaces the handler.
  void OnClicked(int id, std::function<void()> handler);
  void OnSelChange(int id, std::function<void()> handler);   // drop-down list selection
  void OnTextChange(int id, std::function<void()> handler);  // edit text changed by the user

  // One tooltip for the whole of control `id`.
  void AddTooltip(int id, const std::string& text);
  // A separator and an item with `command` at the end of the window's system menu; choosing
  // it calls OnSysCommand(command).
  void AppendSystemMenuItem(int command, const std::string& text);
  // The application icon as the window's large and small icon.
  void SetAppIcon();
  // Routes the input of rich-edit control `id` to `handler` (which must outlive the window).
  void AttachInput(int id, RichEditInput* handler);
  // Files the desktop drops on the window reach OnDropFiles.
  void AcceptDroppedFiles();

  // The toolkit's window behind this dialog, for the backend and its test helpers.
  void* NativeHandle() const;

 protected:
  virtual bool OnInitDialog();  // the base exchanges the bound texts towards the controls
  virtual void OnOK();          // UpdateData(true), then EndDialog(kIdOk)
  virtual void OnCancel();      // EndDialog(kIdCancel)
  virtual void OnClose();       // OnCancel()
  virtual void OnSysCommand(int command);
  // Local files dropped on the window (UTF-8 paths), once AcceptDroppedFiles was called.
  virtual void OnDropFiles(const std::vector<std::string>& paths);
  virtual void OnDestroy();  // the window is about to go; controls still exist

 public:
  struct Impl;  // the backend's side

 private:
  friend struct Impl;
  std::unique_ptr<Impl> impl_;
};
