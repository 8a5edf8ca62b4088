#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/platform/Controls.h"
#include "ui/win32/Win32LabelFont.h"

// The layer's controls over the dialog's child windows. The dialog's window owns the child
// windows; these wrappers live exactly as long as that window.

// True while the program itself sets a control's text: the edit control's change
// notifications during that time are not the user's.
bool ProgramSetsText();

// Marks the program's own text changes for as long as it lives.
class ProgramTextChange {
 public:
  ProgramTextChange();
  ~ProgramTextChange();
  ProgramTextChange(const ProgramTextChange&) = delete;
  ProgramTextChange& operator=(const ProgramTextChange&) = delete;
};

std::string TextOf(HWND window);
void SetTextOf(HWND window, const std::string& text);

template <class Interface>
class WindowControl : public Interface {
 public:
  WindowControl(int id, HWND window) : id_(id), window_(window) {}
  int Id() const override { return id_; }
  void SetText(const std::string& text) override { SetTextOf(window_, text); }
  std::string Text() const override { return TextOf(window_); }
  void Enable(bool on) override { EnableWindow(window_, on); }
  bool IsEnabled() const override { return IsWindowEnabled(window_); }
  void Show(bool on) override { ShowWindow(window_, on ? SW_SHOW : SW_HIDE); }
  bool IsVisible() const override { return IsWindowVisible(window_); }
  void SetFocus() override { ::SetFocus(window_); }
  HWND Handle() const { return window_; }

 private:
  int id_;
  HWND window_;
};

// A label, a frame or the icon: its window text.
using Win32TextControl = WindowControl<Control>;

class Win32Edit final : public WindowControl<Control> {
 public:
  Win32Edit(int id, HWND edit, bool upperCase) : WindowControl(id, edit), upperCase_(upperCase) {}
  void SetText(const std::string& text) override;

 private:
  bool upperCase_;
};

// The radio buttons of one group, in template order.
using RadioGroup = std::vector<HWND>;

class Win32Button final : public WindowControl<Button> {
 public:
  // `group` is the radio group the button belongs to, or null. A button of two lines
  // (BS_MULTILINE) shows its label broken by ButtonLabelLines and reports it as given.
  Win32Button(int id, HWND button, std::shared_ptr<const RadioGroup> group);
  void SetText(const std::string& text) override;
  std::string Text() const override;
  void SetCheck(int state) override;
  int GetCheck() const override;
  void Click() override;

 private:
  std::shared_ptr<const RadioGroup> group_;
  bool twoLines_;
  std::string label_;  // a two-line button's label as given
  LabelFont labelFont_;
};

class Win32ComboBox final : public WindowControl<ComboBox> {
 public:
  using WindowControl::WindowControl;
  void SetText(const std::string& text) override;
  int AddString(const std::string& text) override;
  void ResetContent() override;
  int GetCount() const override;
  bool SetCurSel(int index) override;
  int GetCurSel() const override;
  std::string ItemText(int index) const override;
};

class Win32ProgressBar final : public WindowControl<ProgressBar> {
 public:
  using WindowControl::WindowControl;
  void SetText(const std::string&) override {}
  std::string Text() const override { return {}; }
  void SetRange(int16_t lower, int16_t upper) override;
  void SetStep(int step) override;
  int SetPos(int position) override;
  int Pos() const override;
  int StepIt() override;
};
