// The user at the layer's dialogs on Qt: key and mouse events through QTest, timers of the
// toolkit's event loop.
#include <QComboBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "tests/support/LayerUser.h"
#include "tests/support/PendingEvents.h"
#include "ui/platform/Dialog.h"
#include "ui/platform/RichEditInput.h"
#include "ui/qt/QtControls.h"
#include "ui/qt/QtDialogLookup.h"
#include "ui/qt/QtRichEdit.h"

namespace {
// A rich edit is itself a widget, while the other controls wrap one. Each WidgetControl
// instantiation is a type of its own, so each needs its own cast. The result is null for a null
// control or one of another kind.
QWidget* WidgetOfControl(Control* control) {
  if (auto* edit = dynamic_cast<QtRichEdit*>(control)) return edit;
  if (auto* c = dynamic_cast<WidgetControl<Button>*>(control)) return c->Widget();
  if (auto* c = dynamic_cast<WidgetControl<ComboBox>*>(control)) return c->Widget();
  if (auto* c = dynamic_cast<WidgetControl<Control>*>(control)) return c->Widget();
  return nullptr;
}

// Only keys whose codes differ from Qt's are listed. Letters pass through the default, as 'A' is
// 65 in both; another special key needs its own case.
Qt::Key QtKeyOf(int virtualKey) {
  switch (virtualKey) {
    case VirtualKey::kReturn:
      return Qt::Key_Return;
    case VirtualKey::kEscape:
      return Qt::Key_Escape;
    case VirtualKey::kDown:
      return Qt::Key_Down;
    case VirtualKey::kRight:
      return Qt::Key_Right;
    case VirtualKey::kBack:
      return Qt::Key_Backspace;
    default:
      return static_cast<Qt::Key>(virtualKey);
  }
}
}  // namespace

namespace layer_user {

void StepDownList(Dialog& dialog, int id) {
  QTest::keyClick(WidgetOfControl(dialog.ComboItem(id)), Qt::Key_Down);
}

void TypeInto(Dialog& dialog, int id, const std::string& text) {
  QTest::keyClicks(WidgetOfControl(dialog.Item(id)), QString::fromStdString(text));
}

void PressKey(Dialog& dialog, int virtualKey) {
  // The window's own focus child: the offscreen platform may not make the window active.
  QWidget* window = WidgetOfDialog(dialog);
  QWidget* focus = window->focusWidget();
  QTest::keyClick(focus ? focus : window, QtKeyOf(virtualKey));
}

void ClickCloseBox(Dialog& dialog) {
  // Closing through the widget sends a close event, so the dialog's own close handling runs.
  WidgetOfDialog(dialog)->close();
}

void RunFromLoop(Dialog& dialog, std::function<void()> action) {
  // A zero timer fires when the event loop next runs, not inside this call. The window is the
  // timer's context object, so the action is dropped if the window is deleted first.
  QTimer::singleShot(0, WidgetOfDialog(dialog), std::move(action));
}

void HandlePendingEvents() {
  RunPendingEvents();
}

void ClickAt(RichEdit& edit, int x, int y) {
  // Mouse events of a scrolling Qt editor go to its viewport, and the point counts from the
  // viewport's corner. Keys go to the editor itself.
  QTest::mouseClick(dynamic_cast<QtRichEdit&>(edit).viewport(), Qt::LeftButton, {}, QPoint(x, y));
}

void DoubleClickAt(RichEdit& edit, int x, int y) {
  QTest::mouseDClick(dynamic_cast<QtRichEdit&>(edit).viewport(), Qt::LeftButton, {}, QPoint(x, y));
}

void PressKeyOn(RichEdit& edit, int virtualKey) {
  QTest::keyClick(&dynamic_cast<QtRichEdit&>(edit), QtKeyOf(virtualKey));
}

}  // namespace layer_user
