// The windowing layer's dialog windows on Qt Widgets: the window is built from the template
// when a modal run starts or Create succeeds, and torn down when the run ends or on Destroy.
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "ui/platform/Dialog.h"
#include "ui/platform/DialogStretch.h"
#include "ui/platform/DialogWindow.h"
#include "ui/qt/QtControls.h"
#include "ui/qt/QtDialogLookup.h"
#include "ui/qt/QtDialogWindow.h"
#include "ui/qt/QtFonts.h"
#include "ui/qt/QtRichEdit.h"
#include "ui/qt/QtText.h"
#include "ui/qt/QtTextFit.h"
#include "ui/qt/QtToolkit.h"

namespace {
const char* const kDialogProperty = "tesvo.dialog";

// A control as the dialog hands it out, with the wrapper it owns and the widget behind it.
struct ControlEntry : DialogControl {
  std::unique_ptr<Control> owned;
  QWidget* widget = nullptr;
  QtRichEdit* edit = nullptr;  // a rich-edit control, whose input a handler may take

  void Own(std::unique_ptr<Control> wrapper) {
    control = wrapper.get();
    owned = std::move(wrapper);
  }
};

// The rich-edit control as a plain control: its window text.
class RichEditControl final : public WidgetControl<Control> {
 public:
  RichEditControl(int id, QtRichEdit* edit) : WidgetControl(id, edit), edit_(edit) {}
  void SetText(const std::string& text) override { edit_->SetText(text); }
  std::string Text() const override { return edit_->Text(); }

 private:
  QtRichEdit* edit_;
};

Qt::WindowFlags WindowFlagsOf(uint32_t style) {
  Qt::WindowFlags flags = (style & DialogStyle::AppWindow) ? Qt::Window : Qt::Dialog;
  flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (style & DialogStyle::SystemMenu)
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (style & DialogStyle::MinimizeBox) flags |= Qt::WindowMinimizeButtonHint;
  return flags;
}

struct QtDialog final : DialogWindow {
  QtDialog(Dialog& dialog, DialogEvents& dialogEvents, Dialog* parentDialog)
      : events(dialogEvents), dialogTemplate(dialog.Template()) {
    QWidget* parent = parentDialog ? WidgetOfDialog(*parentDialog) : nullptr;
    window = std::make_unique<QtDialogWindow>(
        parent, WindowFlagsOf(dialogTemplate.style),
        QtDialogWindow::Hooks{
            [this] { events.CloseRequested(); }, [this] { events.EscapePressed(); },
            [this] { events.EnterPressed(); },
            [this](const std::vector<std::string>& files) { events.FilesDropped(files); },
            [this] { FollowHeight(); }});
    window->setProperty(kDialogProperty, QVariant::fromValue(reinterpret_cast<quintptr>(&dialog)));
    window->setWindowTitle(ToQt(dialog.WindowText()));
    const QFont font = DialogFont(dialogTemplate.fontName, dialogTemplate.pointSize);
    window->setFont(font);
    base = BaseUnitsOf(font);
    const PixelRect client =
        DialogRectToPixels(0, 0, dialogTemplate.width, dialogTemplate.height, base);
    if (dialogTemplate.stretchLines.empty()) {
      window->setFixedSize(client.width, client.height);
    } else {
      window->setFixedWidth(client.width);
      window->setMinimumHeight(SmallestClientHeight(dialogTemplate, base));
      window->resize(client.width, client.height);
    }
    BuildControls();
    built = true;
  }

  // The controls' tops and, for those across a stretch line, heights for the window's height;
  // across they stay where the text fit put them.
  void FollowHeight() {
    if (!built || dialogTemplate.stretchLines.empty()) return;
    const DialogStretch stretch(dialogTemplate, base, window->height());
    for (const PlacedControl& control : placed) {
      const ControlTemplate& item = *control.item;
      const PixelRect r =
          stretch.Place(item, DialogRectToPixels(item.x, item.y, item.width, item.height, base));
      QWidget* widget = control.widget;
      widget->setGeometry(widget->x(), r.y, widget->width(),
                          stretch.Grows(item) ? r.height : widget->height());
    }
  }

  ~QtDialog() override {
    for (auto& [id, entry] : controls) {
      if (entry.edit) entry.edit->SetInputHandler(nullptr);
    }
    controls.clear();
    window.reset();
  }

  void BuildControls() {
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
          radioGroup = MakeRadioGroup();
        }
        auto* radio = static_cast<QAbstractButton*>(widget);
        // Tab stops at one button of a group, its first until one is checked.
        if (!radioGroup->buttons().isEmpty()) radio->setFocusPolicy(Qt::ClickFocus);
        radioGroup->addButton(radio);
      }
      previous = item.kind;
      if (item.kind == ControlKind::GroupBox) frames.push_back(static_cast<QGroupBox*>(widget));
      if (item.style & ControlStyle::Disabled) widget->setEnabled(false);
      if (item.style & ControlStyle::Hidden) widget->hide();
      widget->setProperty(kTemplateIndexProperty, static_cast<int>(placed.size()));
      placed.push_back({widget, &item, item.id != kNoId ? entry.control : nullptr});
      if (item.id != kNoId) controls[item.id] = std::move(entry);
    }
    // A later control with the same id replaced the wrapper an earlier one had.
    for (PlacedControl& control : placed) {
      if (!control.control) continue;
      const auto found = controls.find(control.item->id);
      if (found->second.widget != control.widget) control.control = nullptr;
    }
    // Frames are drawn behind the controls they surround and never take their clicks.
    for (QGroupBox* frame : frames) frame->lower();
  }

  // A group of radio buttons that keeps its tab stop on the checked button, as the platform's
  // dialogs do: Tab into the group lands on the choice, and the arrows move it from there.
  QButtonGroup* MakeRadioGroup() {
    auto* group = new QButtonGroup(window.get());
    QObject::connect(
        group, &QButtonGroup::buttonToggled, window.get(),
        [group](QAbstractButton* toggled, bool checked) {
          if (!checked) return;
          for (QAbstractButton* button : group->buttons())
            button->setFocusPolicy(button == toggled ? Qt::StrongFocus : Qt::ClickFocus);
        });
    return group;
  }

  // Before the window first shows, once the initialisation has given the controls their
  // texts: widen the dialog unit until every one of them shows whole (see QtTextFit.h). Only
  // the horizontal unit changes.
  void WidenForWholeTexts() {
    const DialogBaseUnits wider = BaseUnitsForWholeTexts(base, placed);
    if (wider.charWidth == base.charWidth) return;
    base = wider;
    for (const PlacedControl& control : placed) {
      const ControlTemplate& item = *control.item;
      const PixelRect r = DialogRectToPixels(item.x, item.y, item.width, item.height, base);
      control.widget->setGeometry(r.x, control.widget->y(), r.width, control.widget->height());
    }
    window->setFixedWidth(DialogUnitsToPixelsX(dialogTemplate.width, base));
    // Wrapped labels break again for their buttons' new width.
    for (auto& [id, entry] : controls) {
      if (entry.button) entry.button->SetText(entry.button->Text());
    }
  }

  ControlEntry MakeControl(const ControlTemplate& item, const PixelRect& r) {
    switch (item.kind) {
      case ControlKind::PushButton:
      case ControlKind::DefPushButton:
        return MakePushButton(item, r);
      case ControlKind::RadioButton:
      case ControlKind::CheckBox:
        return MakeCheckButton(item, r);
      case ControlKind::GroupBox:
        return MakeGroupBox(item, r);
      case ControlKind::Label:
      case ControlKind::Icon:
        return MakeLabel(item, r);
      case ControlKind::Edit:
      case ControlKind::UpperCaseEdit:
        return MakeLineEdit(item, r);
      case ControlKind::DropList:
        return MakeDropList(item, r);
      case ControlKind::RichEdit:
        return MakeRichEdit(item, r);
      case ControlKind::ProgressBar:
        return MakeProgressBar(item, r);
    }
    return {};
  }

  ControlEntry MakePushButton(const ControlTemplate& item, const PixelRect& r) {
    const int id = item.id;
    auto* button = new QPushButton(window.get());
    button->setAutoDefault(false);
    button->setDefault(item.kind == ControlKind::DefPushButton);
    button->setGeometry(r.x, r.y, r.width, r.height);
    auto wrapper =
        std::make_unique<QtButton>(id, button, (item.style & ControlStyle::TwoLineLabel) != 0);
    wrapper->SetText(item.text);
    QObject::connect(button, &QPushButton::clicked, window.get(),
                     [this, id] { events.Clicked(id); });
    ControlEntry entry;
    entry.button = wrapper.get();
    entry.widget = button;
    entry.Own(std::move(wrapper));
    return entry;
  }

  // A radio button or a check box.
  ControlEntry MakeCheckButton(const ControlTemplate& item, const PixelRect& r) {
    const int id = item.id;
    QWidget* parent = window.get();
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
                     [this, id] { events.Clicked(id); });
    ControlEntry entry;
    entry.button = wrapper.get();
    entry.widget = button;
    entry.Own(std::move(wrapper));
    return entry;
  }

  ControlEntry MakeGroupBox(const ControlTemplate& item, const PixelRect& r) {
    auto* box = new QGroupBox(ToQt(item.text), window.get());
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The title sits on the frame line, so the frame fills the box the template gives.
    box->setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 0.5em; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }"));
    box->setFocusPolicy(Qt::NoFocus);
    box->setGeometry(r.x, r.y, r.width, r.height);
    ControlEntry entry;
    entry.widget = box;
    entry.Own(std::make_unique<QtGroupBox>(item.id, box));
    return entry;
  }

  // A text label or the application icon.
  ControlEntry MakeLabel(const ControlTemplate& item, const PixelRect& r) {
    const uint32_t style = item.style;
    auto* label = new QLabel(window.get());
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
    ControlEntry entry;
    entry.widget = label;
    entry.Own(std::make_unique<QtLabel>(item.id, label));
    return entry;
  }

  ControlEntry MakeLineEdit(const ControlTemplate& item, const PixelRect& r) {
    const int id = item.id;
    auto* edit = new QLineEdit(window.get());
    edit->setGeometry(r.x, r.y, r.width, r.height);
    edit->setReadOnly((item.style & ControlStyle::ReadOnly) != 0);
    auto wrapper = std::make_unique<QtLineEdit>(id, edit, item.kind == ControlKind::UpperCaseEdit);
    wrapper->SetText(item.text);
    QObject::connect(edit, &QLineEdit::textEdited, window.get(),
                     [this, id] { events.TextChanged(id); });
    ControlEntry entry;
    entry.widget = edit;
    entry.Own(std::move(wrapper));
    return entry;
  }

  ControlEntry MakeDropList(const ControlTemplate& item, const PixelRect& r) {
    const int id = item.id;
    auto* combo = new QComboBox(window.get());
    combo->setEditable(false);
    // The template's height includes the opened list; the closed box is one line high.
    const int closedHeight = std::min(r.height, combo->sizeHint().height());
    combo->setGeometry(r.x, r.y, r.width, closedHeight);
    const int itemHeight = std::max(1, QFontMetrics(combo->font()).height());
    combo->setMaxVisibleItems(std::max(1, (r.height - closedHeight) / itemHeight));
    QObject::connect(combo, &QComboBox::activated, window.get(),
                     [this, id] { events.SelectionChanged(id); });
    auto wrapper =
        std::make_unique<QtComboBox>(id, combo, (item.style & ControlStyle::Sorted) != 0);
    ControlEntry entry;
    entry.combo = wrapper.get();
    entry.widget = combo;
    entry.Own(std::move(wrapper));
    return entry;
  }

  ControlEntry MakeRichEdit(const ControlTemplate& item, const PixelRect& r) {
    const uint32_t style = item.style;
    auto* edit = new QtRichEdit((style & ControlStyle::Multiline) != 0,
                                (style & ControlStyle::WantReturn) != 0, window.get());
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
    ControlEntry entry;
    entry.richEdit = edit;
    entry.edit = edit;
    entry.widget = edit;
    entry.Own(std::make_unique<RichEditControl>(item.id, edit));
    return entry;
  }

  ControlEntry MakeProgressBar(const ControlTemplate& item, const PixelRect& r) {
    auto* bar = new QProgressBar(window.get());
    bar->setGeometry(r.x, r.y, r.width, r.height);
    auto wrapper = std::make_unique<QtProgressBar>(item.id, bar);
    ControlEntry entry;
    entry.progress = wrapper.get();
    entry.widget = bar;
    entry.Own(std::move(wrapper));
    return entry;
  }

  const DialogControl* Find(int id) const override {
    auto found = controls.find(id);
    return found == controls.end() ? nullptr : &found->second;
  }

  void MakeApplicationModal() override { window->setWindowModality(Qt::ApplicationModal); }
  void RunModal() override {
    WidenForWholeTexts();
    window->exec();
  }
  void Show() override {
    WidenForWholeTexts();
    window->show();
  }
  void Focus() override { window->setFocus(); }
  void Finish(int result) override { window->Finish(result); }
  void PostClose() override {
    QTimer::singleShot(0, window.get(), [this] { events.CloseRequested(); });
  }

  WindowPlace Place() const override {
    const QRect frame = window->frameGeometry();
    return {
        .left = frame.x(), .top = frame.y(), .width = window->width(), .height = window->height()};
  }

  void SetPlace(const WindowPlace& place) override {
    const int height = std::clamp(place.height, window->minimumHeight(), window->maximumHeight());
    window->resize(window->width(), height);
    const QScreen* screen = QGuiApplication::screenAt(QPoint(place.left, place.top));
    if (!screen) screen = QGuiApplication::primaryScreen();
    QPoint corner(place.left, place.top);
    if (screen) {
      // As much of the frame as the work area can hold lies on it, its top-left corner first.
      const QRect area = screen->availableGeometry();
      const QSize frame = window->frameGeometry().size();
      corner.setX(std::max(area.left(), std::min(corner.x(), area.right() + 1 - frame.width())));
      corner.setY(std::max(area.top(), std::min(corner.y(), area.bottom() + 1 - frame.height())));
    }
    window->move(corner);
  }

  void SetCaption(const std::string& text) override { window->setWindowTitle(ToQt(text)); }
  void Enable(bool on) override {
    // Disabling takes the focus from the control that had it; the platform's dialogs give it
    // back once the window is enabled again, so that the keyboard carries on from there.
    if (!on && window->isEnabled()) focusWhileEnabled = window->focusWidget();
    window->setEnabled(on);
    if (on && focusWhileEnabled) {
      focusWhileEnabled->setFocus(Qt::OtherFocusReason);
      focusWhileEnabled = nullptr;
    }
  }
  bool IsEnabled() const override { return window->isEnabled(); }

  void SetTooltip(int id, const std::string& text) override {
    // The toolkit watches the pointer itself; no message relay is needed for the tips.
    if (auto found = controls.find(id); found != controls.end()) {
      found->second.widget->setToolTip(ToQt(text));
    }
  }

  void AppendSystemMenuItem(int command, const std::string& text) override {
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
                     [this, command] { events.SystemCommand(command); });
    window->addAction(action);
  }

  void SetAppIcon() override { window->setWindowIcon(AppIcon()); }

  void AttachInput(int id, RichEditInput* handler) override {
    if (auto found = controls.find(id); found != controls.end() && found->second.edit) {
      found->second.edit->SetInputHandler(handler);
    }
  }

  void AcceptFiles() override { window->setAcceptDrops(true); }

  void* NativeHandle() const override { return window.get(); }

  DialogEvents& events;
  const DialogTemplate& dialogTemplate;  // the dialog's, which outlives its window
  DialogBaseUnits base;
  bool built = false;
  std::unique_ptr<QtDialogWindow> window;
  std::map<int, ControlEntry> controls;
  std::vector<PlacedControl> placed;    // every control with its template, in template order
  QPointer<QWidget> focusWhileEnabled;  // the focus when the window was last disabled
};

}  // namespace

std::unique_ptr<DialogWindow> CreateDialogWindow(Dialog& dialog, DialogEvents& events,
                                                 Dialog* parent) {
  return std::make_unique<QtDialog>(dialog, events, parent);
}

Dialog* DialogOfWidget(const QWidget* widget) {
  if (!widget) return nullptr;
  // The window the widget is in; a message box over a dialog is a window of its own.
  const QVariant value = widget->window()->property(kDialogProperty);
  return value.isValid() ? reinterpret_cast<Dialog*>(value.value<quintptr>()) : nullptr;
}

QWidget* WidgetOfDialog(const Dialog& dialog) {
  return static_cast<QWidget*>(dialog.NativeHandle());
}
