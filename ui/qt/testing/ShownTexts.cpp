#include "ui/testing/ShownTexts.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

#include "ui/platform/Dialog.h"
#include "ui/qt/QtDialogLookup.h"

namespace {
void Add(std::vector<std::string>& texts, const QString& text) {
  if (!text.isEmpty()) texts.push_back(text.toStdString());
}

void AddTextsOf(std::vector<std::string>& texts, const QWidget& widget) {
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) Add(texts, label->text());
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
    Add(texts, button->text());
  if (const auto* frame = qobject_cast<const QGroupBox*>(&widget)) Add(texts, frame->title());
  if (const auto* list = qobject_cast<const QComboBox*>(&widget)) {
    for (int i = 0; i < list->count(); ++i) Add(texts, list->itemText(i));
  }
  if (const auto* box = qobject_cast<const QLineEdit*>(&widget)) Add(texts, box->text());
  if (const auto* view = qobject_cast<const QPlainTextEdit*>(&widget))
    Add(texts, view->toPlainText());
  Add(texts, widget.toolTip());
}
}  // namespace

std::vector<std::string> ShownTexts(const Dialog& dialog) {
  std::vector<std::string> texts;
  const QWidget* window = WidgetOfDialog(dialog);
  if (window == nullptr) return texts;
  Add(texts, window->windowTitle());
  for (const QWidget* child : window->findChildren<QWidget*>()) AddTextsOf(texts, *child);
  // The system menu's items are the window's own actions.
  for (const QAction* action : window->actions()) Add(texts, action->text());
  return texts;
}
