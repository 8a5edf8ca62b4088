#include "bench/ui/StartupChild.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "bench/ui/BenchWindow.h"
#include "image/DumpViews.h"
#include "image/MemoryImage.h"
#include "ui/main/CMainDlg.h"
#include "ui/qt/QtToolkit.h"

namespace {
// Until the window's first paint, whose moment goes to the standard output for the benchmark.
void UntilPainted(QWidget& window) {
  PaintWatch watch;
  window.installEventFilter(&watch);
  while (!watch.painted) QApplication::processEvents(QEventLoop::AllEvents, 5);
  const auto painted = std::chrono::steady_clock::now().time_since_epoch().count();
  std::printf("%lld\n", static_cast<long long>(painted));
  std::fflush(stdout);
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

// The blank 8192-word program dump the main window shows for the 16F877A.
QString ProgramDump() {
  MemoryImage image;
  DeviceInfo device;
  device.devName = "PIC16F877A";
  device.progSize = MemoryImage::kProgramCapacity;
  image.AddDevice(device);
  image.SetCurrentDevice(0);
  return QString::fromStdString(BuildProgramView(image));
}

// A plain dialog of 50 controls in the main window's face, its text view holding the same
// dump: bare Qt calls, none of the program's own layout.
int FloorChild(int argc, char** argv) {
  QApplication app(argc, argv);
  QDialog dialog;
  dialog.setWindowTitle(QStringLiteral("floor"));
  QFont font(QStringLiteral("IPAGothic"));
  font.setPointSize(11);
  dialog.setFont(font);
  auto* view = new QPlainTextEdit(&dialog);
  view->setUndoRedoEnabled(false);
  view->setLineWrapMode(QPlainTextEdit::NoWrap);
  view->setGeometry(28, 130, 550, 205);
  view->setPlainText(ProgramDump());
  for (int i = 0; i < 12; ++i) {
    auto* button = new QPushButton(QStringLiteral("ボタン%1").arg(i), &dialog);
    button->setGeometry(14 + 66 * i, 12, 60, 50);
  }
  for (int i = 0; i < 6; ++i) {
    auto* box = new QGroupBox(QStringLiteral("グループ%1").arg(i), &dialog);
    box->setGeometry(604, 84 + 80 * i, 194, 72);
    box->lower();
    auto* label = new QLabel(QStringLiteral("LPT1(378H)"), &dialog);
    label->setGeometry(616, 108 + 80 * i, 90, 24);
    auto* button = new QPushButton(QStringLiteral("設定"), &dialog);
    button->setGeometry(744, 108 + 80 * i, 46, 28);
  }
  for (int i = 0; i < 6; ++i) {
    auto* combo = new QComboBox(&dialog);
    combo->addItem(QStringLiteral("PIC16F877A"));
    combo->setGeometry(28 + 94 * i, 360, 88, 28);
    auto* edit = new QLineEdit(QStringLiteral("3FFF"), &dialog);
    edit->setGeometry(28 + 94 * i, 396, 88, 28);
    auto* label = new QLabel(QStringLiteral("         +00  +01  +02  +03"), &dialog);
    label->setGeometry(28 + 94 * i, 436, 88, 16);
  }
  auto* check = new QCheckBox(QStringLiteral("チェック"), &dialog);
  check->setGeometry(28, 480, 160, 24);
  dialog.resize(826, 574);
  dialog.show();
  UntilPainted(dialog);
  return 0;
}
}  // namespace

int RunStartupChild(const char* which, int argc, char** argv) {
  if (std::strcmp(which, "main") == 0) return MainWindowChild(argc, argv);
  if (std::strcmp(which, "floor") == 0) return FloorChild(argc, argv);
  return 2;
}
