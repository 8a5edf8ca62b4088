#include "ui/qt/QtDialogWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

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

void QtDialogWindow::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  auto* button = qobject_cast<QPushButton*>(focusWidget());
  if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && button &&
      button->isEnabled() && button->isVisible()) {
    button->click();
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}
