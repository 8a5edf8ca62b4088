#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>
#include <string>
#include <vector>

// The Qt window of a Dialog. It hands the ways a dialog can be ended (the close box, Escape,
// Enter without a default button) back to the Dialog's handlers instead of ending itself.
class QtDialogWindow final : public QDialog {
 public:
  struct Hooks {
    std::function<void()> onClose;   // the close box
    std::function<void()> onCancel;  // Escape
    std::function<void()> onOk;      // Enter reaching the dialog itself
    std::function<void(const std::vector<std::string>&)> onDrop;  // local files, UTF-8
    std::function<void()> onResize;                               // the window has a new size
  };

  QtDialogWindow(QWidget* parent, Qt::WindowFlags flags, Hooks hooks);

  void reject() override;
  void accept() override;

  // Ends the window's modal run with `result`, or hides a modeless window.
  void Finish(int result);

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Enter on a push button that Tab brought the focus to clicks it, as the platform's dialog
  // manager makes such a button the default; elsewhere Enter goes to the default button.
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  // Local files dragged over the window, once it accepts drops, are taken.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  Hooks hooks_;
  bool finishing_ = false;
  QPointer<QWidget> tabbedTo_;  // the control Tab last moved the focus to
};
