#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "ui/platform/DialogTemplate.h"
#include "ui/platform/DialogUnits.h"

// The templates were drawn for the Japanese faces they name. Where another face stands in
// (Wine's, or a system without those faces), its Latin letters run wider and some texts are
// longer than their controls; since a dialog unit follows the face's own letter average, no
// point size changes that. So before a dialog first shows, its horizontal unit is widened
// until every text fits, and the dialog is widened by it and its controls placed by it; the
// vertical unit, and a dialog whose texts fit, stay as the dialog manager laid them out.

struct TextCut {
  std::string description;  // "<what> \"<text>\": needs N px, has M px"
  bool widerHelps = true;   // false for a lack of height, or one no size of the control decides
};

// The texts of `control`, made from `item`, that it would not show whole at `size`: labels
// and group titles line by line, button labels as the system wraps them, every item of a
// drop-down list, the text of a box, the lines of a text view. Measured in the control's font,
// less the room the system's drawing keeps for frames, the check mark and the drop-down button.
std::vector<TextCut> CutTextsAt(HWND control, const ControlTemplate& item, SIZE size);

// How wide a line of a push button's label may be when the button is `buttonWidth` pixels
// wide: what its edge, the focus rectangle and a pixel clear of them leave.
int ButtonLabelWidth(int buttonWidth);

// The units `dialog` shows its template with: across its template's, or those
// WidenForWholeTexts chose; down as the dialog manager maps them.
DialogBaseUnits ShownBaseUnits(HWND dialog);

// Where `dialog` shows `item`, in its client area: across by the units it shows with (its
// template's, or those WidenForWholeTexts chose), down as the dialog manager maps it.
RECT ShownControlRect(HWND dialog, const ControlTemplate& item);

// `windows[i]` is the window of `dialogTemplate.controls[i]`, or nullptr where there is none.
// Chooses the units across (ShownBaseUnits) and widens the dialog's frame by them. The
// controls stay where they are, for the caller to place once at ShownControlRect.
void WidenForWholeTexts(HWND dialog, const DialogTemplate& dialogTemplate,
                        const std::vector<HWND>& windows);

// Before the dialog's window goes: the property WidenForWholeTexts leaves on it.
void ForgetWidening(HWND dialog);
