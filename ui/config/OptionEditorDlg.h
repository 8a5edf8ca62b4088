#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/config/OptionEditorModel.h"
#include "ui/config/OptionTables.h"
#include "ui/platform/Dialog.h"

// The modal editor that drives one option editor row: each list shows its option's value in
// the target words; every selection change rebuilds the working copies and their live
// displays; the set button stores the words the editor edits, one per display, and ends
// with 1. Any other way out stores nothing.
class OptionEditorDlg : public Dialog {
 public:
  explicit OptionEditorDlg(const OptionEditorRow& editor);

  void SetTarget(ConfigWords& words) { target_ = &words; }

 protected:
  bool OnInitDialog() override;

 private:
  void OnSelChange();
  void OnSet();

  std::vector<OptionRow> rows_;
  std::vector<int> displayIds_;
  ConfigWords* target_ = nullptr;
  ConfigWords opened_{};
  ConfigWords workingCopy_{};
  std::array<std::string, 2> displayText_{"0000h", "0000h"};
};
