// The Qt widgets of the layer's controls; their behaviour through the layer is in
// tests/ui/platform/LayerControlsTest.cpp.
#include <gtest/gtest.h>

#include <QPushButton>

#include "tests/support/LayerDialogs.h"
#include "tests/ui/qt/LayerTestDialogs.h"
#include "ui/platform/Dialog.h"

namespace {
TEST(ControlsTest, TwoLineLabelBreaksButKeepsItsText) {
  Dialog dlg(ControlsTemplate());
  ASSERT_TRUE(dlg.Create(nullptr));
  Button* button = dlg.ButtonItem(27);
  EXPECT_EQ(button->Text(), "HEX 開く");
  QPushButton* widget = nullptr;
  for (QPushButton* b : WindowOf(dlg)->findChildren<QPushButton*>()) widget = b;
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->text().toStdString(), "HEX\n開く");
}
}  // namespace
