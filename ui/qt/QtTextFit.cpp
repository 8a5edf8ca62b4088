#include "ui/qt/QtTextFit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

#include "ui/qt/QtControls.h"
#include "ui/qt/QtText.h"

namespace {
int WidestLine(const QStringList& lines, const QFontMetrics& metrics) {
  int widest = 0;
  for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

// The least line width at which the label wraps onto at most two lines.
int TwoLineWidth(const QString& text, const QFont& font) {
  int low = 1, high = std::max(1, QFontMetrics(font).horizontalAdvance(text));
  while (low < high) {
    const int middle = (low + high) / 2;
    if (WrapLabel(text, font, middle).count(QLatin1Char('\n')) <= 1) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  return high;
}

int PushButtonWidth(const QPushButton& button, const QString& text, bool twoLines) {
  // A two-line label may take a smaller font (LabelFontFor) before the dialog widens for it.
  const QWidget* dialog = button.parentWidget();
  const int line = twoLines
                       ? TwoLineWidth(text, LeastLabelFont(dialog ? dialog->font() : button.font()))
                       : button.fontMetrics().horizontalAdvance(text);
  return line + button.width() - ButtonLabelRoom(button, button.width());
}

int CheckButtonWidth(const QAbstractButton& button, QStyle::SubElement contents) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.rect = QRect(0, 0, button.width(), button.height());
  option.text = button.text();
  const QRect room = button.style()->subElementRect(contents, &option, &button);
  return button.fontMetrics().horizontalAdvance(button.text()) + button.width() - room.width();
}

int LabelWidth(const QLabel& label) {
  if (label.text().isEmpty()) return 0;
  const int frame = label.frameWidth() + label.margin();
  return WidestLine(label.text().split(QLatin1Char('\n')), label.fontMetrics()) + 2 * frame;
}

int GroupBoxWidth(const QGroupBox& box) {
  QStyleOptionGroupBox option;
  option.initFrom(&box);
  option.rect = QRect(0, 0, box.width(), box.height());
  option.text = box.title();
  option.textAlignment = box.alignment();
  option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  const QRect title =
      box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
  // As far from the right-hand corner as the title starts from the left-hand one.
  return 2 * title.left() + box.fontMetrics().horizontalAdvance(box.title());
}

int ComboBoxWidth(const QComboBox& combo) {
  QStringList items;
  for (int i = 0; i < combo.count(); ++i) items << combo.itemText(i);
  if (items.isEmpty()) return 0;
  QStyleOptionComboBox option;
  option.initFrom(&combo);
  option.rect = QRect(0, 0, combo.width(), combo.height());
  option.editable = false;
  option.frame = true;
  const QRect field = combo.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                    QStyle::SC_ComboBoxEditField, &combo);
  // The style draws the item one pixel in from each side of its field.
  return WidestLine(items, combo.fontMetrics()) + 2 + combo.width() - field.width();
}

int LineEditWidth(const QLineEdit& edit) {
  if (edit.text().isEmpty()) return 0;
  QStyleOptionFrame option;
  option.initFrom(&edit);
  option.rect = QRect(0, 0, edit.width(), edit.height());
  option.lineWidth =
      edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
  const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
  // The box keeps two pixels of its own on each side of the text.
  return edit.fontMetrics().horizontalAdvance(edit.text()) + 4 + edit.width() - contents.width();
}
}  // namespace

int WidthForWholeText(const QWidget& widget, const QString& buttonLabel, bool twoLines) {
  if (const auto* button = qobject_cast<const QPushButton*>(&widget))
    return PushButtonWidth(*button, buttonLabel, twoLines);
  if (const auto* radio = qobject_cast<const QRadioButton*>(&widget))
    return CheckButtonWidth(*radio, QStyle::SE_RadioButtonContents);
  if (const auto* check = qobject_cast<const QCheckBox*>(&widget))
    return CheckButtonWidth(*check, QStyle::SE_CheckBoxContents);
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) return LabelWidth(*label);
  if (const auto* box = qobject_cast<const QGroupBox*>(&widget)) return GroupBoxWidth(*box);
  if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) return ComboBoxWidth(*combo);
  if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) return LineEditWidth(*edit);
  return 0;
}

DialogBaseUnits BaseUnitsForWholeTexts(DialogBaseUnits base,
                                       const std::vector<PlacedControl>& placed) {
  struct Need {
    const ControlTemplate* item;
    int pixels;
  };
  std::vector<Need> needs;
  for (const PlacedControl& control : placed) {
    const bool twoLines = (control.item->style & ControlStyle::TwoLineLabel) != 0;
    const QString label = ToQt(control.control ? control.control->Text() : control.item->text);
    const int pixels = WidthForWholeText(*control.widget, label, twoLines);
    if (pixels > 0) needs.push_back({control.item, pixels});
  }
  const auto fits = [&](DialogBaseUnits candidate) {
    return std::all_of(needs.begin(), needs.end(), [&](const Need& need) {
      const ControlTemplate& item = *need.item;
      return DialogRectToPixels(item.x, item.y, item.width, item.height, candidate).width >=
             need.pixels;
    });
  };
  return WidenedUntil(base, fits);
}
