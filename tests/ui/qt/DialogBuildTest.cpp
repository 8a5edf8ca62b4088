// The Qt windows of the layer's dialogs: geometry, fonts, actions, tooltips. The dialogs' behaviour
// through the layer is in tests/ui/platform/LayerDialogTest.cpp.
#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "tests/support/LayerDialogs.h"
#include "tests/ui/qt/LayerTestDialogs.h"
#include "ui/platform/Dialog.h"
#include "ui/qt/QtFonts.h"
#include "ui/testing/ModalAnswerer.h"
#include "ui/testing/TextFit.h"

namespace {
TEST(DialogBuildTest, ControlsSitWhereTheirDialogUnitsSay) {
  ProbeDlg dlg;
  ASSERT_TRUE(dlg.Create(nullptr));
  // The expected pixels are worked out from the base units of the dialog's font, so the test holds
  // for whatever size that font has on the machine. The window is 200 by 100 units and the button
  // 25 by 25 at (7, 6).
  const DialogBaseUnits base = BaseUnitsOf(DialogFont("ＭＳ ゴシック", 11));
  ASSERT_GT(base.charWidth, 0);
  QWidget* window = WindowOf(dlg);
  EXPECT_EQ(window->width(), DialogUnitsToPixelsX(200, base));
  EXPECT_EQ(window->height(), DialogUnitsToPixelsY(100, base));
  // Equal minimum and maximum sizes are what keeps a Qt window from being resized.
  EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "not resizable";
  auto* button = window->findChild<QPushButton*>();
  ASSERT_NE(button, nullptr);
  const PixelRect expected = DialogRectToPixels(7, 6, 25, 25, base);
  EXPECT_EQ(button->geometry(), QRect(expected.x, expected.y, expected.width, expected.height));
  // The frame is behind the controls and lets their clicks through.
  auto* frame = window->findChild<QGroupBox*>();
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->testAttribute(Qt::WA_TransparentForMouseEvents));
  EXPECT_EQ(window->childAt(button->geometry().center()), button);
  dlg.Destroy();
  EXPECT_FALSE(dlg.HasWindow());
  EXPECT_EQ(dlg.Item(10), nullptr);
}

TEST(DialogBuildTest, ATextLongerThanItsControlWidensTheUnitAcross) {
  ProbeDlg dlg;
  // The member is set before Create, so the exchange during initialisation puts the long text into
  // the label. The window has to widen for the text the label really shows, not for the one in the
  // template.
  dlg.label = "a label that is longer than sixty units";  // given by the initialisation
  ASSERT_TRUE(dlg.Create(nullptr));
  const DialogBaseUnits font = BaseUnitsOf(DialogFont("ＭＳ ゴシック", 11));
  QWidget* window = WindowOf(dlg);
  // The horizontal unit grows for the whole dialog, not just for the label, which is why the label
  // and the edit box below still agree in x and width. Vertical positions keep the font's own
  // unit, as the label's y of 6 units shows.
  EXPECT_GT(window->width(), DialogUnitsToPixelsX(200, font));
  EXPECT_EQ(window->height(), DialogUnitsToPixelsY(100, font)) << "the unit down stays";
  EXPECT_EQ(CutTexts(dlg), std::vector<std::string>{});
  // Still the template's arrangement: the label and the box under it share their columns.
  auto* label = window->findChild<QLabel*>();
  auto* box = window->findChild<QLineEdit*>();
  ASSERT_TRUE(label && box);
  EXPECT_EQ(label->x(), box->x());
  EXPECT_EQ(label->width(), box->width());
  EXPECT_EQ(label->y(), DialogUnitsToPixelsY(6, font));
}

TEST(DialogBuildTest, ModelessDialogIsAWindowOfItsOwner) {
  ProbeDlg owner;
  ASSERT_TRUE(owner.Create(nullptr));
  ProbeDlg child;
  ASSERT_TRUE(child.Create(&owner));
  // The owner given to Create becomes the Qt parent of the child's window.
  EXPECT_EQ(WindowOf(child)->parentWidget(), WindowOf(owner));
}

TEST(DialogBuildTest, SystemMenuItemIsReachedByItsMnemonic) {
  ProbeDlg dlg;
  dlg.onInit = [](ProbeDlg& d) { d.AppendSystemMenuItem(16, "Tesvo のﾊﾞｰｼﾞｮﾝ情報(&A)..."); };
  ASSERT_TRUE(dlg.Create(nullptr));
  const QList<QAction*> actions = WindowOf(dlg)->actions();
  // The first item appended brings a separator with it, so one call gives two actions.
  ASSERT_EQ(actions.size(), 2);
  EXPECT_TRUE(actions[0]->isSeparator());
  EXPECT_EQ(actions[1]->text().toStdString(), "Tesvo のﾊﾞｰｼﾞｮﾝ情報(&A)...");
  // The "&A" inside the text supplies the shortcut Alt+A; the text itself keeps its marker.
  EXPECT_EQ(actions[1]->shortcut(), QKeySequence(QStringLiteral("Alt+A")));
  // Triggering the action stands for choosing the menu item, and the dialog must receive the id it
  // was appended with, 16.
  actions[1]->trigger();
  EXPECT_EQ(dlg.sysCommands, std::vector<int>{16});
  dlg.AppendSystemMenuItem(17, "");
  EXPECT_EQ(WindowOf(dlg)->actions().size(), 2) << "an empty item text adds nothing";
}

TEST(DialogBuildTest, TooltipsBelongToTheirControlsOnly) {
  ProbeDlg dlg;
  // There is no widget yet, so the dialog has to keep this text and apply it when Create builds
  // the button. The tooltip for control 12 is given to a living window instead.
  dlg.AddTooltip(10, "before the window");
  ASSERT_TRUE(dlg.Create(nullptr));
  dlg.AddTooltip(12, "after the window");
  auto* window = WindowOf(dlg);
  EXPECT_EQ(window->findChild<QPushButton*>()->toolTip().toStdString(), "before the window");
  // Neither tooltip may spill over to a label.
  for (QLabel* label : window->findChildren<QLabel*>()) EXPECT_TRUE(label->toolTip().isEmpty());
}

TEST(DialogBuildTest, CaptionIsTheWindowTitle) {
  ProbeDlg dlg;
  ASSERT_TRUE(dlg.Create(nullptr));
  EXPECT_EQ(WindowOf(dlg)->windowTitle().toStdString(), "sample");
  // The change is made on a living window and must reach its Qt title, not just the layer's own
  // text.
  dlg.SetWindowText("書き込み中(プログラム)");
  EXPECT_EQ(WindowOf(dlg)->windowTitle().toStdString(), "書き込み中(プログラム)");
}
}  // namespace
