#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include "ui/platform/Application.h"
#include "ui/platform/Dialog.h"
#include "ui/platform/Platform.h"
#include "ui/platform/PlatformBackend.h"
#include "ui/qt/QtDialogLookup.h"
#include "ui/qt/QtFileFilter.h"
#include "ui/qt/QtText.h"

namespace ui {
namespace {
QWidget* ModalParent(Dialog* owner) {
  if (owner && owner->HasWindow()) return WidgetOfDialog(*owner);
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  if (Application* app = Application::Instance(); app && app->MainWindow()) {
    return WidgetOfDialog(*app->MainWindow());
  }
  return QApplication::activeWindow();
}

// File types by name only. The toolkit's own provider reads files to guess their type, which
// blocks the window on a pipe or a device file in the folder shown.
class NameOnlyIconProvider final : public QAbstractFileIconProvider {
 public:
  QString type(const QFileInfo& info) const override {
    if (info.isDir()) return QStringLiteral("Folder");
    return info.suffix().isEmpty() ? QStringLiteral("File")
                                   : info.suffix().toUpper() + QStringLiteral(" File");
  }
};

// The folder of the file last chosen in a file dialog, open or save, during this run; the
// platform's dialogs start where the user last was.
QString& LastFolder() {
  static QString folder;
  return folder;
}
}  // namespace

int ShowMessageBox(const std::string& text, MessageButtons buttons, const std::string& title) {
  QMessageBox box(QMessageBox::Warning, ToQt(title.empty() ? ApplicationName() : title), ToQt(text),
                  QMessageBox::NoButton, ModalParent(nullptr));
  box.setTextFormat(Qt::PlainText);
  QPushButton* ok = box.addButton(QMessageBox::Ok);
  QPushButton* cancel =
      buttons == MessageButtons::OkCancel ? box.addButton(QMessageBox::Cancel) : nullptr;
  box.setDefaultButton(ok);
  box.setEscapeButton(cancel ? static_cast<QAbstractButton*>(cancel) : ok);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
  return box.clickedButton() == ok ? kIdOk : (cancel ? kIdCancel : kIdOk);
}

void PumpMessages(Dialog*) {
  // Keys already go to the focused control of the active window, which is where the dialog's
  // keyboard handling would send them.
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void BeginWaitCursor() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
}
void EndWaitCursor() {
  QApplication::restoreOverrideCursor();
}

std::string DocumentsFolder() {
  return FromQt(QDir::toNativeSeparators(QDir::homePath()));
}

}  // namespace ui

namespace ui::backend {

std::optional<std::string> RunFileDialog(Dialog* owner, const std::string& filter,
                                         const std::string& defaultExtension, bool save,
                                         const std::string& startFolder) {
  // The toolkit's own dialog: the same on every desktop, and answerable in tests.
  QFileDialog dialog(ModalParent(owner));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  const auto isFolder = [](const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
  };
  // The first dialog of the run, or one whose last folder has gone since, starts in the
  // current folder, unless the program names another.
  const QString asked = ToQt(startFolder);
  dialog.setDirectory(isFolder(asked)          ? asked
                      : isFolder(LastFolder()) ? LastFolder()
                                               : QDir::currentPath());
  NameOnlyIconProvider icons;
  dialog.setIconProvider(&icons);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (save) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  const QStringList filters = QtNameFilters(filter);
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  QString suffix = ToQt(defaultExtension);
  if (suffix.startsWith(QLatin1Char('.'))) suffix.remove(0, 1);
  if (!suffix.isEmpty()) dialog.setDefaultSuffix(suffix);
  dialog.setWindowModality(Qt::ApplicationModal);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QString chosen = dialog.selectedFiles().front();
  LastFolder() = QFileInfo(chosen).absolutePath();
  return FromQt(chosen);
}

std::string AbsolutePath(const std::string& path) {
  return FromQt(QFileInfo(ToQt(path)).absoluteFilePath());
}

bool PathExists(const std::string& absolutePath) {
  return QFileInfo::exists(ToQt(absolutePath));
}

void OpenWithDesktop(const std::string& absolutePath) {
  QDesktopServices::openUrl(QUrl::fromLocalFile(ToQt(absolutePath)));
}

}  // namespace ui::backend
