#include "ui/platform/RichEditInput.h"

void RichEditInput::OnLButtonDown(RichEdit&, int, int, const Standard& standard) {
  standard();
}
void RichEditInput::OnLButtonUp(RichEdit&, int, int, const Standard& standard) {
  standard();
}
void RichEditInput::OnLButtonDblClk(RichEdit&, int, int, const Standard& standard) {
  standard();
}
void RichEditInput::OnChar(RichEdit&, char32_t, const Standard& standard) {
  standard();
}
void RichEditInput::OnKeyDown(RichEdit&, int, const Standard& standard) {
  standard();
}
void RichEditInput::OnSetFocus(RichEdit&) {}
