#include "ui/testing/ShownWindows.h"

#include <QApplication>
#include <QWidget>

#include "ui/platform/Dialog.h"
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

std::vector<ScreenRect> ControlRects(const Dialog& dialog) {
  std::vector<ScreenRect> rects(dialog.Template().controls.size());
  const QWidget* window = WidgetOfDialog(dialog);
  if (window == nullptr) return rects;
  for (const QWidget* widget : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    bool ok = false;
    const int index = widget->property(kTemplateIndexProperty).toInt(&ok);
    if (!ok || index < 0 || static_cast<size_t>(index) >= rects.size()) continue;
    const QRect r = widget->geometry();
    rects[static_cast<size_t>(index)] = {
        .left = r.left(), .top = r.top(), .width = r.width(), .height = r.height()};
  }
  return rects;
}
