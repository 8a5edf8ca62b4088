#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QWidget>
#include <memory>

#include "ui/platform/Application.h"
#include "ui/platform/Dialog.h"
#include "ui/qt/QtDialogLookup.h"
#include "ui/qt/QtSessionEnd.h"
#include "ui/qt/QtText.h"
#include "ui/qt/QtToolkit.h"

namespace {
// What the close box of the main window does, so that the settings are written before the
// session takes the program down. A message box or dialog up over it (the start-up's report
// that tesvo.ini holds no device, a question) would hold that close back until someone
// answers it, so each is closed first, as its own close box would close it.
void CloseForSessionEnd(const Application& app) {
  Dialog* window = app.MainWindow();
  const QWidget* mainWidget = window ? WidgetOfDialog(*window) : nullptr;
  QWidget* closed = nullptr;
  while (QWidget* modal = QApplication::activeModalWidget()) {
    // One that refuses to close stays the active one: it is not asked again.
    if (modal == mainWidget || modal == closed) break;
    modal->close();
    closed = modal;
  }
  if (window) window->PostClose();
}
}  // namespace

int Application::Run(int argc, char** argv) {
  // A toolkit already set up (a test driving the application) is used as it is.
  std::unique_ptr<QApplication> own;
  arguments_.clear();
  if (!QApplication::instance()) {
    own = std::make_unique<QApplication>(argc, argv);
    SetUpToolkit(*own);
    // The toolkit has taken its own options out.
    const QStringList arguments = QCoreApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i) arguments_.push_back(FromQt(arguments[i]));
  } else {
    for (int i = 1; i < argc; ++i) arguments_.emplace_back(argv[i]);
  }
  QApplication::setApplicationName(ToQt(name_));
  // The program lives inside its main window's modal run, started by InitInstance.
  {
    const QtSessionEnd sessionEnd([this] { CloseForSessionEnd(*this); });
    InitInstance();
  }
  return ExitInstance();
}

std::string Application::ProgramDirectory() {
  QString directory = QCoreApplication::applicationDirPath();
  if (directory.isEmpty()) return {};
  return FromQt(QDir::toNativeSeparators(directory) + QDir::separator());
}
