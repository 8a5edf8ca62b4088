#include "ui/config/ConfigDispatch.h"

#include <string>

#include "image/DumpViews.h"

ConfigEditorKind ConfigEditorFor(int32_t devType) {
  switch (static_cast<uint32_t>(devType)) {
    case 0:
    case 1:
      return ConfigEditorKind::kConf84;
    case 2:
    case 3:
      return ConfigEditorKind::kConf628;
    case 4:
      return ConfigEditorKind::kConf8XX;
    case 5:
      return ConfigEditorKind::kConf8788;
    case 6:
      return ConfigEditorKind::kConf8XXA;
    default:
      return ConfigEditorKind::kConfEtc;
  }
}

void ShowConfirmedConfig(const MemoryImage& image, RichEdit& display) {
  const std::string text = BuildConfigDisplay(image);
  display.SetText(text);
  display.SetAutoFontSwitching(false);
  display.SetSelection({0, static_cast<int>(text.size()) - 1});
  display.SetSelectionColor(kConfirmedColor);
  display.SetSelection({0, 0});
}
