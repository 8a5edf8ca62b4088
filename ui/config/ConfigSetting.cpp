#include "ui/config/ConfigSetting.h"

#include "ui/config/ConfEtcDlg.h"
#include "ui/config/ConfigEditors.h"

namespace {

int RunEditor(MemoryImage& image, Dialog* owner) {
  const int32_t devType = image.Current().devType;
  uint16_t& first = image.config[0];
  switch (ConfigEditorFor(devType)) {
    case ConfigEditorKind::kConf84: {
      CConf84Dlg editor;
      editor.SetTarget(first);
      return editor.DoModal(owner);
    }
    case ConfigEditorKind::kConf628: {
      CConf628Dlg editor;
      editor.SetTarget(first);
      editor.SetDevType(devType);
      return editor.DoModal(owner);
    }
    case ConfigEditorKind::kConf8XX: {
      CConf8XXDlg editor;
      editor.SetTarget(first);
      return editor.DoModal(owner);
    }
    case ConfigEditorKind::kConf8788: {
      CConf8788Dlg editor;
      editor.SetTarget(first);
      editor.SetSecondTarget(image.config[1]);
      return editor.DoModal(owner);
    }
    case ConfigEditorKind::kConf8XXA: {
      CConf8XXADlg editor;
      editor.SetTarget(first);
      return editor.DoModal(owner);
    }
    case ConfigEditorKind::kConf629: {
      CConf629Dlg editor;
      editor.SetTarget(first);
      return editor.DoModal(owner);
    }
    case ConfigEditorKind::kConf690: {
      CConf690Dlg editor;
      editor.SetTarget(first);
      return editor.DoModal(owner);
    }
    case ConfigEditorKind::kConf635: {
      CConf635Dlg editor;
      editor.SetTarget(first);
      return editor.DoModal(owner);
    }
    case ConfigEditorKind::kConf88x: {
      CConf88xDlg editor;
      editor.SetTarget(first);
      editor.SetSecondTarget(image.config[1]);
      return editor.DoModal(owner);
    }
    case ConfigEditorKind::kConf818: {
      CConf818Dlg editor;
      editor.SetTarget(first);
      return editor.DoModal(owner);
    }
    case ConfigEditorKind::kConf716: {
      CConf716Dlg editor;
      editor.SetTarget(first);
      return editor.DoModal(owner);
    }
    case ConfigEditorKind::kConf7x: {
      CConf7xDlg editor;
      editor.SetTarget(first);
      return editor.DoModal(owner);
    }
    case ConfigEditorKind::kConf7x7: {
      CConf7x7Dlg editor;
      editor.SetTarget(first);
      editor.SetSecondTarget(image.config[1]);
      return editor.DoModal(owner);
    }
    case ConfigEditorKind::kConfEtc:
      break;
  }
  CConfEtcDlg editor;
  editor.SetTarget(first);
  return editor.DoModal(owner);
}

}  // namespace

int OnConfigSetting(MemoryImage& image, RichEdit& display, Dialog* owner) {
  const int result = RunEditor(image, owner);
  if (result == kIdOk) ShowConfirmedConfig(image, display);
  return result;
}
