// The windowing layer's Dialog on Qt Widgets: the window is built from the template when a
// modal run starts or Create succeeds, and torn down when the run ends or on Destroy.
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "ui/platform/Application.h"
#include "ui/platform/Dialog.h"
#include "ui/qt/QtControls.h"
#include "ui/qt/QtDialogLookup.h"
#include "ui/qt/QtDialogWindow.h"
#include "ui/qt/QtFonts.h"
#include "ui/qt/QtRichEdit.h"
#include "ui/qt/QtText.h"
#include "ui/qt/QtToolkit.h"

namespace {
const char* const kDialogProperty = "tesvo.dialog";

struct ControlEntry {
  std::unique_ptr<Control> control;
  QWidget* widget = nullptr;
  Button* button = nullptr;
  ComboBox* combo = nullptr;
  QtRichEdit* richEdit = nullptr;
  ProgressBar* progress = nullptr;
};
}  // namespace

struct Dialog::Impl {
  Impl(Dialog& owner, DialogTemplate t)
      : self(owner), dialogTemplate(std::move(t)), caption(dialogTemplate.title) {}

  Dialog& self;
  DialogTemplate dialogTemplate;
  std::string caption;  // the template's title until the dialog sets another
  Dialog* owner = nullptr;
  std::unique_ptr<QtDialogWindow> window;
  std::map<int, ControlEntry> controls;
  std::vector<std::pair<int, std::string*>> bindings;
  std::map<int, std::function<void()>> clicked, selChanged, textChanged;
  std::vector<std::pair<int, std::string>> tooltips;
  std::vector<std::pair<int, std::string>> systemMenuItems;
  std::map<int, RichEditInput*> inputs;
  bool appIcon = false;
  int result = kIdCancel;
  bool ended = false;

  QWidget* ParentWidget(Dialog* requested) const {
    Dialog* parent = requested;
    if (!parent && Application::Instance() && Application::Instance()->MainWindow() != &self) {
      parent = Application::Instance()->MainWindow();
    }
    return parent && parent->impl_->window ? parent->impl_->window.get() : nullptr;
  }

  void Build(Dialog* requestedOwner) {
    owner = requestedOwner;
    QWidget* parent = ParentWidget(requestedOwner);
    const uint32_t style = dialogTemplate.style;
    Qt::WindowFlags flags = (style & DialogStyle::AppWindow) ? Qt::Window : Qt::Dialog;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (style & DialogStyle::SystemMenu)
      flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style & DialogStyle::MinimizeBox) flags |= Qt::WindowMinimizeButtonHint;
    window = std::make_unique<QtDialogWindow>(
        parent, flags,
        QtDialogWindow::Hooks{[this] { self.OnClose(); }, [this] { self.OnCancel(); },
                              [this] { self.OnOK(); }});
    window->setProperty(kDialogProperty, QVariant::fromValue(reinterpret_cast<quintptr>(&self)));
    window->setWindowTitle(ToQt(caption));
    const QFont font = DialogFont(dialogTemplate.fontName, dialogTemplate.pointSize);
    window->setFont(font);
    const DialogBaseUnits base = BaseUnitsOf(font);
    const PixelRect client =
        DialogRectToPixels(0, 0, dialogTemplate.width, dialogTemplate.height, base);
    window->setFixedSize(client.width, client.height);

    QButtonGroup* radioGroup = nullptr;
    ControlKind previous = ControlKind::Label;
    std::vector<QGroupBox*> frames;
    for (const ControlTemplate& item : dialogTemplate.controls) {
      const PixelRect r = DialogRectToPixels(item.x, item.y, item.width, item.height, base);
      ControlEntry entry = MakeControl(item, r);
      QWidget* widget = entry.widget;
      if (item.kind == ControlKind::RadioButton) {
        if (!radioGroup || previous != ControlKind::RadioButton ||
            (item.style & ControlStyle::GroupStart)) {
          radioGroup = new QButtonGroup(window.get());
        }
        radioGroup->addButton(static_cast<QAbstractButton*>(widget));
      }
      previous = item.kind;
      if (item.kind == ControlKind::GroupBox) frames.push_back(static_cast<QGroupBox*>(widget));
      if (item.style & ControlStyle::Disabled) widget->setEnabled(false);
      if (item.style & ControlStyle::Hidden) widget->hide();
      if (item.id != kNoId) controls[item.id] = std::move(entry);
    }
    // Frames are drawn behind the controls they surround and never take their clicks.
    for (QGroupBox* frame : frames) frame->lower();

    for (const auto& [id, text] : tooltips) ApplyTooltip(id, text);
    for (const auto& [command, text] : systemMenuItems) ApplySystemMenuItem(command, text);
    for (const auto& [id, handler] : inputs) ApplyInput(id, handler);
    if (appIcon) window->setWindowIcon(AppIcon());
  }

  ControlEntry MakeControl(const ControlTemplate& item, const PixelRect& r) {
    QWidget* parent = window.get();
    const int id = item.id;
    const uint32_t style = item.style;
    ControlEntry entry;
    switch (item.kind) {
      case ControlKind::PushButton:
      case ControlKind::DefPushButton: {
        auto* button = new QPushButton(parent);
        button->setAutoDefault(false);
        button->setDefault(item.kind == ControlKind::DefPushButton);
        button->setGeometry(r.x, r.y, r.width, r.height);
        auto wrapper =
            std::make_unique<QtButton>(id, button, (style & ControlStyle::TwoLineLabel) != 0);
        wrapper->SetText(item.text);
        QObject::connect(button, &QPushButton::clicked, window.get(), [this, id] { Clicked(id); });
        entry.button = wrapper.get();
        entry.widget = button;
        entry.control = std::move(wrapper);
        return entry;
      }
      case ControlKind::RadioButton:
      case ControlKind::CheckBox: {
        QAbstractButton* button = item.kind == ControlKind::RadioButton
                                      ? static_cast<QAbstractButton*>(new QRadioButton(parent))
                                      : static_cast<QAbstractButton*>(new QCheckBox(parent));
        if (item.kind == ControlKind::RadioButton) button->setAutoExclusive(false);
        // The platform's check mark is 13 pixels with a 3-pixel gap; the template's widths
        // count on that much room for the label.
        button->setStyleSheet(QStringLiteral(
            "QRadioButton, QCheckBox { spacing: 3px; }"
            "QRadioButton::indicator, QCheckBox::indicator { width: 13px; height: 13px; }"));
        button->setGeometry(r.x, r.y, r.width, r.height);
        auto wrapper = std::make_unique<QtButton>(id, button, false);
        wrapper->SetText(item.text);
        // The substitute faces run a little wider than the ones the templates were laid out
        // for: let a label that would be cut grow to the right, within the dialog.
        const int room = window->width() - r.x;
        if (button->sizeHint().width() > r.width && room > r.width) {
          button->resize(std::min(button->sizeHint().width(), room), r.height);
        }
        QObject::connect(button, &QAbstractButton::clicked, window.get(),
                         [this, id] { Clicked(id); });
        entry.button = wrapper.get();
        entry.widget = button;
        entry.control = std::move(wrapper);
        return entry;
      }
      case ControlKind::GroupBox: {
        auto* box = new QGroupBox(ToQt(item.text), parent);
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The title sits on the frame line, so the frame fills the box the template gives.
        box->setStyleSheet(QStringLiteral(
            "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 0.5em; }"
            "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }"));
        box->setFocusPolicy(Qt::NoFocus);
        box->setGeometry(r.x, r.y, r.width, r.height);
        entry.widget = box;
        entry.control = std::make_unique<QtGroupBox>(id, box);
        return entry;
      }
      case ControlKind::Label:
      case ControlKind::Icon: {
        auto* label = new QLabel(parent);
        label->setGeometry(r.x, r.y, r.width, r.height);
        if (item.kind == ControlKind::Icon) {
          label->setPixmap(AppIcon().pixmap(32, 32));
          label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        } else {
          label->setText(ToQt(item.text));
          label->setTextFormat(Qt::PlainText);
          Qt::Alignment align = (style & ControlStyle::CenterText)  ? Qt::AlignHCenter
                                : (style & ControlStyle::RightText) ? Qt::AlignRight
                                                                    : Qt::AlignLeft;
          align |= (style & ControlStyle::CenterVertical) ? Qt::AlignVCenter : Qt::AlignTop;
          label->setAlignment(align);
        }
        if (style & ControlStyle::Border) label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        entry.widget = label;
        entry.control = std::make_unique<QtLabel>(id, label);
        return entry;
      }
      case ControlKind::Edit:
      case ControlKind::UpperCaseEdit: {
        auto* edit = new QLineEdit(parent);
        edit->setGeometry(r.x, r.y, r.width, r.height);
        edit->setReadOnly((style & ControlStyle::ReadOnly) != 0);
        auto wrapper =
            std::make_unique<QtLineEdit>(id, edit, item.kind == ControlKind::UpperCaseEdit);
        wrapper->SetText(item.text);
        QObject::connect(edit, &QLineEdit::textEdited, window.get(),
                         [this, id] { Notify(textChanged, id); });
        entry.widget = edit;
        entry.control = std::move(wrapper);
        return entry;
      }
      case ControlKind::DropList: {
        auto* combo = new QComboBox(parent);
        combo->setEditable(false);
        // The template's height includes the opened list; the closed box is one line high.
        const int closedHeight = std::min(r.height, combo->sizeHint().height());
        combo->setGeometry(r.x, r.y, r.width, closedHeight);
        const int itemHeight = std::max(1, QFontMetrics(combo->font()).height());
        combo->setMaxVisibleItems(std::max(1, (r.height - closedHeight) / itemHeight));
        QObject::connect(combo, &QComboBox::activated, window.get(),
                         [this, id] { Notify(selChanged, id); });
        auto wrapper = std::make_unique<QtComboBox>(id, combo, (style & ControlStyle::Sorted) != 0);
        entry.combo = wrapper.get();
        entry.widget = combo;
        entry.control = std::move(wrapper);
        return entry;
      }
      case ControlKind::RichEdit: {
        auto* edit = new QtRichEdit((style & ControlStyle::Multiline) != 0,
                                    (style & ControlStyle::WantReturn) != 0, parent);
        edit->setGeometry(r.x, r.y, r.width, r.height);
        edit->setReadOnly((style & ControlStyle::ReadOnly) != 0);
        if (!(style & ControlStyle::Border)) edit->setFrameStyle(QFrame::NoFrame);
        // Without a horizontal scroll style the text never scrolls sideways.
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        if ((style & ControlStyle::Multiline) && !(style & ControlStyle::VScroll)) {
          edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        }
        if (!(style & ControlStyle::Multiline)) {
          // One line, vertically centred in its box.
          const int spare = r.height - edit->fontMetrics().height() - 2 * edit->frameWidth();
          edit->document()->setDocumentMargin(std::max(0, spare / 2));
        }
        edit->SetText(item.text);
        entry.richEdit = edit;
        entry.widget = edit;
        entry.control = std::make_unique<RichEditControl>(id, edit);
        return entry;
      }
      case ControlKind::ProgressBar: {
        auto* bar = new QProgressBar(parent);
        bar->setGeometry(r.x, r.y, r.width, r.height);
        auto wrapper = std::make_unique<QtProgressBar>(id, bar);
        entry.progress = wrapper.get();
        entry.widget = bar;
        entry.control = std::move(wrapper);
        return entry;
      }
    }
    return entry;
  }

  // The rich-edit control as a plain control: its window text.
  class RichEditControl final : public WidgetControl<Control> {
   public:
    RichEditControl(int id, QtRichEdit* edit) : WidgetControl(id, edit), edit_(edit) {}
    void SetText(const std::string& text) override { edit_->SetText(text); }
    std::string Text() const override { return edit_->Text(); }

   private:
    QtRichEdit* edit_;
  };

  void Clicked(int id) {
    if (auto found = clicked.find(id); found != clicked.end() && found->second) {
      // Copy: the handler may replace itself.
      auto handler = found->second;
      handler();
    } else if (id == kIdOk) {
      self.OnOK();
    } else if (id == kIdCancel) {
      self.OnCancel();
    }
  }

  static void Notify(const std::map<int, std::function<void()>>& handlers, int id) {
    if (auto found = handlers.find(id); found != handlers.end() && found->second) {
      auto handler = found->second;
      handler();
    }
  }

  void ApplyTooltip(int id, const std::string& text) {
    // The toolkit watches the pointer itself; no message relay is needed for the tips.
    if (auto found = controls.find(id); found != controls.end()) {
      found->second.widget->setToolTip(ToQt(text));
    }
  }

  void ApplySystemMenuItem(int command, const std::string& text) {
    // The desktop gives no access to the window manager's menu of the window; the window's
    // own context menu carries the item instead, and its shortcut works anywhere in it.
    window->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* separator = new QAction(window.get());
    separator->setSeparator(true);
    window->addAction(separator);
    auto* action = new QAction(ToQt(text), window.get());
    const QString label = ToQt(text);
    const qsizetype mnemonic = label.indexOf(QLatin1Char('&'));
    if (mnemonic >= 0 && mnemonic + 1 < label.size()) {
      action->setShortcut(
          QKeySequence(QStringLiteral("Alt+") + label.mid(mnemonic + 1, 1).toUpper()));
      action->setShortcutContext(Qt::WindowShortcut);
    }
    QObject::connect(action, &QAction::triggered, window.get(),
                     [this, command] { self.OnSysCommand(command); });
    window->addAction(action);
  }

  void ApplyInput(int id, RichEditInput* handler) {
    if (auto found = controls.find(id); found != controls.end() && found->second.richEdit) {
      found->second.richEdit->SetInputHandler(handler);
    }
  }

  void TearDown() {
    if (!window) return;
    self.OnDestroy();
    for (auto& [id, entry] : controls) {
      if (entry.richEdit) entry.richEdit->SetInputHandler(nullptr);
    }
    controls.clear();
    window.reset();
  }
};

Dialog::Dialog(DialogTemplate dialogTemplate)
    : impl_(std::make_unique<Impl>(*this, std::move(dialogTemplate))) {}

Dialog::~Dialog() {
  // A derived class is gone by now: tear the window down without calling back into it.
  if (impl_->window) {
    impl_->controls.clear();
    impl_->window.reset();
  }
}

int Dialog::DoModal(Dialog* owner) {
  if (impl_->window) return -1;
  impl_->result = kIdCancel;
  impl_->ended = false;
  impl_->Build(owner);
  QPointer<QtDialogWindow> window = impl_->window.get();
  window->setWindowModality(Qt::ApplicationModal);
  // An initialisation that already ended the dialog keeps it from ever showing.
  if (OnInitDialog() && window) window->setFocus();
  if (window && !impl_->ended) window->exec();
  impl_->TearDown();
  return impl_->result;
}

bool Dialog::Create(Dialog* owner) {
  if (impl_->window) return false;
  impl_->ended = false;
  impl_->Build(owner);
  OnInitDialog();
  if (!impl_->window) return false;
  impl_->window->show();
  return true;
}

void Dialog::Destroy() {
  impl_->TearDown();
}

bool Dialog::HasWindow() const {
  return impl_->window != nullptr;
}

void Dialog::EndDialog(int result) {
  impl_->result = result;
  impl_->ended = true;
  if (impl_->window) impl_->window->Finish(result);
}

void Dialog::PostClose() {
  if (!impl_->window) return;
  QTimer::singleShot(0, impl_->window.get(), [this] { OnClose(); });
}

Dialog* Dialog::Owner() const {
  return impl_->owner;
}
const DialogTemplate& Dialog::Template() const {
  return impl_->dialogTemplate;
}

void Dialog::SetWindowText(const std::string& text) {
  impl_->caption = text;
  if (impl_->window) impl_->window->setWindowTitle(ToQt(text));
}

std::string Dialog::WindowText() const {
  return impl_->caption;
}

void Dialog::EnableWindow(bool on) {
  if (impl_->window) impl_->window->setEnabled(on);
}

bool Dialog::IsWindowEnabled() const {
  return impl_->window && impl_->window->isEnabled();
}

Control* Dialog::Item(int id) const {
  auto found = impl_->controls.find(id);
  return found == impl_->controls.end() ? nullptr : found->second.control.get();
}

Button* Dialog::ButtonItem(int id) const {
  auto found = impl_->controls.find(id);
  return found == impl_->controls.end() ? nullptr : found->second.button;
}

ComboBox* Dialog::ComboItem(int id) const {
  auto found = impl_->controls.find(id);
  return found == impl_->controls.end() ? nullptr : found->second.combo;
}

RichEdit* Dialog::RichEditItem(int id) const {
  auto found = impl_->controls.find(id);
  return found == impl_->controls.end() ? nullptr : found->second.richEdit;
}

ProgressBar* Dialog::ProgressItem(int id) const {
  auto found = impl_->controls.find(id);
  return found == impl_->controls.end() ? nullptr : found->second.progress;
}

void Dialog::BindText(int id, std::string* member) {
  impl_->bindings.emplace_back(id, member);
}

void Dialog::UpdateData(bool fromControls) {
  for (const auto& [id, member] : impl_->bindings) {
    Control* control = Item(id);
    if (!control || !member) continue;
    if (fromControls) {
      *member = control->Text();
    } else if (control->Text() != *member) {
      control->SetText(*member);
    }
  }
}

void Dialog::OnClicked(int id, std::function<void()> handler) {
  impl_->clicked[id] = std::move(handler);
}
void Dialog::OnSelChange(int id, std::function<void()> handler) {
  impl_->selChanged[id] = std::move(handler);
}
void Dialog::OnTextChange(int id, std::function<void()> handler) {
  impl_->textChanged[id] = std::move(handler);
}

void Dialog::AddTooltip(int id, const std::string& text) {
  impl_->tooltips.emplace_back(id, text);
  if (impl_->window) impl_->ApplyTooltip(id, text);
}

void Dialog::AppendSystemMenuItem(int command, const std::string& text) {
  if (text.empty()) return;
  impl_->systemMenuItems.emplace_back(command, text);
  if (impl_->window) impl_->ApplySystemMenuItem(command, text);
}

void Dialog::SetAppIcon() {
  impl_->appIcon = true;
  if (impl_->window) impl_->window->setWindowIcon(AppIcon());
}

void Dialog::AttachInput(int id, RichEditInput* handler) {
  impl_->inputs[id] = handler;
  if (impl_->window) impl_->ApplyInput(id, handler);
}

void* Dialog::NativeHandle() const {
  return impl_->window.get();
}

bool Dialog::OnInitDialog() {
  UpdateData(false);
  return true;
}

void Dialog::OnOK() {
  UpdateData(true);
  EndDialog(kIdOk);
}

void Dialog::OnCancel() {
  EndDialog(kIdCancel);
}
void Dialog::OnClose() {
  OnCancel();
}
void Dialog::OnSysCommand(int) {}
void Dialog::OnDestroy() {}

Dialog* DialogOfWidget(const QWidget* widget) {
  if (!widget) return nullptr;
  // The window the widget is in; a message box over a dialog is a window of its own.
  const QVariant value = widget->window()->property(kDialogProperty);
  return value.isValid() ? reinterpret_cast<Dialog*>(value.value<quintptr>()) : nullptr;
}

QWidget* WidgetOfDialog(const Dialog& dialog) {
  return static_cast<QWidget*>(dialog.NativeHandle());
}
