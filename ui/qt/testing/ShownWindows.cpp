#include "ui/testing/ShownWindows.h"

#include <QApplication>
#include <QWidget>

#include "ui/qt/QtDialogLookup.h"

bool WindowShown(const Dialog& dialog) {
  const QWidget* window = WidgetOfDialog(dialog);
  return window != nullptr && window->isVisible();
}

std::vector<Dialog*> ShownDialogs() {
  std::vector<Dialog*> shown;
  const QWidgetList windows = QApplication::topLevelWidgets();
  for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
    Dialog* dialog = DialogOfWidget(*window);
    if (dialog != nullptr && (*window)->isVisible()) shown.push_back(dialog);
  }
  return shown;
}

int ShownTopLevelWindows() {
  int shown = 0;
  for (const QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible()) ++shown;
  }
  return shown;
}

ScreenRect FrameOnScreen(const Dialog& dialog) {
  const QWidget* window = WidgetOfDialog(dialog);
  if (window == nullptr) return {};
  const QRect frame = window->frameGeometry();
  return {
      .left = frame.left(), .top = frame.top(), .width = frame.width(), .height = frame.height()};
}
