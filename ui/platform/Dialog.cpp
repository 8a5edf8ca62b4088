// The toolkit-free part of every dialog. What the dialog is asked before it has a window (its
// caption, tooltips, menu items, input handlers) is kept here and handed to each new window;
// the window reports its user's actions back through DialogEvents.
#include "ui/platform/Dialog.h"

#include <map>
#include <utility>
#include <vector>

#include "ui/platform/Application.h"
#include "ui/platform/DialogWindow.h"

struct Dialog::Impl final : DialogEvents {
  Impl(Dialog& owner, DialogTemplate t)
      : self(owner), dialogTemplate(std::move(t)), caption(dialogTemplate.title) {}

  Dialog& self;
  DialogTemplate dialogTemplate;
  std::string caption;  // the template's title until the dialog sets another
  Dialog* owner = nullptr;
  std::unique_ptr<DialogWindow> window;
  std::vector<std::pair<int, std::string*>> bindings;
  std::map<int, std::function<void()>> clicked, selChanged, textChanged;
  std::vector<std::pair<int, std::string>> tooltips;
  std::vector<std::pair<int, std::string>> systemMenuItems;
  std::map<int, RichEditInput*> inputs;
  bool appIcon = false;
  bool acceptsFiles = false;
  int result = kIdCancel;
  bool ended = false;

  // A dialog without an owner is owned by the main window, unless it is the main window.
  Dialog* ParentOf(Dialog* requested) const {
    Dialog* parent = requested;
    if (!parent && Application::Instance() && Application::Instance()->MainWindow() != &self) {
      parent = Application::Instance()->MainWindow();
    }
    return parent && parent->HasWindow() ? parent : nullptr;
  }

  void Build(Dialog* requestedOwner) {
    owner = requestedOwner;
    window = CreateDialogWindow(self, *this, ParentOf(requestedOwner));
    for (const auto& [id, text] : tooltips) window->SetTooltip(id, text);
    for (const auto& [command, text] : systemMenuItems) window->AppendSystemMenuItem(command, text);
    for (const auto& [id, handler] : inputs) window->AttachInput(id, handler);
    if (appIcon) window->SetAppIcon();
    if (acceptsFiles) window->AcceptFiles();
  }

  void TearDown() {
    if (!window) return;
    self.OnDestroy();
    window.reset();
  }

  const DialogControl* Find(int id) const { return window ? window->Find(id) : nullptr; }

  void Clicked(int id) override {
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
  void SelectionChanged(int id) override { Notify(selChanged, id); }
  void TextChanged(int id) override { Notify(textChanged, id); }
  void CloseRequested() override { self.OnClose(); }
  void EscapePressed() override { self.OnCancel(); }
  void EnterPressed() override { self.OnOK(); }
  void SystemCommand(int command) override { self.OnSysCommand(command); }
  void FilesDropped(const std::vector<std::string>& paths) override { self.OnDropFiles(paths); }

  static void Notify(const std::map<int, std::function<void()>>& handlers, int id) {
    if (auto found = handlers.find(id); found != handlers.end() && found->second) {
      auto handler = found->second;
      handler();
    }
  }
};

Dialog::Dialog(DialogTemplate dialogTemplate)
    : impl_(std::make_unique<Impl>(*this, std::move(dialogTemplate))) {}

Dialog::~Dialog() {
  // A derived class is gone by now: the window goes without calling back into it, and before
  // the handlers it could reach.
  impl_->window.reset();
}

int Dialog::DoModal(Dialog* owner) {
  if (impl_->window) return -1;
  impl_->result = kIdCancel;
  impl_->ended = false;
  impl_->Build(owner);
  impl_->window->MakeApplicationModal();
  // An initialisation that already ended the dialog keeps it from ever showing.
  if (OnInitDialog() && impl_->window) impl_->window->Focus();
  if (impl_->window && !impl_->ended) impl_->window->RunModal();
  impl_->TearDown();
  return impl_->result;
}

bool Dialog::Create(Dialog* owner) {
  if (impl_->window) return false;
  impl_->ended = false;
  impl_->Build(owner);
  OnInitDialog();
  if (!impl_->window) return false;
  impl_->window->Show();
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
  if (impl_->window) impl_->window->PostClose();
}

Dialog* Dialog::Owner() const {
  return impl_->owner;
}
const DialogTemplate& Dialog::Template() const {
  return impl_->dialogTemplate;
}

void Dialog::SetWindowText(const std::string& text) {
  impl_->caption = text;
  if (impl_->window) impl_->window->SetCaption(text);
}

std::string Dialog::WindowText() const {
  return impl_->caption;
}

void Dialog::EnableWindow(bool on) {
  if (impl_->window) impl_->window->Enable(on);
}

bool Dialog::IsWindowEnabled() const {
  return impl_->window && impl_->window->IsEnabled();
}

Control* Dialog::Item(int id) const {
  const DialogControl* found = impl_->Find(id);
  return found ? found->control : nullptr;
}

Button* Dialog::ButtonItem(int id) const {
  const DialogControl* found = impl_->Find(id);
  return found ? found->button : nullptr;
}

ComboBox* Dialog::ComboItem(int id) const {
  const DialogControl* found = impl_->Find(id);
  return found ? found->combo : nullptr;
}

RichEdit* Dialog::RichEditItem(int id) const {
  const DialogControl* found = impl_->Find(id);
  return found ? found->richEdit : nullptr;
}

ProgressBar* Dialog::ProgressItem(int id) const {
  const DialogControl* found = impl_->Find(id);
  return found ? found->progress : nullptr;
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
  if (impl_->window) impl_->window->SetTooltip(id, text);
}

void Dialog::AppendSystemMenuItem(int command, const std::string& text) {
  if (text.empty()) return;
  impl_->systemMenuItems.emplace_back(command, text);
  if (impl_->window) impl_->window->AppendSystemMenuItem(command, text);
}

void Dialog::SetAppIcon() {
  impl_->appIcon = true;
  if (impl_->window) impl_->window->SetAppIcon();
}

void Dialog::AttachInput(int id, RichEditInput* handler) {
  impl_->inputs[id] = handler;
  if (impl_->window) impl_->window->AttachInput(id, handler);
}

void Dialog::AcceptDroppedFiles() {
  impl_->acceptsFiles = true;
  if (impl_->window) impl_->window->AcceptFiles();
}

WindowPlace Dialog::GetWindowPlace() const {
  return impl_->window ? impl_->window->Place() : WindowPlace{};
}

void Dialog::SetWindowPlace(const WindowPlace& place) {
  if (impl_->window) impl_->window->SetPlace(place);
}

void* Dialog::NativeHandle() const {
  return impl_->window ? impl_->window->NativeHandle() : nullptr;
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
void Dialog::OnDropFiles(const std::vector<std::string>&) {}
void Dialog::OnDestroy() {}
