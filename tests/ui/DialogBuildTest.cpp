#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "tests/ui/LayerTestDialogs.h"
#include "ui/platform/Dialog.h"
#include "ui/qt/QtFonts.h"
#include "ui/testing/ModalAnswerer.h"
#include "ui/testing/TextFit.h"

namespace {
using K = ControlKind;

DialogTemplate SampleTemplate() {
  DialogTemplate t;
  t.id = 500;
  t.title = "sample";
  t.fontName = "ＭＳ ゴシック";
  t.pointSize = 11;
  t.width = 200;
  t.height = 100;
  t.controls = {
      {10, K::PushButton, "push", 7, 6, 25, 25, ControlStyle::None},
      {11, K::Label, "Static", 40, 6, 60, 10, ControlStyle::None},
      {12, K::Edit, "", 40, 20, 60, 12, ControlStyle::None},
      {kNoId, K::GroupBox, "frame", 2, 2, 120, 60, ControlStyle::None},
      {kIdOk, K::DefPushButton, "OK", 100, 80, 40, 14, ControlStyle::None},
      {kIdCancel, K::PushButton, "キャンセル", 150, 80, 40, 14, ControlStyle::None},
  };
  return t;
}

class SampleDlg : public Dialog {
 public:
  SampleDlg() : Dialog(SampleTemplate()) {
    BindText(11, &label);
    BindText(12, &edit);
  }
  std::string label;
  std::string edit = "typed";
  std::function<void(SampleDlg&)> onInit;
  std::vector<int> sysCommands;
  int closes = 0;

 protected:
  bool OnInitDialog() override {
    Dialog::OnInitDialog();
    if (onInit) onInit(*this);
    return true;
  }
  void OnSysCommand(int command) override { sysCommands.push_back(command); }
  void OnClose() override {
    ++closes;
    Dialog::OnClose();
  }
};

TEST(DialogBuild, ControlsSitWhereTheirDialogUnitsSay) {
  SampleDlg dlg;
  ASSERT_TRUE(dlg.Create(nullptr));
  const DialogBaseUnits base = BaseUnitsOf(DialogFont("ＭＳ ゴシック", 11));
  ASSERT_GT(base.charWidth, 0);
  QWidget* window = WindowOf(dlg);
  EXPECT_EQ(window->width(), DialogUnitsToPixelsX(200, base));
  EXPECT_EQ(window->height(), DialogUnitsToPixelsY(100, base));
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

TEST(DialogBuild, ATextLongerThanItsControlWidensTheUnitAcross) {
  SampleDlg dlg;
  dlg.label = "a label that is longer than sixty units";  // given by the initialisation
  ASSERT_TRUE(dlg.Create(nullptr));
  const DialogBaseUnits font = BaseUnitsOf(DialogFont("ＭＳ ゴシック", 11));
  QWidget* window = WindowOf(dlg);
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

TEST(DialogBuild, DataExchangeRunsBothWaysInBindingOrder) {
  SampleDlg dlg;
  ASSERT_TRUE(dlg.Create(nullptr));
  // Initialisation exchanged towards the controls: the template text "Static" is gone.
  EXPECT_EQ(dlg.Item(11)->Text(), "");
  EXPECT_EQ(dlg.Item(12)->Text(), "typed");
  dlg.Item(12)->SetText("changed");
  dlg.UpdateData(true);
  EXPECT_EQ(dlg.edit, "changed");
  dlg.label = "shown";
  dlg.UpdateData(false);
  EXPECT_EQ(dlg.Item(11)->Text(), "shown");
}

TEST(DialogBuild, ModalRunReturnsTheEndingValue) {
  struct Case {
    const char* name;
    std::function<void(SampleDlg&)> end;
    int expected;
  };
  const Case cases[] = {
      {"OK button without handler", [](SampleDlg& d) { d.ButtonItem(kIdOk)->Click(); }, kIdOk},
      {"Cancel button", [](SampleDlg& d) { d.ButtonItem(kIdCancel)->Click(); }, kIdCancel},
      {"Escape", [](SampleDlg& d) { QTest::keyClick(WindowOf(d), Qt::Key_Escape); }, kIdCancel},
      {"close box", [](SampleDlg& d) { WindowOf(d)->close(); }, kIdCancel},
      {"any value", [](SampleDlg& d) { d.EndDialog(0x378); }, 0x378},
  };
  for (const Case& c : cases) {
    SampleDlg dlg;
    dlg.onInit = [&](SampleDlg& d) { QTimer::singleShot(0, WindowOf(d), [&d, &c] { c.end(d); }); };
    EXPECT_EQ(dlg.DoModal(), c.expected) << c.name;
    EXPECT_FALSE(dlg.HasWindow()) << c.name;
  }
}

TEST(DialogBuild, OkCopiesTheControlsToTheMembers) {
  SampleDlg dlg;
  dlg.onInit = [](SampleDlg& d) {
    d.Item(12)->SetText("entered");
    QTimer::singleShot(0, WindowOf(d), [&d] { d.ButtonItem(kIdOk)->Click(); });
  };
  EXPECT_EQ(dlg.DoModal(), kIdOk);
  EXPECT_EQ(dlg.edit, "entered");
}

TEST(DialogBuild, EndingDuringInitialisationNeverShowsTheDialog) {
  SampleDlg dlg;
  bool shown = false;
  dlg.onInit = [&](SampleDlg& d) {
    d.EndDialog(7);
    QTimer::singleShot(0, [&] { shown = true; });
  };
  EXPECT_EQ(dlg.DoModal(), 7);
  EXPECT_FALSE(shown) << "no event loop ran";
}

TEST(DialogBuild, PostedCloseReachesOnCloseOnceTheLoopRuns) {
  SampleDlg dlg;
  dlg.onInit = [](SampleDlg& d) { d.PostClose(); };
  EXPECT_EQ(dlg.DoModal(), kIdCancel);
  EXPECT_EQ(dlg.closes, 1);
}

TEST(DialogBuild, ModelessDialogDisablesAndReenablesItsOwner) {
  SampleDlg owner;
  ASSERT_TRUE(owner.Create(nullptr));
  SampleDlg child;
  ASSERT_TRUE(child.Create(&owner));
  EXPECT_EQ(child.Owner(), &owner);
  EXPECT_EQ(WindowOf(child)->parentWidget(), WindowOf(owner));
  owner.EnableWindow(false);
  EXPECT_FALSE(owner.IsWindowEnabled());
  owner.EnableWindow(true);
  EXPECT_TRUE(owner.IsWindowEnabled());
  EXPECT_FALSE(child.Create(&owner)) << "already created";
  child.Destroy();
  EXPECT_TRUE(owner.HasWindow());
}

TEST(DialogBuild, SystemMenuItemIsReachedByItsMnemonic) {
  SampleDlg dlg;
  dlg.onInit = [](SampleDlg& d) { d.AppendSystemMenuItem(16, "Tesvo のﾊﾞｰｼﾞｮﾝ情報(&A)..."); };
  ASSERT_TRUE(dlg.Create(nullptr));
  const QList<QAction*> actions = WindowOf(dlg)->actions();
  ASSERT_EQ(actions.size(), 2);
  EXPECT_TRUE(actions[0]->isSeparator());
  EXPECT_EQ(actions[1]->text().toStdString(), "Tesvo のﾊﾞｰｼﾞｮﾝ情報(&A)...");
  EXPECT_EQ(actions[1]->shortcut(), QKeySequence(QStringLiteral("Alt+A")));
  actions[1]->trigger();
  EXPECT_EQ(dlg.sysCommands, std::vector<int>{16});
  dlg.AppendSystemMenuItem(17, "");
  EXPECT_EQ(WindowOf(dlg)->actions().size(), 2) << "an empty item text adds nothing";
}

TEST(DialogBuild, TooltipsBelongToTheirControlsOnly) {
  SampleDlg dlg;
  dlg.AddTooltip(10, "before the window");
  ASSERT_TRUE(dlg.Create(nullptr));
  dlg.AddTooltip(12, "after the window");
  auto* window = WindowOf(dlg);
  EXPECT_EQ(window->findChild<QPushButton*>()->toolTip().toStdString(), "before the window");
  for (QLabel* label : window->findChildren<QLabel*>()) EXPECT_TRUE(label->toolTip().isEmpty());
}

TEST(DialogBuild, CaptionChangesWhileTheTemplateStays) {
  SampleDlg dlg;
  ASSERT_TRUE(dlg.Create(nullptr));
  EXPECT_EQ(dlg.WindowText(), "sample");
  dlg.SetWindowText("書き込み中(プログラム)");
  EXPECT_EQ(WindowOf(dlg)->windowTitle().toStdString(), "書き込み中(プログラム)");
  EXPECT_EQ(dlg.Template().title, "sample") << "the template stays as it was";
}
}  // namespace
