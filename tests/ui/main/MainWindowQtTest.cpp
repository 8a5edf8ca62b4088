// What of the main window only Qt's own widgets tell: the header labels, the tooltips and the
// system menu as actions.
#include <QLabel>
#include <QPushButton>

#include "tests/support/MainWindowFixture.h"
#include "ui/main/MainIds.h"
#include "ui/main/MainTemplates.h"

namespace {
using namespace main_ids;
using MainWindowQtTest = MainWindowFixture;

// The cast is unchecked, so it holds only while the dialog's native handle really is a QWidget;
// the child and action searches below depend on that.
QWidget* Window(const Dialog& dialog) {
  return static_cast<QWidget*>(dialog.NativeHandle());
}

TEST_F(MainWindowQtTest, HeaderLabelsShowAndNoTemplatePlaceholder) {
  Start();
  QStringList labels;
  for (const QLabel* label : Window(*dlg)->findChildren<QLabel*>()) labels << label->text();
  // Whole strings are compared, so the padding that lines a header up with its dump columns counts
  // too.
  for (const char* header :
       {"         +00  +01  +02  +03  +04  +05  +06  +07  ASCII",
        "        +0 +1 +2 +3 +4 +5 +6 +7  ASCII", "         +00  +01  +02  +03  ASCII"}) {
    EXPECT_TRUE(labels.contains(QString::fromUtf8(header))) << header;
  }
  EXPECT_FALSE(labels.contains(QStringLiteral("Static")));
}

TEST_F(MainWindowQtTest, TenButtonsCarryTheirTooltipsAndTheOthersNone) {
  Start();
  int withTip = 0;
  for (const auto& [id, text] : MainTooltips()) {
    ++withTip;
    bool found = false;
    for (const QPushButton* button : Window(*dlg)->findChildren<QPushButton*>()) {
      if (button->toolTip().toStdString() == text) found = true;
    }
    EXPECT_TRUE(found) << text;
  }
  EXPECT_EQ(withTip, 10);
  int untipped = 0;
  for (const QPushButton* button : Window(*dlg)->findChildren<QPushButton*>()) {
    if (button->toolTip().isEmpty()) ++untipped;
  }
  // Together with the ten above this accounts for the window's 14 push buttons; a new button must
  // either join the tooltip table or raise this number.
  EXPECT_EQ(untipped, 4) << "HELP, both 設定 and 自動";
}

TEST_F(MainWindowQtTest, VersionBoxOpensFromTheSystemMenuItem) {
  Start();
  const QList<QAction*> actions = Window(*dlg)->actions();
  // ASSERT ends the test before the indexing below could run past a shorter list.
  ASSERT_EQ(actions.size(), 2);
  EXPECT_TRUE(actions[0]->isSeparator());
  EXPECT_EQ(actions[1]->text().toStdString(), "Tesvo のﾊﾞｰｼﾞｮﾝ情報(&A)...");
  EXPECT_EQ(actions[1]->shortcut(), QKeySequence(QStringLiteral("Alt+A")));

  // The reply has to be queued first, because the box opens and is answered inside trigger().
  answerer.Ok();
  actions[1]->trigger();
  ASSERT_EQ(answerer.Seen().size(), 1u);
  EXPECT_EQ(answerer.Seen()[0].templateId, kVersionDialog);
  EXPECT_FALSE(answerer.Seen()[0].unexpected);
}
}  // namespace
