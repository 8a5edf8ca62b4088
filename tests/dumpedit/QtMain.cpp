// One QApplication for the whole run, on the offscreen platform unless another is asked for.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "ui/qt/QtToolkit.h"

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  SetUpToolkit(app);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
