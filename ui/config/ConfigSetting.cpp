#include "ui/config/ConfigSetting.h"

#include "ui/config/ConfEtcDlg.h"
#include "ui/config/ConfigEditors.h"

namespace {

template <class Editor>
int RunOnWord(uint16_t& word, Dialog* owner) {
  Editor editor;
  editor.SetTarget(word);
  return editor.DoModal(owner);
}

// The editors of the families with a second configuration word.
template <class Editor>
int RunOnWords(uint16_t& first, uint16_t& second, Dialog* owner) {
  Editor editor;
  editor.SetTarget(first);
  editor.SetSecondTarget(second);
  return editor.DoModal(owner);
}

int RunEditor(MemoryImage& image, Dialog* owner) {
  const int32_t devType = image.Current().devType;
  uint16_t& first = image.config[0];
  switch (ConfigEditorFor(devType)) {
    case ConfigEditorKind::kConf84:
      return RunOnWord<CConf84Dlg>(first, owner);
    case ConfigEditorKind::kConf628: {
      CConf628Dlg editor;
      editor.SetTarget(first);
      editor.SetDevType(devType);
      return editor.DoModal(owner);
    }
    case ConfigEditorKind::kConf8XX:
      return RunOnWord<CConf8XXDlg>(first, owner);
    case ConfigEditorKind::kConf8788:
      return RunOnWords<CConf8788Dlg>(first, image.config[1], owner);
    case ConfigEditorKind::kConf8XXA:
      return RunOnWord<CConf8XXADlg>(first, owner);
    case ConfigEditorKind::kConf629:
      return RunOnWord<CConf629Dlg>(first, owner);
    case ConfigEditorKind::kConf690:
      return RunOnWord<CConf690Dlg>(first, owner);
    case ConfigEditorKind::kConf635:
      return RunOnWord<CConf635Dlg>(first, owner);
    case ConfigEditorKind::kConf88x:
      return RunOnWords<CConf88xDlg>(first, image.config[1], owner);
    case ConfigEditorKind::kConf818:
      return RunOnWord<CConf818Dlg>(first, owner);
    case ConfigEditorKind::kConf716:
      return RunOnWord<CConf716Dlg>(first, owner);
    case ConfigEditorKind::kConf7x:
      return RunOnWord<CConf7xDlg>(first, owner);
    case ConfigEditorKind::kConf7x7:
      return RunOnWords<CConf7x7Dlg>(first, image.config[1], owner);
    case ConfigEditorKind::kConfEtc:
      break;
  }
  return RunOnWord<CConfEtcDlg>(first, owner);
}

}  // namespace

int OnConfigSetting(MemoryImage& image, RichEdit& display, Dialog* owner) {
  const int result = RunEditor(image, owner);
  if (result == kIdOk) ShowConfirmedConfig(image, display);
  return result;
}
