#pragma once

#include <cstdint>

#include "ui/config/OptionEditorDlg.h"
#include "ui/config/OptionTables.h"

// The option editors of the device families; each is the generic editor on its own table.

class CConf84Dlg : public COptionEditorDlg {  // 16F84 style, devType 0 and 1
 public:
  CConf84Dlg() : COptionEditorDlg(Conf84Table()) {}
};

class CConf628Dlg : public COptionEditorDlg {  // 16F627/628, devType 2 and 3
 public:
  CConf628Dlg() : COptionEditorDlg(Conf628Table()) {}
  // devType 2 protects code in two replicated groups; devType 3 with one bit.
  void SetDevType(int32_t devType) {
    devType_ = devType;
    if (devType == 2) RefillRow(Conf628CodeProtectForDevType2());
  }

 private:
  int32_t devType_ = 3;  // the family it was opened for
};

class CConf8XXDlg : public COptionEditorDlg {  // 16F87x, devType 4
 public:
  CConf8XXDlg() : COptionEditorDlg(Conf8XXTable()) {}
};

class CConf8XXADlg : public COptionEditorDlg {  // 16F87xA, devType 6
 public:
  CConf8XXADlg() : COptionEditorDlg(Conf8XXATable()) {}
};

class CConf8788Dlg : public COptionEditorDlg {  // 16F87/88, devType 5: two words
 public:
  CConf8788Dlg() : COptionEditorDlg(Conf8788Table()) {}
  void SetSecondTarget(uint16_t& word) { SetSecondTargetWord(word); }
};
