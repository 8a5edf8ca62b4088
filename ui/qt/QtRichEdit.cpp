#include "ui/qt/QtRichEdit.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>

#include "ui/qt/QtText.h"

namespace {
// The widget keeps line breaks as paragraph separators; the layer shows them as CR.
QString RangeText(const QString& widgetText) {
  QString text = widgetText;
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\r'));
  return text;
}

QColor ToColor(RichEdit::Color color) {
  return QColor(color.r, color.g, color.b);
}

// True when every CR is followed by LF and every LF follows a CR.
bool HasOnlyCrLfBreaks(const std::string& text) {
  for (size_t i = text.find_first_of("\r\n"); i != std::string::npos;
       i = text.find_first_of("\r\n", i + 2)) {
    if (text[i] != '\r' || i + 1 >= text.size() || text[i + 1] != '\n') return false;
  }
  return true;
}
}  // namespace

int VirtualKeyOf(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Backspace:
      return VirtualKey::kBack;
    case Qt::Key_Tab:
      return VirtualKey::kTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return VirtualKey::kReturn;
    case Qt::Key_Escape:
      return VirtualKey::kEscape;
    case Qt::Key_Shift:
      return VirtualKey::kShift;
    case Qt::Key_Control:
      return VirtualKey::kControl;
    case Qt::Key_Alt:
      return VirtualKey::kAlt;
    case Qt::Key_PageUp:
      return VirtualKey::kPageUp;
    case Qt::Key_PageDown:
      return VirtualKey::kPageDown;
    case Qt::Key_End:
      return VirtualKey::kEnd;
    case Qt::Key_Home:
      return VirtualKey::kHome;
    case Qt::Key_Left:
      return VirtualKey::kLeft;
    case Qt::Key_Up:
      return VirtualKey::kUp;
    case Qt::Key_Right:
      return VirtualKey::kRight;
    case Qt::Key_Down:
      return VirtualKey::kDown;
    case Qt::Key_Delete:
      return VirtualKey::kDelete;
    default:
      break;
  }
  if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)) {
    return qtKey;  // Qt uses the upper-case ASCII codes for these, like the platform
  }
  return VirtualKey::kOther;
}

QtRichEdit::QtRichEdit(bool multiline, bool wantReturn, QWidget* parent)
    : QPlainTextEdit(parent), multiline_(multiline), wantReturn_(wantReturn) {
  setUndoRedoEnabled(false);
  // Dump lines must stay one line each: character positions follow the text layout.
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setContextMenuPolicy(Qt::NoContextMenu);
  if (!multiline_) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
  setTabChangesFocus(true);
  // A rich-edit control hides its selection while it does not have the focus; the widget
  // draws it in the inactive colours then, so make those draw nothing. The characters keep
  // their own colours, and the selection itself is kept.
  QPalette colours = palette();
  colours.setBrush(QPalette::Inactive, QPalette::Highlight, Qt::NoBrush);
  colours.setBrush(QPalette::Inactive, QPalette::HighlightedText, Qt::NoBrush);
  setPalette(colours);
  connect(document(), &QTextDocument::contentsChange, this, [this] { textCacheValid_ = false; });
}

void QtRichEdit::SetText(const std::string& text) {
  QString value = ToQt(text);
  value.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  value.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  if (!multiline_) value = value.section(QLatin1Char('\n'), 0, 0);
  // Whole new text in the default colour: forget any colour of the insertion point.
  setCurrentCharFormat(QTextCharFormat());
  setPlainText(value);
  setCurrentCharFormat(QTextCharFormat());
  if (HasOnlyCrLfBreaks(text) && (multiline_ || text.find('\n') == std::string::npos)) {
    textCache_ = text;  // exactly what Text() would build
    textCacheValid_ = true;
  }
}

std::string QtRichEdit::Text() const {
  if (!textCacheValid_) {
    QString text = toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    textCache_ = FromQt(text);
    textCacheValid_ = true;
  }
  return textCache_;
}

int QtRichEdit::TextLength() const {
  return document()->characterCount() - 1;
}

int QtRichEdit::Clamp(int position) const {
  return std::clamp(position, 0, TextLength());
}

void QtRichEdit::SetSelection(Range range) {
  QTextCursor cursor = textCursor();
  if (range.start == 0 && range.end == -1) {
    cursor.select(QTextCursor::Document);
  } else {
    // As on the platform, a negative start removes the selection, keeping the caret.
    const int start = range.start < 0 ? cursor.position() : Clamp(range.start);
    const int end = range.start < 0 ? start : (range.end < 0 ? TextLength() : Clamp(range.end));
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
  }
  setTextCursor(cursor);
}

RichEdit::Range QtRichEdit::Selection() const {
  const QTextCursor cursor = textCursor();
  return {cursor.selectionStart(), cursor.selectionEnd()};
}

std::string QtRichEdit::SelectedText() const {
  return FromQt(RangeText(textCursor().selectedText()));
}

std::string QtRichEdit::TextRange(Range range) const {
  const int start = Clamp(range.start);
  const int end = range.end < 0 ? TextLength() : Clamp(range.end);
  if (end <= start) return {};
  QTextCursor cursor(document());
  cursor.setPosition(start);
  cursor.setPosition(end, QTextCursor::KeepAnchor);
  return FromQt(RangeText(cursor.selectedText()));
}

int QtRichEdit::CharFromPoint(int x, int y) const {
  // The character whose cell holds the point, not the nearest caret position.
  const QPoint point(x, y);
  const QTextBlock block = cursorForPosition(point).block();
  if (!block.isValid()) return TextLength();
  const QRectF box = blockBoundingGeometry(block).translated(contentOffset());
  const QTextLayout* layout = block.layout();
  for (int i = 0; i < layout->lineCount(); ++i) {
    const QTextLine line = layout->lineAt(i);
    if (i + 1 < layout->lineCount() && y - box.top() >= line.rect().bottom()) continue;
    const int column = line.xToCursor(x - box.left(), QTextLine::CursorOnCharacter);
    return block.position() + std::min(column, block.length() - 1);
  }
  return block.position();
}

int QtRichEdit::LineFromChar(int position) const {
  const int at = position < 0 ? textCursor().selectionStart() : Clamp(position);
  return document()->findBlock(at).blockNumber();
}

int QtRichEdit::LineLength(int line) const {
  const QTextBlock block = document()->findBlockByNumber(line);
  return block.isValid() ? block.length() - 1 : 0;
}

int QtRichEdit::LineCount() const {
  return document()->blockCount();
}

void QtRichEdit::ReplaceSelection(const std::string& text) {
  QTextCursor cursor = textCursor();
  // The new text takes the colour of the first selected character.
  QTextCursor first(document());
  first.setPosition(
      std::min(cursor.selectionStart() + (cursor.hasSelection() ? 1 : 0), TextLength()));
  QTextCharFormat format = cursor.hasSelection() ? first.charFormat() : cursor.charFormat();
  QString value = ToQt(text);
  value.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  value.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  cursor.insertText(value, format);
  setTextCursor(cursor);
}

RichEdit::Color QtRichEdit::SelectionColor() const {
  const QTextCursor cursor = textCursor();
  QTextCursor probe(document());
  probe.setPosition(
      std::min(cursor.selectionStart() + (cursor.hasSelection() ? 1 : 0), TextLength()));
  const QTextCharFormat format = cursor.hasSelection() ? probe.charFormat() : cursor.charFormat();
  const QColor color = format.hasProperty(QTextFormat::ForegroundBrush)
                           ? format.foreground().color()
                           : palette().color(QPalette::Text);
  return {static_cast<uint8_t>(color.red()), static_cast<uint8_t>(color.green()),
          static_cast<uint8_t>(color.blue())};
}

void QtRichEdit::SetSelectionColor(Color color) {
  QTextCharFormat format;
  format.setForeground(ToColor(color));
  QTextCursor cursor = textCursor();
  if (cursor.hasSelection()) {
    cursor.mergeCharFormat(format);
  } else {
    mergeCurrentCharFormat(format);
  }
}

void QtRichEdit::SetAutoFontSwitching(bool) {
  // The widget never switches fonts on its own: every character keeps the control's font.
}

void QtRichEdit::SetReadOnly(bool on) {
  setReadOnly(on);
}

void QtRichEdit::SetInputHandler(RichEditInput* handler) {
  handler_ = handler;
  // Text dropped or pasted with the middle button would bypass the handler's key rules.
  setAcceptDrops(handler_ == nullptr);
}

void QtRichEdit::mousePressEvent(QMouseEvent* event) {
  if (!handler_ || event->button() != Qt::LeftButton) {
    if (!handler_ || event->button() != Qt::MiddleButton) QPlainTextEdit::mousePressEvent(event);
    return;
  }
  const QPoint at = event->position().toPoint();
  handler_->OnLButtonDown(*this, at.x(), at.y(), [&] { QPlainTextEdit::mousePressEvent(event); });
}

void QtRichEdit::mouseReleaseEvent(QMouseEvent* event) {
  if (!handler_ || event->button() != Qt::LeftButton) {
    if (!handler_ || event->button() != Qt::MiddleButton) QPlainTextEdit::mouseReleaseEvent(event);
    return;
  }
  const QPoint at = event->position().toPoint();
  handler_->OnLButtonUp(*this, at.x(), at.y(), [&] { QPlainTextEdit::mouseReleaseEvent(event); });
}

void QtRichEdit::mouseDoubleClickEvent(QMouseEvent* event) {
  if (!handler_ || event->button() != Qt::LeftButton) {
    QPlainTextEdit::mouseDoubleClickEvent(event);
    return;
  }
  const QPoint at = event->position().toPoint();
  handler_->OnLButtonDblClk(*this, at.x(), at.y(),
                            [&] { QPlainTextEdit::mouseDoubleClickEvent(event); });
}

void QtRichEdit::focusInEvent(QFocusEvent* event) {
  QPlainTextEdit::focusInEvent(event);
  if (handler_) handler_->OnSetFocus(*this);
}

void QtRichEdit::keyPressEvent(QKeyEvent* event) {
  const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (isReturn && !(multiline_ && wantReturn_)) {
    // Enter belongs to the dialog (its default button) unless the control accepts it.
    event->ignore();
    return;
  }
  if (!handler_) {
    QPlainTextEdit::keyPressEvent(event);
    return;
  }
  if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
    QPlainTextEdit::keyPressEvent(event);  // focus moves on, as between dialog controls
    return;
  }
  const QString text = event->text();
  const bool typesCharacter = !text.isEmpty() && !(event->modifiers() & Qt::ControlModifier);
  bool handled = false;  // the standard handling runs at most once per key press
  auto standard = [&] {
    if (!handled) QPlainTextEdit::keyPressEvent(event);
    handled = true;
  };
  handler_->OnKeyDown(*this, VirtualKeyOf(event->key()), [&] {
    if (!typesCharacter) standard();
  });
  if (!typesCharacter) return;
  for (const char32_t ch : text.toUcs4()) {
    handler_->OnChar(*this, ch, standard);
  }
}
