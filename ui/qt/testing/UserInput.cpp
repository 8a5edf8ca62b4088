#include "ui/testing/UserInput.h"

#include <QApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QUrl>
#include <algorithm>

#include "ui/platform/Dialog.h"
#include "ui/platform/RichEditInput.h"
#include "ui/qt/QtControls.h"
#include "ui/qt/QtDialogLookup.h"
#include "ui/qt/QtRichEdit.h"

namespace {
QWidget* WidgetOfControl(Control* control) {
  if (auto* edit = dynamic_cast<QtRichEdit*>(control)) return edit;
  if (auto* c = dynamic_cast<WidgetControl<Button>*>(control)) return c->Widget();
  if (auto* c = dynamic_cast<WidgetControl<ComboBox>*>(control)) return c->Widget();
  if (auto* c = dynamic_cast<WidgetControl<ProgressBar>*>(control)) return c->Widget();
  if (auto* c = dynamic_cast<WidgetControl<Control>*>(control)) return c->Widget();
  return nullptr;
}

struct KeyOfVirtualKey {
  int virtualKey;
  Qt::Key key;
};
constexpr KeyOfVirtualKey kKeys[] = {
    {VirtualKey::kBack, Qt::Key_Backspace}, {VirtualKey::kTab, Qt::Key_Tab},
    {VirtualKey::kReturn, Qt::Key_Return},  {VirtualKey::kEscape, Qt::Key_Escape},
    {VirtualKey::kPageUp, Qt::Key_PageUp},  {VirtualKey::kPageDown, Qt::Key_PageDown},
    {VirtualKey::kEnd, Qt::Key_End},        {VirtualKey::kHome, Qt::Key_Home},
    {VirtualKey::kLeft, Qt::Key_Left},      {VirtualKey::kUp, Qt::Key_Up},
    {VirtualKey::kRight, Qt::Key_Right},    {VirtualKey::kDown, Qt::Key_Down},
    {VirtualKey::kDelete, Qt::Key_Delete},
};

Qt::Key QtKeyOf(int virtualKey) {
  for (const KeyOfVirtualKey& k : kKeys) {
    if (k.virtualKey == virtualKey) return k.key;
  }
  // Letters and digits have the same codes in both.
  return static_cast<Qt::Key>(virtualKey);
}
}  // namespace

bool ChooseItem(Dialog& dialog, int id, int index) {
  auto* list = dynamic_cast<QtComboBox*>(dialog.ComboItem(id));
  if (list == nullptr) return false;
  auto* combo = static_cast<QComboBox*>(list->Widget());
  if (index < 0 || index >= combo->count()) return false;
  combo->setCurrentIndex(index);
  emit combo->activated(index);
  return true;
}

std::string SelectedItem(const Dialog& dialog, int id) {
  const ComboBox* list = dialog.ComboItem(id);
  return list ? list->ItemText(list->GetCurSel()) : std::string("(no list)");
}

void PressKey(Dialog& dialog, int id, int virtualKey) {
  QWidget* window = WidgetOfDialog(dialog);
  QWidget* target = id == 0 ? window : WidgetOfControl(dialog.Item(id));
  if (target == nullptr) return;
  if (id != 0) {
    target->setFocus(Qt::OtherFocusReason);
  } else if (QWidget* focus = QApplication::focusWidget();
             focus != nullptr && window != nullptr && window->isAncestorOf(focus)) {
    target = focus;
  }
  QTest::keyClick(target, QtKeyOf(virtualKey));
}

void ActivateWindow(Dialog& dialog) {
  QWidget* window = WidgetOfDialog(dialog);
  if (window == nullptr) return;
  window->activateWindow();
  QApplication::setActiveWindow(window);
}

int FocusedControl(const Dialog& dialog) {
  QWidget* window = WidgetOfDialog(dialog);
  QWidget* focus = QApplication::focusWidget();
  if (window == nullptr || focus == nullptr || !window->isAncestorOf(focus)) return 0;
  for (const ControlTemplate& item : dialog.Template().controls) {
    if (item.id != kNoId && WidgetOfControl(dialog.Item(item.id)) == focus) return item.id;
  }
  return kNoId;
}

void ClickCharacter(RichEdit& edit, int position) {
  auto* view = dynamic_cast<QtRichEdit*>(&edit);
  if (view == nullptr) return;
  QTextCursor at(view->document());
  at.setPosition(position);
  view->setTextCursor(at);
  view->ensureCursorVisible();
  const QRect caret = view->cursorRect(at);
  const int width = view->fontMetrics().horizontalAdvance(QLatin1Char('0'));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                    QPoint(caret.left() + std::max(1, width / 4), caret.center().y()));
}

void TypeText(RichEdit& edit, const std::string& text) {
  if (auto* view = dynamic_cast<QtRichEdit*>(&edit))
    QTest::keyClicks(view, QString::fromStdString(text));
}

void DropFiles(Dialog& dialog, const std::vector<std::string>& paths) {
  QWidget* window = WidgetOfDialog(dialog);
  if (window == nullptr) return;
  QMimeData data;
  QList<QUrl> urls;
  for (const std::string& path : paths)
    urls.push_back(QUrl::fromLocalFile(QString::fromStdString(path)));
  data.setUrls(urls);
  const QPointF middle(window->width() / 2.0, window->height() / 2.0);
  QDragEnterEvent enter(middle.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window, &enter);
  if (!enter.isAccepted()) return;
  QDropEvent drop(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window, &drop);
  QApplication::processEvents();
}
