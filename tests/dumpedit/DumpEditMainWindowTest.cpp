// Editing the main window's three dumps with real clicks and keys, then writing the chip:
// what was typed is what the image and the chip get.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QTextBlock>

#include "tests/ui/MainWindowFixture.h"
#include "ui/main/MainIds.h"
#include "ui/qt/QtRichEdit.h"

namespace {
using namespace main_ids;
using DumpEditInMainWindow = MainWindowFixture;

// Clicks the character at (line, column) of a view and types `keys`.
void ClickAndType(CMainDlg& dlg, int viewId, int line, int column, const char* keys) {
  auto* view = dynamic_cast<QtRichEdit*>(dlg.RichEditItem(viewId));
  ASSERT_NE(view, nullptr) << viewId;
  const QTextBlock block = view->document()->findBlockByNumber(line);
  QTextCursor at(block);
  at.setPosition(block.position() + column);
  view->ensureCursorVisible();
  view->setTextCursor(at);
  view->ensureCursorVisible();
  const QRect caret = view->cursorRect(at);
  const int width = view->fontMetrics().horizontalAdvance(QLatin1Char('0'));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                    QPoint(caret.left() + width / 2, caret.center().y()));
  QTest::keyClicks(view, keys);
}

TEST_F(DumpEditInMainWindow, TypedCellsReachTheImageAndTheChip) {
  Start();
  ClickAndType(*dlg, kProgramView, 0, 8, "0a4");  // word 0: 0A4F
  ClickAndType(*dlg, kProgramView, 2, 49, "Hi");  // word 16: 4869
  ClickAndType(*dlg, kDataView, 1, 11, "7e");     // data byte 9: 7E
  ClickAndType(*dlg, kUserIdView, 0, 32, "z");    // user ID 1: 007A
  EXPECT_EQ(LineOf(dlg->RichEditItem(kProgramView)->Text(), 2).substr(0, 12), "0010H : 4869");

  answerer.Clear();
  answerer.Ok();
  answerer.Ok();
  Click(kWrite);
  EXPECT_EQ(dlg->Image().program[0], 0x0A4F);
  EXPECT_EQ(dlg->Image().program[16], 0x3869) << "a first digit above 3 is taken as 3";
  EXPECT_EQ(dlg->Image().data[9], 0x7E);
  EXPECT_EQ(dlg->Image().userId[1], 0x007A);

  dlg->Image().program[0] = 0;
  dlg->Image().data[9] = 0;
  answerer.Ok();
  answerer.Ok();
  Click(kRead);
  EXPECT_EQ(dlg->Image().program[0], 0x0A4F);
  EXPECT_EQ(dlg->Image().program[16], 0x3869);
  EXPECT_EQ(dlg->Image().data[9], 0x7E);
  EXPECT_EQ(dlg->Image().userId[1], 0x007A);
}

// Pixels of the view drawn in `colour`.
int PixelsOf(QtRichEdit& view, QColor colour) {
  const QImage image = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      count += qRed(line[x]) == colour.red() && qGreen(line[x]) == colour.green() &&
               qBlue(line[x]) == colour.blue();
  }
  return count;
}

int HighlightedPixels(QtRichEdit& view) {
  return PixelsOf(view, view.palette().color(QPalette::Active, QPalette::Highlight));
}

// Each view keeps its one-character cursor when another takes the focus, as a rich-edit
// control does, but only the view with the focus shows it: that is where keys go.
TEST_F(DumpEditInMainWindow, OnlyTheViewWithTheFocusShowsItsCursor) {
  Start();
  QWidget* window = static_cast<QWidget*>(dlg->NativeHandle());
  QApplication::setActiveWindow(window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  const int views[] = {kProgramView, kDataView, kUserIdView};
  ClickAndType(*dlg, kDataView, 0, 8, "4");  // a red digit under the data view's cursor
  for (int id : views) ClickAndType(*dlg, id, 0, 8, "");
  for (int focused : views) {
    ClickAndType(*dlg, focused, 0, 8, "");
    for (int id : views) {
      auto* view = dynamic_cast<QtRichEdit*>(dlg->RichEditItem(id));
      ASSERT_NE(view, nullptr);
      SCOPED_TRACE("focus on " + std::to_string(focused) + ", view " + std::to_string(id));
      EXPECT_EQ(view->hasFocus(), id == focused);
      EXPECT_EQ(view->Selection().end - view->Selection().start, 1) << "the cursor is kept";
      if (id == focused) {
        EXPECT_GT(HighlightedPixels(*view), 0);
      } else {
        EXPECT_EQ(HighlightedPixels(*view), 0);
        if (id == kDataView) {
          EXPECT_GT(PixelsOf(*view, QColor(255, 0, 0)), 0) << "the digit under it stays red";
        }
      }
    }
  }
  // Keys go to the view that shows its cursor, and only there.
  const std::string program = dlg->RichEditItem(kProgramView)->Text();
  const std::string data = dlg->RichEditItem(kDataView)->Text();
  QTest::keyClicks(QApplication::focusWidget(), "5");
  EXPECT_EQ(TextOf(kUserIdView).substr(8, 4), "507F");
  EXPECT_EQ(TextOf(kProgramView), program);
  EXPECT_EQ(TextOf(kDataView), data);
}

}  // namespace
