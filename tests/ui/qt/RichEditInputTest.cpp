// The Qt side of a rich-edit control's input; the routing to its handler through the layer is
// in tests/ui/platform/LayerRichEditInputTest.cpp.
#include <gtest/gtest.h>

#include <QTest>

#include "tests/support/RichEditInputFixture.h"
#include "tests/ui/qt/LayerTestDialogs.h"
#include "ui/qt/QtRichEdit.h"

namespace {
class RichEditInputTest : public RichEditInputFixture {
 protected:
  void SetUp() override {
    RichEditInputFixture::SetUp();
    widget = dynamic_cast<QtRichEdit*>(edit);
    ASSERT_NE(widget, nullptr);
  }
  QtRichEdit* widget = nullptr;
};

TEST_F(RichEditInputTest, PasteShortcutIsAKeyLikeAnyOther) {
  QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
  // The modifier is a key press of its own, as on the platform.
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"key 17", "key 86"}));
  EXPECT_EQ(edit->Text(), "0000H : 3FFF");
}

TEST(VirtualKeysTest, QtKeysMapToThePlatformCodes) {
  struct Case {
    int qt;
    int vk;
  };
  const Case cases[] = {{Qt::Key_Left, 0x25}, {Qt::Key_Up, 0x26},     {Qt::Key_Right, 0x27},
                        {Qt::Key_Down, 0x28}, {Qt::Key_Delete, 0x2E}, {Qt::Key_Backspace, 0x08},
                        {Qt::Key_A, 'A'},     {Qt::Key_7, '7'},       {Qt::Key_F1, 0}};
  for (const Case& c : cases) EXPECT_EQ(VirtualKeyOf(c.qt), c.vk) << c.qt;
}
}  // namespace
