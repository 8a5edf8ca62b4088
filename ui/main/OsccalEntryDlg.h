#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "icsp/ChipCommandListener.h"
#include "ui/platform/Dialog.h"

// The window's question before an erase that would take a calibration the chip did not give
// (a code-protected chip reads OSCCAL as 0000, two reads disagreed): why, an entry for the
// chip's OSCCAL (a RETLW, 34xx), and the choices to put that value back, to erase without
// it, or to erase nothing. An entry that is no RETLW keeps the dialog open.
class OsccalEntryDlg : public Dialog {
 public:
  static constexpr int kTemplateId = 150;
  static constexpr int kReasonId = 1101;
  static constexpr int kEntryId = 1102;
  static constexpr int kEraseWithoutId = 1103;

  // `suggestion` fills the entry: OSCCAL as both reads gave it, where it is a RETLW.
  OsccalEntryDlg(const std::string& reason, std::optional<uint16_t> suggestion);

  // What the user chose; nothing is erased when the dialog was cancelled.
  const CalibrationAnswer& Answer() const { return answer_; }

 private:
  void OnPutBack();

  std::string entryText_;
  CalibrationAnswer answer_;
};
