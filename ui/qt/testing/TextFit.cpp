#include "ui/testing/TextFit.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTextBlock>
#include <algorithm>

#include "ui/platform/Dialog.h"
#include "ui/platform/DialogUnits.h"
#include "ui/qt/QtControls.h"
#include "ui/qt/QtDialogLookup.h"
#include "ui/qt/QtFonts.h"
#include "ui/qt/QtText.h"

namespace {
// Text that runs right up to a frame line reads as cut: keep this much clear on each side.
constexpr int kClearance = 1;

struct Checker {
  std::vector<std::string> cut;

  void Need(const std::string& what, const QString& text, int needs, int has) {
    if (needs <= has) return;
    cut.push_back(what + " \"" + FromQt(text) + "\": needs " + std::to_string(needs) + " px, has " +
                  std::to_string(has) + " px");
  }

  // Every line across, and all lines together down.
  void Lines(const std::string& what, const QStringList& lines, const QFontMetrics& metrics,
             QSize room) {
    for (const QString& line : lines)
      Need(what, line, metrics.horizontalAdvance(line), room.width());
    const int height =
        metrics.height() + (static_cast<int>(lines.size()) - 1) * metrics.lineSpacing();
    Need(what + " (height)", lines.join(QLatin1Char('|')), height, room.height());
  }

  void PushButton(const QPushButton& button, const ControlTemplate& item, QSize size) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.rect = QRect(QPoint(0, 0), size);
    option.text = button.text();
    const QRect contents =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    const QStringList lines = button.text().split(QLatin1Char('\n'));
    const int allowed = (item.style & ControlStyle::TwoLineLabel) ? 2 : 1;
    if (lines.size() > allowed) {
      cut.push_back("button \"" + item.text + "\": " + std::to_string(lines.size()) +
                    " lines, room for " + std::to_string(allowed));
    }
    Lines("button", lines, button.fontMetrics(),
          contents.size() - QSize(2 * kClearance, 2 * kClearance));
  }

  void CheckButton(const QAbstractButton& button, QSize size, QStyle::SubElement contentsElement) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.rect = QRect(QPoint(0, 0), size);
    option.text = button.text();
    const QRect contents = button.style()->subElementRect(contentsElement, &option, &button);
    Lines("check label", {button.text()}, button.fontMetrics(), contents.size());
  }

  void Label(const QLabel& label, QSize size) {
    if (label.text().isEmpty()) return;
    const int frame = label.frameWidth() + label.margin();
    Lines("label", label.text().split(QLatin1Char('\n')), label.fontMetrics(),
          size - QSize(2 * frame, 2 * frame));
  }

  void GroupBox(const QGroupBox& box, QSize size) {
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.rect = QRect(QPoint(0, 0), size);
    option.text = box.title();
    option.textAlignment = box.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect title =
        box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    // The title stops short of the right-hand corner by as much as it starts from the left.
    Need("group title", box.title(),
         title.left() + box.fontMetrics().horizontalAdvance(box.title()),
         size.width() - title.left());
  }

  void ComboBox(const QComboBox& combo, QSize size) {
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.rect = QRect(QPoint(0, 0), QSize(size.width(), combo.height()));
    option.editable = false;
    option.frame = true;
    const QRect field = combo.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, &combo);
    for (int i = 0; i < combo.count(); ++i) {
      Need("list item", combo.itemText(i), combo.fontMetrics().horizontalAdvance(combo.itemText(i)),
           field.width() - kClearance);
    }
  }

  void LineEdit(const QLineEdit& edit, QSize size) {
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = QRect(QPoint(0, 0), size);
    option.lineWidth = edit.hasFrame()
                           ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit)
                           : 0;
    const QRect contents =
        edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    Need("text box", edit.text(), edit.fontMetrics().horizontalAdvance(edit.text()),
         contents.width() - 2 * kClearance);
  }

  void TextView(const QPlainTextEdit& view) {
    // Views are never resized: the viewport the widget laid out is the template's.
    const int margin = static_cast<int>(view.document()->documentMargin());
    const int room = view.viewport()->width() - 2 * margin;
    for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next()) {
      Need("view line", block.text(), view.fontMetrics().horizontalAdvance(block.text()), room);
    }
  }
};

bool IsOfKind(const QWidget& widget, ControlKind kind) {
  switch (kind) {
    case ControlKind::PushButton:
    case ControlKind::DefPushButton:
      return qobject_cast<const QPushButton*>(&widget) != nullptr;
    case ControlKind::RadioButton:
      return qobject_cast<const QRadioButton*>(&widget) != nullptr;
    case ControlKind::CheckBox:
      return qobject_cast<const QCheckBox*>(&widget) != nullptr;
    case ControlKind::GroupBox:
      return qobject_cast<const QGroupBox*>(&widget) != nullptr;
    case ControlKind::Label:
    case ControlKind::Icon:
      return qobject_cast<const QLabel*>(&widget) != nullptr;
    case ControlKind::Edit:
    case ControlKind::UpperCaseEdit:
      return qobject_cast<const QLineEdit*>(&widget) != nullptr;
    case ControlKind::DropList:
      return qobject_cast<const QComboBox*>(&widget) != nullptr;
    case ControlKind::RichEdit:
      return qobject_cast<const QPlainTextEdit*>(&widget) != nullptr;
    case ControlKind::ProgressBar:
      return widget.inherits("QProgressBar");
  }
  return false;
}
}  // namespace

std::vector<std::string> CutTexts(const Dialog& dialog) {
  const auto* window = static_cast<const QWidget*>(dialog.NativeHandle());
  if (!window) return {"no window"};
  const DialogTemplate& dialogTemplate = dialog.Template();
  // The font gives the unit down; the unit across is the one the window's width was made of,
  // as the dialog may have widened it.
  DialogBaseUnits base = BaseUnitsOf(window->font());
  base.charWidth = 1;
  while (DialogUnitsToPixelsX(dialogTemplate.width, base) < window->width()) ++base.charWidth;
  if (DialogUnitsToPixelsX(dialogTemplate.width, base) != window->width()) {
    return {"the window's width is no whole number of dialog units"};
  }
  // Frames are lowered behind the other controls, so the window's children are not in
  // template order: each control's widget carries its index in the template.
  std::vector<const QWidget*> widgets(dialogTemplate.controls.size(), nullptr);
  for (const QObject* child : window->children()) {
    const auto* widget = qobject_cast<const QWidget*>(child);
    if (!widget) continue;
    bool ok = false;
    const int index = widget->property(kTemplateIndexProperty).toInt(&ok);
    if (ok && index >= 0 && static_cast<size_t>(index) < widgets.size()) {
      widgets[static_cast<size_t>(index)] = widget;
    }
  }
  for (size_t i = 0; i < widgets.size(); ++i) {
    const ControlTemplate& item = dialogTemplate.controls[i];
    if (!widgets[i] || !IsOfKind(*widgets[i], item.kind)) {
      return {"no widget for the control \"" + item.text + "\""};
    }
  }
  Checker checker;
  for (size_t i = 0; i < widgets.size(); ++i) {
    const ControlTemplate& item = dialogTemplate.controls[i];
    const PixelRect r = DialogRectToPixels(item.x, item.y, item.width, item.height, base);
    const QSize size(r.width, r.height);
    const QWidget* widget = widgets[i];
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
      checker.PushButton(*button, item, size);
    } else if (const auto* radio = qobject_cast<const QRadioButton*>(widget)) {
      checker.CheckButton(*radio, size, QStyle::SE_RadioButtonContents);
    } else if (const auto* check = qobject_cast<const QCheckBox*>(widget)) {
      checker.CheckButton(*check, size, QStyle::SE_CheckBoxContents);
    } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
      checker.Label(*label, size);
    } else if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
      checker.GroupBox(*box, size);
    } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
      checker.ComboBox(*combo, size);
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
      checker.LineEdit(*edit, size);
    } else if (const auto* view = qobject_cast<const QPlainTextEdit*>(widget)) {
      checker.TextView(*view);
    }
  }
  return checker.cut;
}

std::vector<std::string> ShownButtonLines(const Dialog& dialog, int id) {
  auto* control = dynamic_cast<WidgetControl<Button>*>(dialog.ButtonItem(id));
  const auto* button = control ? qobject_cast<const QPushButton*>(control->Widget()) : nullptr;
  if (!button) return {"no push button " + std::to_string(id)};
  // A push button draws its text line by line as given and breaks nowhere else.
  std::vector<std::string> lines;
  for (const QString& line : button->text().split(QLatin1Char('\n'))) lines.push_back(FromQt(line));
  return lines;
}
