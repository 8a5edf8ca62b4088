#pragma once

#include <cstdint>

#include "image/FamilyTraits.h"
#include "ui/config/OptionEditorDlg.h"
#include "ui/config/OptionTables.h"

// The option editors of the device families; each is the generic editor on its own table.

class CConf84Dlg : public COptionEditorDlg {  // 16F84 style
 public:
  CConf84Dlg() : COptionEditorDlg(Conf84Table()) {}
};

class CConf628Dlg : public COptionEditorDlg {  // 16F627/628 and 16F627A/628A/648A
 public:
  CConf628Dlg() : COptionEditorDlg(Conf628Table()) {}
  // The 16F627/628 protect code in two replicated groups, the A parts with one bit.
  void SetDevType(int32_t devType) {
    devType_ = devType;
    if (FamilyTraitsOf(devType).codeProtectPairs) RefillRow(Conf628CodeProtectPairs());
  }

 private:
  int32_t devType_ = 3;  // the family it was opened for
};

class CConf8XXDlg : public COptionEditorDlg {  // 16F87x
 public:
  CConf8XXDlg() : COptionEditorDlg(Conf8XXTable()) {}
};

class CConf8XXADlg : public COptionEditorDlg {  // 16F87xA
 public:
  CConf8XXADlg() : COptionEditorDlg(Conf8XXATable()) {}
};

class CConf8788Dlg : public COptionEditorDlg {  // 16F87/88: two words
 public:
  CConf8788Dlg() : COptionEditorDlg(Conf8788Table()) {}
  void SetSecondTarget(uint16_t& word) { SetSecondTargetWord(word); }
};

class CConf629Dlg : public COptionEditorDlg {  // 12F629/675, 16F630/676
 public:
  CConf629Dlg() : COptionEditorDlg(Conf629Table()) {}
};

class CConf690Dlg : public COptionEditorDlg {  // 12F683, 16F684/688, 16F631/677/685/687/689/690
 public:
  CConf690Dlg() : COptionEditorDlg(Conf690Table()) {}
};

class CConf635Dlg : public COptionEditorDlg {  // 12F635, 16F636/639
 public:
  CConf635Dlg() : COptionEditorDlg(Conf635Table()) {}
};

class CConf88xDlg : public COptionEditorDlg {  // 16F882/883/884/886/887: two words
 public:
  CConf88xDlg() : COptionEditorDlg(Conf88xTable()) {}
  void SetSecondTarget(uint16_t& word) { SetSecondTargetWord(word); }
};

class CConf818Dlg : public COptionEditorDlg {  // 16F818/819
 public:
  CConf818Dlg() : COptionEditorDlg(Conf818Table()) {}
};

class CConf716Dlg : public COptionEditorDlg {  // 16F716
 public:
  CConf716Dlg() : COptionEditorDlg(Conf716Table()) {}
};

class CConf7xDlg : public COptionEditorDlg {  // 16F72/73/74/76/77
 public:
  CConf7xDlg() : COptionEditorDlg(Conf7xTable()) {}
};

class CConf7x7Dlg : public COptionEditorDlg {  // 16F737/747/767/777: two words
 public:
  CConf7x7Dlg() : COptionEditorDlg(Conf7x7Table()) {}
  void SetSecondTarget(uint16_t& word) { SetSecondTargetWord(word); }
};
