// The dump editor's table of sequences on the program's own rich-edit control, driven by
// real mouse and key events.
#include <gtest/gtest.h>

#include <QTest>
#include <QTextBlock>

#include "tests/ui/dumpedit/DumpEditCaseRunner.h"
#include "ui/platform/Dialog.h"
#include "ui/qt/QtRichEdit.h"
#include "ui/testing/Screenshot.h"

namespace {

constexpr int kViewIds[] = {35, 36, 38};  // program, data, user ID

// The three views as the main window lays them out, in its fixed-pitch font.
DialogTemplate ViewsTemplate() {
  DialogTemplate t;
  t.id = 601;
  t.title = "dump views";
  t.fontName = "ＭＳ ゴシック";
  t.pointSize = 11;
  t.width = 300;
  t.height = 240;
  const uint32_t multi = ControlStyle::Multiline | ControlStyle::VScroll | ControlStyle::Border;
  t.controls = {
      {kViewIds[0], ControlKind::RichEdit, "", 14, 6, 274, 102, multi | ControlStyle::WantReturn},
      {kViewIds[1], ControlKind::RichEdit, "", 14, 115, 178, 73, multi},
      {kViewIds[2], ControlKind::RichEdit, "", 14, 195, 152, 14, ControlStyle::Border},
  };
  return t;
}

class QtDriver : public DumpEditDriver {
 public:
  explicit QtDriver(int32_t kind) : id_(kViewIds[kind]) {
    editor_.SetViewKind(kind);
    dialog_.AttachInput(id_, &editor_);
  }
  bool Open() {
    if (!dialog_.Create(nullptr)) return false;
    widget_ = dynamic_cast<QtRichEdit*>(dialog_.RichEditItem(id_));
    return widget_ != nullptr;
  }

  // Focused first: taking the focus would place the cursor, and the cases start without one,
  // as a focused view that a command refreshes.
  void Load(int32_t, const std::string& text) override {
    widget_->setFocus();
    widget_->SetText(text);
  }
  void Click(int line, int column) override {
    QTest::mouseClick(widget_->viewport(), Qt::LeftButton, {}, PointOf(line, column));
  }
  void DoubleClick(int line, int column) override {
    // The test library's double-click ends on the double-click press; the user's hand
    // then lets go of the button.
    QTest::mouseDClick(widget_->viewport(), Qt::LeftButton, {}, PointOf(line, column));
    QTest::mouseRelease(widget_->viewport(), Qt::LeftButton, {}, PointOf(line, column));
  }
  void DragWithoutRelease(int line, int from, int to) override {
    QTest::mousePress(widget_->viewport(), Qt::LeftButton, {}, PointOf(line, from));
    const int stride = widget_->LineLength(0) + 1;
    widget_->SetSelection({line * stride + from, line * stride + to});
    dragEnd_ = PointOf(line, to);
  }
  void Release() override {
    QTest::mouseRelease(widget_->viewport(), Qt::LeftButton, {}, dragEnd_);
  }
  void Key(int virtualKey) override {
    switch (virtualKey) {
      case VirtualKey::kLeft:
        return QTest::keyClick(widget_, Qt::Key_Left);
      case VirtualKey::kRight:
        return QTest::keyClick(widget_, Qt::Key_Right);
      case VirtualKey::kUp:
        return QTest::keyClick(widget_, Qt::Key_Up);
      case VirtualKey::kDown:
        return QTest::keyClick(widget_, Qt::Key_Down);
      default:
        return QTest::keyClick(widget_, Qt::Key_Delete);
    }
  }
  void Type(char32_t character) override {
    if (character == U'\b') return QTest::keyClick(widget_, Qt::Key_Backspace);
    QTest::keyClick(widget_, static_cast<char>(character));
  }
  RichEdit& Edit() override { return *widget_; }
  bool IsRed(int position) override {
    QTextCursor probe(widget_->document());
    probe.setPosition(position + 1);
    const QTextCharFormat format = probe.charFormat();
    return format.hasProperty(QTextFormat::ForegroundBrush) &&
           format.foreground().color() == QColor(255, 0, 0);
  }
  const Dialog& Window() const { return dialog_; }

 private:
  // The centre of the character cell; a column past the line's end lies right of it.
  QPoint PointOf(int line, int column) const {
    const QTextBlock block = widget_->document()->findBlockByNumber(line);
    const int length = block.length() - 1;
    QTextCursor at(block);
    at.setPosition(block.position() + std::min(column, length));
    const QRect caret = widget_->cursorRect(at);
    const int width = widget_->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    const int x = column < length
                      ? caret.left() + width / 2
                      : std::min(caret.left() + 3 * width, widget_->viewport()->width() - 2);
    return {x, caret.center().y()};
  }

  Dialog dialog_{ViewsTemplate()};
  CDumpEdit editor_;
  int id_;
  QtRichEdit* widget_ = nullptr;
  QPoint dragEnd_;
};

class DumpEditQtTableTest : public testing::TestWithParam<dumpcases::Case> {};

TEST_P(DumpEditQtTableTest, OnTheProgramsControl) {
  QtDriver driver(GetParam().kind);
  ASSERT_TRUE(driver.Open());
  driver.Load(GetParam().kind, GetParam().text);
  dumpcases::ExpectCase(driver, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Sequences, DumpEditQtTableTest, testing::ValuesIn(dumpcases::All()),
                         dumpcases::CaseName);

}  // namespace
