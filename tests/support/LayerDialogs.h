#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/platform/Dialog.h"

// The dialogs the layer's cases run on every backend.

// Buttons, a label, an edit box under it, a frame without an id, OK and Cancel.
inline DialogTemplate SampleTemplate() {
  using K = ControlKind;
  namespace S = ControlStyle;
  DialogTemplate t;
  t.id = 500;
  t.title = "sample";
  t.fontName = "ＭＳ ゴシック";
  t.pointSize = 11;
  t.width = 200;
  t.height = 100;
  t.controls = {
      {10, K::PushButton, "push", 7, 6, 25, 25, S::None},
      {11, K::Label, "Static", 40, 6, 60, 10, S::None},
      {12, K::Edit, "", 40, 20, 60, 12, S::None},
      {kNoId, K::GroupBox, "frame", 2, 2, 120, 60, S::None},
      {kIdOk, K::DefPushButton, "OK", 100, 80, 40, 14, S::None},
      {kIdCancel, K::PushButton, "キャンセル", 150, 80, 40, 14, S::None},
  };
  return t;
}

// Every kind of control with a behaviour of its own: drop lists, radio groups, an upper-case
// edit, a progress bar, a two-line button.
inline DialogTemplate ControlsTemplate() {
  using K = ControlKind;
  namespace S = ControlStyle;
  DialogTemplate t;
  t.id = 501;
  t.title = "controls";
  t.fontName = "ＭＳ ゴシック";
  t.pointSize = 11;
  t.width = 300;
  t.height = 200;
  t.controls = {
      {20, K::DropList, "", 5, 5, 60, 80, S::VScroll},
      {21, K::RadioButton, "a", 5, 30, 40, 10, S::GroupStart},
      {22, K::RadioButton, "b", 5, 42, 40, 10, S::None},
      {23, K::RadioButton, "c", 5, 54, 40, 10, S::GroupStart},
      {24, K::RadioButton, "d", 5, 66, 40, 10, S::None},
      {25, K::UpperCaseEdit, "", 80, 5, 60, 12, S::None},
      {26, K::ProgressBar, "", 80, 30, 100, 10, S::None},
      {27, K::PushButton, "HEX 開く", 80, 50, 25, 25, S::TwoLineLabel},
      {28, K::DropList, "", 150, 5, 60, 80, S::Sorted},
      {29, K::RadioButton, "e", 5, 78, 40, 10, S::None},  // after another kind: a group
  };
  return t;
}

// Records what reaches the dialog's overridable handlers; with `ending` false, OK and Cancel
// are only counted and leave the dialog up.
class ProbeDlg : public Dialog {
 public:
  explicit ProbeDlg(DialogTemplate t = SampleTemplate(), bool ending = true)
      : Dialog(std::move(t)), ending_(ending) {
    BindText(11, &label);
    BindText(12, &edit);
  }
  std::string label;
  std::string edit = "typed";
  std::function<void(ProbeDlg&)> onInit;
  std::vector<int> sysCommands;
  int oks = 0, cancels = 0, closes = 0;

 protected:
  bool OnInitDialog() override {
    Dialog::OnInitDialog();
    if (onInit) onInit(*this);
    return true;
  }
  void OnSysCommand(int command) override { sysCommands.push_back(command); }
  void OnOK() override {
    ++oks;
    if (ending_) Dialog::OnOK();
  }
  void OnCancel() override {
    ++cancels;
    if (ending_) Dialog::OnCancel();
  }
  void OnClose() override {
    ++closes;
    Dialog::OnClose();
  }

 private:
  bool ending_;
};
