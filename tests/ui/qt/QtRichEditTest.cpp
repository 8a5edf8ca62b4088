// What only the Qt control shows; the rich-edit contract itself runs in
// tests/ui/qt/QtRichEditContractTest.cpp.
#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include "tests/support/RichEditDialog.h"
#include "tests/ui/qt/LayerTestDialogs.h"
#include "ui/qt/QtRichEdit.h"

namespace {
// The ASSERTs in SetUp stop a test before its body runs, so the bodies use edit and widget without
// null checks. Both point at control 30, which the dialog owns.
class RichEditTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dlg.Create(nullptr));
    edit = dlg.RichEditItem(30);
    ASSERT_NE(edit, nullptr);
    widget = dynamic_cast<QtRichEdit*>(edit);
    ASSERT_NE(widget, nullptr);
  }
  Dialog dlg{RichEditTemplate()};
  RichEdit* edit = nullptr;
  QtRichEdit* widget = nullptr;
};

TEST_F(RichEditTest, WindowTextIsTheControlsText) {
  // Text with two CRLF breaks, so a conversion of line ends has to come out alike on both reading
  // paths.
  edit->SetText("0000H : 3FFF\r\n0008H : 0000\r\nlast");
  EXPECT_EQ(dlg.Item(30)->Text(), edit->Text());
}

TEST_F(RichEditTest, ReadOnlyReachesTheWidget) {
  RichEdit* line = dlg.RichEditItem(31);
  ASSERT_NE(line, nullptr);
  line->SetReadOnly(true);
  EXPECT_TRUE(dynamic_cast<QtRichEdit*>(line)->isReadOnly());
}
}  // namespace
