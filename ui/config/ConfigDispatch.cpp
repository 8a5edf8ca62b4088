#include "ui/config/ConfigDispatch.h"

#include <string>

#include "image/DumpViews.h"

const OptionEditorRow* OptionEditorFor(const FamilyTraits& family,
                                       std::span<const OptionEditorRow> editors) {
  if (!family.configOptions) return nullptr;
  for (const OptionEditorRow& editor : editors)
    if (editor.options == family.configOptions) return &editor;
  return nullptr;
}

void ShowConfirmedConfig(const MemoryImage& image, RichEdit& display) {
  const std::string text = BuildConfigDisplay(image);
  display.SetText(text);
  display.SetAutoFontSwitching(false);
  display.SetSelection({0, static_cast<int>(text.size()) - 1});
  display.SetSelectionColor(kConfirmedColor);
  display.SetSelection({0, 0});
}
