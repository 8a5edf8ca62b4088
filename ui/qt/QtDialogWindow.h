#pragma once

#include <QDialog>
#include <functional>

// The Qt window of a Dialog. It hands the ways a dialog can be ended (the close box, Escape,
// Enter without a default button) back to the Dialog's handlers instead of ending itself.
class QtDialogWindow final : public QDialog {
 public:
  struct Hooks {
    std::function<void()> onClose;   // the close box
    std::function<void()> onCancel;  // Escape
    std::function<void()> onOk;      // Enter reaching the dialog itself
  };

  QtDialogWindow(QWidget* parent, Qt::WindowFlags flags, Hooks hooks);

  void reject() override;
  void accept() override;

  // Ends the window's modal run with `result`, or hides a modeless window.
  void Finish(int result);

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Enter on a focused push button clicks it, as the platform's dialogs do; elsewhere it goes
  // to the default button.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Hooks hooks_;
  bool finishing_ = false;
};
