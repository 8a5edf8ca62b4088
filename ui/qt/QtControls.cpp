#include "ui/qt/QtControls.h"

#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>
#include <QValidator>
#include <algorithm>

#include "ui/platform/ButtonLabel.h"

namespace {
// A word wider than the line, broken where its script allows.
QStringList BreakWord(const QString& word, const QFont& font, int width) {
  QTextLayout layout(word, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  QStringList lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    lines << word.mid(line.textStart(), line.textLength());
  }
  layout.endLayout();
  return lines;
}

// A line of a label, broken at its blanks; only a word that cannot have a line of its own
// breaks inside.
QStringList WrapAtBlanks(const QString& text, const QFont& font, int width) {
  const QFontMetrics metrics(font);
  QStringList lines;
  QString line;
  for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const QString joined = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
    if (metrics.horizontalAdvance(joined) <= width) {
      line = joined;
      continue;
    }
    if (!line.isEmpty()) lines << line;
    QStringList pieces = BreakWord(word, font, width);
    line = pieces.isEmpty() ? QString() : pieces.takeLast();
    lines << pieces;
  }
  if (!line.isEmpty()) lines << line;
  return lines;
}
}  // namespace

QString WrapLabel(const QString& text, const QFont& font, int width) {
  // The Latin and the Japanese part go on lines of their own ("Prog" / "書き込み"), so that
  // the width alone never decides a break inside a word.
  QStringList lines;
  for (const std::string& part : ButtonLabelLines(FromQt(text)))
    lines << WrapAtBlanks(ToQt(part), font, width);
  return lines.join(QLatin1Char('\n'));
}

int ButtonLabelRoom(const QAbstractButton& button, int width) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.rect = QRect(0, 0, width, button.height());
  const QRect contents =
      button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
  // One pixel clear of the frame on each side, so no line touches it.
  return std::max(1, contents.width() - 2);
}

QFont LeastLabelFont(const QFont& dialogFont) {
  QFont font = dialogFont;
  if (dialogFont.pointSizeF() > 0) font.setPointSizeF(dialogFont.pointSizeF() * kLeastLabelScale);
  return font;
}

QFont LabelFontFor(const QString& text, const QFont& dialogFont, int width) {
  const qreal full = dialogFont.pointSizeF();
  if (full <= 0) return dialogFont;
  QStringList words;
  for (const std::string& line : ButtonLabelLines(FromQt(text)))
    words << ToQt(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
  QFont font = dialogFont;
  for (qreal size = full; size >= full * kLeastLabelScale; size -= kLabelSizeStep) {
    font.setPointSizeF(size);
    const QFontMetrics metrics(font);
    if (std::all_of(words.begin(), words.end(),
                    [&](const QString& word) { return metrics.horizontalAdvance(word) <= width; }))
      return font;
  }
  return LeastLabelFont(dialogFont);
}

QtButton::QtButton(int id, QAbstractButton* button, bool wrapLabel)
    : WidgetControl(id, button), button_(button), wrapLabel_(wrapLabel) {}

void QtButton::SetText(const std::string& text) {
  text_ = text;
  QString label = ToQt(text);
  if (wrapLabel_) {
    const int room = ButtonLabelRoom(*button_, button_->width());
    const QWidget* dialog = button_->parentWidget();
    const QFont font = LabelFontFor(label, dialog ? dialog->font() : button_->font(), room);
    button_->setFont(font);
    label = WrapLabel(label, font, room);
  }
  button_->setText(label);
}

void QtButton::SetCheck(int state) {
  if (button_->isCheckable()) button_->setChecked(state == kChecked);
}

int QtButton::GetCheck() const {
  return button_->isChecked() ? kChecked : kUnchecked;
}

namespace {
// Turns letters to upper case as they are typed or pasted.
class UpperCaseValidator final : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    input = input.toUpper();
    return Acceptable;
  }
};
}  // namespace

QtLineEdit::QtLineEdit(int id, QLineEdit* edit, bool upperCase)
    : WidgetControl(id, edit), edit_(edit), upperCase_(upperCase) {
  if (upperCase_) edit_->setValidator(new UpperCaseValidator(edit_));
}

void QtLineEdit::SetText(const std::string& text) {
  const QString value = ToQt(text);
  edit_->setText(upperCase_ ? value.toUpper() : value);
}

void QtComboBox::SetText(const std::string& text) {
  // A drop-down list shows only its items: setting the text selects the item that reads so.
  combo_->setCurrentIndex(combo_->findText(ToQt(text)));
}

int QtComboBox::AddString(const std::string& text) {
  const QString item = ToQt(text);
  int index = combo_->count();
  if (sorted_) {
    index = 0;
    while (index < combo_->count() &&
           QString::compare(combo_->itemText(index), item, Qt::CaseInsensitive) <= 0) {
      ++index;
    }
  }
  const bool wasEmpty = combo_->count() == 0;
  combo_->insertItem(index, item);
  // A drop-down list starts without a selection, even after its first item arrives.
  if (wasEmpty) combo_->setCurrentIndex(-1);
  return index;
}

bool QtComboBox::SetCurSel(int index) {
  if (index < -1 || index >= combo_->count()) {
    combo_->setCurrentIndex(-1);
    return false;
  }
  combo_->setCurrentIndex(index);
  return index != -1;
}

QtProgressBar::QtProgressBar(int id, QProgressBar* bar) : WidgetControl(id, bar), bar_(bar) {
  bar_->setTextVisible(false);
  bar_->setRange(lower_, upper_);
  bar_->setValue(position_);
}

void QtProgressBar::SetRange(int16_t lower, int16_t upper) {
  lower_ = lower;
  upper_ = upper;
  bar_->setRange(std::min(lower_, upper_), std::max(lower_, upper_));
  position_ = std::clamp(position_, std::min(lower_, upper_), std::max(lower_, upper_));
  bar_->setValue(position_);
}

int QtProgressBar::SetPos(int position) {
  const int previous = position_;
  position_ = std::clamp(position, std::min(lower_, upper_), std::max(lower_, upper_));
  bar_->setValue(position_);
  return previous;
}

int QtProgressBar::StepIt() {
  const int previous = position_;
  int next = position_ + step_;
  // Stepping past the upper end starts again from the lower end, as the platform's bar does.
  if (next > std::max(lower_, upper_))
    next = std::min(lower_, upper_) + (next - std::max(lower_, upper_));
  position_ = std::clamp(next, std::min(lower_, upper_), std::max(lower_, upper_));
  bar_->setValue(position_);
  return previous;
}
