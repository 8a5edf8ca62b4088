// GoogleTest main for the window tests: one QApplication for the whole run, on the
// offscreen platform unless another one is asked for.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>

#include "ui/qt/QtToolkit.h"

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // The toolkit's own state (the file dialog's last folder) stays out of the user's settings.
  QTemporaryDir config;
  setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
  QApplication app(argc, argv);
  SetUpToolkit(app);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
