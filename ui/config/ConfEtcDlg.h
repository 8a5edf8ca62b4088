#pragma once

#include <cstdint>
#include <string>

#include "ui/platform/Dialog.h"

// The configuration editor of the families without option lists: the first configuration
// word typed as hexadecimal. A refused entry keeps the dialog open with the text as typed.
class CConfEtcDlg : public Dialog {
 public:
  static constexpr int kTemplateId = 133;
  static constexpr int kEntryId = 1011;

  CConfEtcDlg();

  void SetTarget(uint16_t& word);

 private:
  void OnSet();

  uint16_t* target_ = nullptr;
  std::string entryText_;
};
