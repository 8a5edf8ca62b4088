#include "ui/config/ConfigDispatch.h"

#include <string>

#include "image/DumpViews.h"

ConfigEditorKind ConfigEditorFor(int32_t devType) {
  return FamilyTraitsOf(devType).configEditor;
}

void ShowConfirmedConfig(const MemoryImage& image, RichEdit& display) {
  const std::string text = BuildConfigDisplay(image);
  display.SetText(text);
  display.SetAutoFontSwitching(false);
  display.SetSelection({0, static_cast<int>(text.size()) - 1});
  display.SetSelectionColor(kConfirmedColor);
  display.SetSelection({0, 0});
}
