#pragma once

#include "ui/main/MainTemplates.h"
#include "ui/platform/Dialog.h"

// The version-information box: the icon, the version line and three lines about the
// program; its OK button closes it. It has no handlers of its own.
class CVersionInfoDlg : public Dialog {
 public:
  CVersionInfoDlg() : Dialog(VersionDialogTemplate()) {}
};
