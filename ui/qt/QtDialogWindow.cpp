#include "ui/qt/QtDialogWindow.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>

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
  const bool tabbedTo = button != nullptr && button == tabbedTo_;
  if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && tabbedTo &&
      button->isEnabled() && button->isVisible()) {
    button->click();
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool QtDialogWindow::focusNextPrevChild(bool next) {
  const bool moved = QDialog::focusNextPrevChild(next);
  tabbedTo_ = focusWidget();
  return moved;
}

namespace {
// The local files a drag carries, as UTF-8 paths; other URLs are left out.
std::vector<std::string> LocalFiles(const QMimeData* data) {
  std::vector<std::string> files;
  if (data == nullptr || !data->hasUrls()) return files;
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) files.push_back(url.toLocalFile().toStdString());
  }
  return files;
}
}  // namespace

void QtDialogWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (LocalFiles(event->mimeData()).empty()) return;
  event->acceptProposedAction();
}

void QtDialogWindow::dragMoveEvent(QDragMoveEvent* event) {
  if (LocalFiles(event->mimeData()).empty()) return;
  event->acceptProposedAction();
}

void QtDialogWindow::dropEvent(QDropEvent* event) {
  const std::vector<std::string> files = LocalFiles(event->mimeData());
  if (files.empty() || !hooks_.onDrop) return;
  event->acceptProposedAction();
  // Once the drag has ended: opening the files may ask questions in boxes of their own.
  QTimer::singleShot(0, this, [this, files] { hooks_.onDrop(files); });
}

void QtDialogWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  if (hooks_.onResize) hooks_.onResize();
}
