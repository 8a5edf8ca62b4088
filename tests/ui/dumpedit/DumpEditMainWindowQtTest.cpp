// Only the view with the focus shows its cursor, told from the pixels Qt draws.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>

#include "tests/support/MainWindowFixture.h"
#include "tests/support/ViewInput.h"
#include "ui/main/MainIds.h"
#include "ui/qt/QtRichEdit.h"

namespace {
using namespace main_ids;
using DumpEditInMainWindowTest = MainWindowFixture;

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
TEST_F(DumpEditInMainWindowTest, OnlyTheViewWithTheFocusShowsItsCursor) {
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
