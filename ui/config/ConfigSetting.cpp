#include "ui/config/ConfigSetting.h"

#include "ui/config/ConfEtcDlg.h"
#include "ui/config/OptionEditorDlg.h"

int RunConfigEditor(const OptionEditorRow* editor, ConfigWords& words, Dialog* owner) {
  if (!editor) {
    CConfEtcDlg raw;
    raw.SetTarget(words[0]);
    return raw.DoModal(owner);
  }
  OptionEditorDlg dialog(*editor);
  dialog.SetTarget(words);
  return dialog.DoModal(owner);
}

int OnConfigSetting(MemoryImage& image, RichEdit& display, Dialog* owner) {
  const int result = RunConfigEditor(OptionEditorFor(image.Family()), image.config, owner);
  if (result == kIdOk) ShowConfirmedConfig(image, display);
  return result;
}
