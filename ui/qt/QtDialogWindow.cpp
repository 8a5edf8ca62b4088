#include "ui/qt/QtDialogWindow.h"

#include <QCloseEvent>

QtDialogWindow::QtDialogWindow(QWidget* parent, Qt::WindowFlags flags, Hooks hooks)
    : QDialog(parent, flags), hooks_(std::move(hooks)) {}

void QtDialogWindow::reject() {
  if (hooks_.onCancel) hooks_.onCancel();
}

void QtDialogWindow::accept() {
  if (hooks_.onOk) hooks_.onOk();
}

void QtDialogWindow::Finish(int result) {
  finishing_ = true;
  done(result);
  finishing_ = false;
}

void QtDialogWindow::closeEvent(QCloseEvent* event) {
  // Only the dialog's own ending closes it; a close request from outside goes to its handler.
  if (finishing_) {
    QDialog::closeEvent(event);
    return;
  }
  event->ignore();
  if (hooks_.onClose) hooks_.onClose();
}
