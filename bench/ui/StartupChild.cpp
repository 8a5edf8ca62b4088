#include "bench/ui/StartupChild.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <cstring>

#include "bench/ui/BenchWindow.h"
#include "ui/main/CMainDlg.h"
#include "ui/qt/QtToolkit.h"

namespace {
void UntilPainted(QWidget& window) {
  PaintWatch watch;
  window.installEventFilter(&watch);
  while (!watch.painted) QApplication::processEvents(QEventLoop::AllEvents, 5);
}

int MainWindowChild(int argc, char** argv) {
  QApplication app(argc, argv);
  SetUpToolkit(app);
  BenchSettings settings;
  IniFile ini(settings.Path());
  auto backend = MakeBenchBackend();
  if (!backend) return 1;
  CMainDlg window(ini, backend->Io(), backend->Time());
  if (!window.Create(nullptr)) return 1;
  UntilPainted(*static_cast<QWidget*>(window.NativeHandle()));
  return 0;
}

int MinimalChild(int argc, char** argv) {
  QApplication app(argc, argv);
  QDialog dialog;
  dialog.setWindowTitle(QStringLiteral("minimal"));
  auto* label = new QLabel(QStringLiteral("Tesvo"), &dialog);
  label->move(10, 10);
  auto* button = new QPushButton(QStringLiteral("OK"), &dialog);
  button->move(10, 40);
  dialog.resize(200, 80);
  dialog.show();
  UntilPainted(dialog);
  return 0;
}
}  // namespace

int RunStartupChild(const char* which, int argc, char** argv) {
  if (std::strcmp(which, "main") == 0) return MainWindowChild(argc, argv);
  if (std::strcmp(which, "minimal") == 0) return MinimalChild(argc, argv);
  return 2;
}
