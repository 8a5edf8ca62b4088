#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QWidget>
#include <functional>

#include "ui/platform/Controls.h"
#include "ui/qt/QtText.h"

// The layer's controls over Qt widgets. The dialog's window owns the widgets; these wrappers
// live exactly as long as that window.

template <class Interface>
class WidgetControl : public Interface {
 public:
  WidgetControl(int id, QWidget* widget) : id_(id), widget_(widget) {}
  int Id() const override { return id_; }
  void Enable(bool on) override { widget_->setEnabled(on); }
  bool IsEnabled() const override { return widget_->isEnabled(); }
  void Show(bool on) override { widget_->setVisible(on); }
  bool IsVisible() const override { return widget_->isVisible(); }
  void SetFocus() override { widget_->setFocus(Qt::OtherFocusReason); }
  QWidget* Widget() const { return widget_; }

 private:
  int id_;
  QWidget* widget_;
};

// A button whose label may be wrapped onto more lines to fit its width.
class QtButton final : public WidgetControl<Button> {
 public:
  QtButton(int id, QAbstractButton* button, bool wrapLabel);
  void SetText(const std::string& text) override;
  std::string Text() const override { return text_; }
  void SetCheck(int state) override;
  int GetCheck() const override;
  void Click() override { button_->click(); }

 private:
  QAbstractButton* button_;
  bool wrapLabel_;
  std::string text_;  // as set; the button may show it wrapped
};

class QtLabel final : public WidgetControl<Control> {
 public:
  QtLabel(int id, QLabel* label) : WidgetControl(id, label), label_(label) {}
  void SetText(const std::string& text) override { label_->setText(ToQt(text)); }
  std::string Text() const override { return FromQt(label_->text()); }

 private:
  QLabel* label_;
};

class QtGroupBox final : public WidgetControl<Control> {
 public:
  QtGroupBox(int id, QGroupBox* box) : WidgetControl(id, box), box_(box) {}
  void SetText(const std::string& text) override { box_->setTitle(ToQt(text)); }
  std::string Text() const override { return FromQt(box_->title()); }

 private:
  QGroupBox* box_;
};

class QtLineEdit final : public WidgetControl<Control> {
 public:
  QtLineEdit(int id, QLineEdit* edit, bool upperCase);
  void SetText(const std::string& text) override;
  std::string Text() const override { return FromQt(edit_->text()); }

 private:
  QLineEdit* edit_;
  bool upperCase_;
};

class QtComboBox final : public WidgetControl<ComboBox> {
 public:
  QtComboBox(int id, QComboBox* combo, bool sorted)
      : WidgetControl(id, combo), combo_(combo), sorted_(sorted) {}
  void SetText(const std::string& text) override;
  std::string Text() const override { return FromQt(combo_->currentText()); }
  int AddString(const std::string& text) override;
  void ResetContent() override { combo_->clear(); }
  int GetCount() const override { return combo_->count(); }
  bool SetCurSel(int index) override;
  int GetCurSel() const override { return combo_->currentIndex(); }
  std::string ItemText(int index) const override { return FromQt(combo_->itemText(index)); }

 private:
  QComboBox* combo_;
  bool sorted_;
};

class QtProgressBar final : public WidgetControl<ProgressBar> {
 public:
  QtProgressBar(int id, QProgressBar* bar);
  void SetText(const std::string&) override {}
  std::string Text() const override { return {}; }
  void SetRange(int16_t lower, int16_t upper) override;
  void SetStep(int step) override { step_ = step; }
  int SetPos(int position) override;
  int Pos() const override { return position_; }
  int StepIt() override;

 private:
  QProgressBar* bar_;
  int lower_ = 0, upper_ = 100;
  int step_ = 10;
  int position_ = 0;
};

// The label of a button of `width` pixels, broken into lines that fit.
QString WrapLabel(const QString& text, const QFont& font, int width);
// A word of a two-line label ("書き込み") can be wider than its button in the dialog's font,
// where breaking it would cut the word. Such a button's label takes a smaller size of the
// dialog's font, down to this share of it, before the dialog widens for it.
inline constexpr double kLeastLabelScale = 0.75;
inline constexpr double kLabelSizeStep = 0.25;  // points
QFont LeastLabelFont(const QFont& dialogFont);
// The dialog's font, or the largest smaller size of it down to LeastLabelFont, at which
// every word of the label `text` fits `width` pixels.
QFont LabelFontFor(const QString& text, const QFont& dialogFont, int width);
// How wide a line of a push button's label may be when the button is `width` pixels wide:
// what the style's frame leaves inside.
int ButtonLabelRoom(const QAbstractButton& button, int width);
