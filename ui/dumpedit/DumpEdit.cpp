#include "ui/dumpedit/DumpEdit.h"

#include <algorithm>
#include <array>

#include "image/DumpLayout.h"
#include "image/ParseHex.h"

namespace {

// The layout of each view kind, as the dump views write it.
constexpr std::array<const DumpLayout*, 3> kLayouts{&kProgramDump, &kDataDump, &kUserIdDump};

bool IsLineBreak(int character) {
  return character == '\n' || character == '\r';
}

char UpperHexDigit(int value) {
  return "0123456789ABCDEF"[value & 0xF];
}

}  // namespace

bool CDumpEdit::SetViewKind(int32_t kind) {
  if (kind < 0 || kind >= static_cast<int32_t>(kLayouts.size())) return false;
  const DumpLayout& layout = *kLayouts[static_cast<size_t>(kind)];
  viewKind_ = kind;
  hexStart_ = layout.HexStart();
  hexEnd_ = layout.HexEnd();
  asciiStart_ = layout.AsciiStart();
  asciiEnd_ = layout.AsciiEnd();
  cellWidth_ = layout.CellWidth();
  return true;
}

int CDumpEdit::Stride() const {
  return edit_->LineLength(0) + 1;
}

int CDumpEdit::LastLine() const {
  return edit_->LineCount() - 1;
}

int CDumpEdit::CharAt(int position) const {
  if (position < 0 || position >= edit_->TextLength()) return -1;
  const std::string character = edit_->TextRange({position, position + 1});
  return character.empty() ? -1 : static_cast<unsigned char>(character[0]);
}

// Selects the one character at `position`; past either end of the text the selection is
// clamped, as a rich-edit control does, which leaves no character selected.
void CDumpEdit::Select(int position) {
  const int length = edit_->TextLength();
  const int start = std::clamp(position, 0, length);
  edit_->SetSelection({start, std::min(position + 1, length)});
}

bool CDumpEdit::HasCursor() const {
  const RichEdit::Range selection = edit_->Selection();
  return selection.end - selection.start == 1;
}

void CDumpEdit::SnapAfterClick(int position) {
  Select(position);
  if (CharAt(position) == ' ') {
    while (CharAt(position) == ' ') ++position;
    Select(position);
  } else if (CharAt(position) < 0 || IsLineBreak(CharAt(position))) {
    Select(--position);
  }
  const int line = edit_->LineFromChar(position);
  const int column = position - LineStart(line);
  if (column >= 0 && column <= hexStart_ + 1) Select(LineStart(line) + hexStart_ + 1);
}

// Where the cursor goes once it has moved one position right from line `line`: from the end
// of either track to the start of the same track on the next line (on the last line, back to
// the track's last character), and past a separating space.
int CDumpEdit::WrapForward(int position, int line) const {
  const bool lastLine = line >= LastLine();
  const int start = LineStart(line);
  if (position == start + hexEnd_)
    position = lastLine ? position - 1 : LineStart(line + 1) + hexStart_ + 1;
  if (position == start + asciiEnd_)
    position = lastLine ? position - 1 : LineStart(line + 1) + asciiStart_;
  if (CharAt(position) == ' ') ++position;
  return position;
}

void CDumpEdit::WriteRed(int position, const char* text, int length) {
  edit_->SetAutoFontSwitching(false);
  edit_->SetSelection({position, position + length});
  edit_->SetSelectionColor(kEditedColor);
  edit_->ReplaceSelection(std::string(text, static_cast<size_t>(length)));
}

void CDumpEdit::OnLButtonDown(RichEdit& edit, int x, int y, const Standard& standard) {
  standard();
  edit_ = &edit;
  SnapAfterClick(edit.CharFromPoint(x, y));
}

// The release ends a drag and collapses whatever is selected to its first character.
void CDumpEdit::OnLButtonUp(RichEdit& edit, int, int, const Standard& standard) {
  standard();
  edit_ = &edit;
  SnapAfterClick(edit.Selection().start);
}

void CDumpEdit::OnLButtonDblClk(RichEdit&, int, int, const Standard& standard) {
  standard();
}

void CDumpEdit::OnKeyDown(RichEdit& edit, int key, const Standard&) {
  edit_ = &edit;
  if (HasCursor()) MoveCursor(key);
}

void CDumpEdit::OnSetFocus(RichEdit& edit) {
  edit_ = &edit;
  if (!HasCursor() && edit.TextLength() > hexStart_ + 1) Select(hexStart_ + 1);
}

void CDumpEdit::OnChar(RichEdit& edit, char32_t ch, const Standard&) {
  edit_ = &edit;
  if (HasCursor()) TypeCharacter(ch);
}

void CDumpEdit::MoveCursor(int key) {
  int position = edit_->Selection().start;
  const int line = edit_->LineFromChar(position);
  const int start = LineStart(line);
  switch (key) {
    case VirtualKey::kRight:
      position = WrapForward(position + 1, line);
      break;
    case VirtualKey::kLeft:
      --position;
      if (position == start + hexStart_)
        position = line == 0 ? position + 1 : LineStart(line - 1) + hexEnd_ - 1;
      if (position == start + asciiStart_ - 1)
        position = line == 0 ? position + 1 : LineStart(line - 1) + asciiEnd_ - 1;
      if (CharAt(position) == ' ') --position;
      break;
    case VirtualKey::kUp:
      if (line == 0) return;
      position -= Stride();
      break;
    case VirtualKey::kDown:
      if (line >= LastLine()) return;
      position += Stride();
      break;
    default:
      return;
  }
  Select(position);
}

void CDumpEdit::TypeCharacter(char32_t character) {
  const int position = edit_->Selection().start;
  const int line = edit_->LineFromChar(position);
  const int column = position - LineStart(line);

  const bool hexDigit = (character >= '0' && character <= '9') ||
                        (character >= 'A' && character <= 'F') ||
                        (character >= 'a' && character <= 'f');
  const bool hexEntry = hexStart_ < column && column < hexEnd_ && hexDigit;
  const bool characterEntry =
      asciiStart_ <= column && column < asciiEnd_ && character >= 0x20 && character <= 0x7E;

  int next = position;
  if (hexEntry || characterEntry) {
    char written = static_cast<char>(character);
    if (written >= 'a' && written <= 'f') written = static_cast<char>(written - 'a' + 'A');
    WriteRed(position, &written, 1);
    next = position + 1;
  }
  next = WrapForward(next, line);
  Select(next);

  if (hexEntry) {
    MirrorHexEntry(position, line, column);
    Select(next);
  } else if (characterEntry) {
    MirrorCharacterEntry(line, column, static_cast<int>(character));
    Select(next);
  }
}

void CDumpEdit::MirrorHexEntry(int position, int line, int column) {
  const int k = column - hexStart_;
  const int r = k % cellWidth_;
  const int digitsAt = (r == 1 || r == 3) ? position : position - 1;
  const uint32_t value = ParseHex(edit_->TextRange({digitsAt, digitsAt + 2}));

  const int mirrorColumn = WordsPerCell() ? asciiStart_ + 2 * (k / cellWidth_) + (r >= 3 ? 1 : 0)
                                          : asciiStart_ + k / cellWidth_;
  // A shorter last line has no character column: the mirror would land past its end.
  if (mirrorColumn >= edit_->LineLength(line)) return;
  const char shown = (value >= 0x20 && value <= 0x7E) ? static_cast<char>(value) : '.';
  WriteRed(LineStart(line) + mirrorColumn, &shown, 1);
}

void CDumpEdit::MirrorCharacterEntry(int line, int column, int code) {
  const int j = column - asciiStart_;
  const int digitsColumn = hexStart_ + 1 + (WordsPerCell() ? (j * cellWidth_) / 2 : j * cellWidth_);
  const char digits[2] = {UpperHexDigit(code >> 4), UpperHexDigit(code)};
  WriteRed(LineStart(line) + digitsColumn, digits, 2);
}
