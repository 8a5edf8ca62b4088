#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/config/OptionEditorModel.h"
#include "ui/config/OptionTables.h"
#include "ui/platform/Dialog.h"

// The modal editor that drives one option table: each list shows its option's value in the
// target word(s); every selection change rebuilds the working copies and their live
// displays; the set button stores them and ends with 1. Any other way out stores nothing.
class COptionEditorDlg : public Dialog {
 public:
  explicit COptionEditorDlg(const OptionEditorTable& table);

  void SetTarget(uint16_t& word) { targets_[0] = &word; }

 protected:
  void SetSecondTargetWord(uint16_t& word) { targets_[1] = &word; }
  // Replaces a row after the lists are filled: its list is emptied and refilled.
  void RefillRow(const OptionRow& row) { refill_ = row; }

  bool OnInitDialog() override;

 private:
  void OnSelChange();
  void OnSet();

  std::vector<OptionRow> rows_;
  std::vector<int> displayIds_;
  std::array<uint16_t*, 2> targets_{};
  ConfigWords opened_{};
  ConfigWords workingCopy_{};
  std::array<std::string, 2> displayText_{"0000h", "0000h"};
  std::optional<OptionRow> refill_;
};
