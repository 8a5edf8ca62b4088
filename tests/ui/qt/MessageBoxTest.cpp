/*
 * Drives message boxes, file dialogs, the tick counter, the wait cursor and the shell opener of
 * the platform layer on Qt. Modal calls block, so a ModalAnswerer gets its replies beforehand,
 * uses them in the order queued and records each modal in Seen(). File dialogs are answered in the
 * layer by default, or in the real QFileDialog with FileDialogs::kInTheToolkit. The wait cursor
 * and the shell opener outlive a single call, so the tests that change them put them back.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include "tests/ui/qt/LayerTestDialogs.h"
#include "ui/platform/Platform.h"
#include "ui/qt/QtFileFilter.h"
#include "ui/testing/ModalAnswerer.h"

namespace {
// Each entry is a display name and a pattern separated by '|', and a double '|' ends the list.
// This one holds two entries.
constexpr const char* kHexFilter = "Hexファイル(*.hex)|*.hex|すべてのファイル(*.*)|*.*||";

TEST(MessageBoxTest, ReturnsTheButtonPressed) {
  ModalAnswerer answerer;
  answerer.Ok();
  answerer.Cancel();
  // This reply meets the box that has just an OK button, where cancelling still yields kIdOk.
  answerer.Cancel();
  EXPECT_EQ(ui::ShowMessageBox("書込みますがよろしいですか?", ui::MessageButtons::OkCancel), kIdOk);
  EXPECT_EQ(ui::ShowMessageBox("書込みますがよろしいですか?", ui::MessageButtons::OkCancel),
            kIdCancel);
  EXPECT_EQ(ui::ShowMessageBox("消去完了!"), kIdOk) << "Escape on a lone OK is OK";
  ASSERT_EQ(answerer.Seen().size(), 3u);
  EXPECT_EQ(answerer.Seen()[0].title, "Tesvo");
  EXPECT_EQ(answerer.MessageTexts()[2], "消去完了!");
  EXPECT_FALSE(answerer.Seen()[0].unexpected);
}

TEST(MessageBoxTest, CarriesTheExclamationIconAndJapaneseButtons) {
  ModalAnswerer answerer;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString ok, cancel;
  answerer.Ok();
  QTimer probe;
  // ShowMessageBox does not return while the box is open, so a timer running in the box's own
  // event loop reads the icon and button texts.
  QObject::connect(&probe, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      icon = box->icon();
      ok = box->button(QMessageBox::Ok)->text();
      cancel = box->button(QMessageBox::Cancel)->text();
    }
  });
  probe.start(1);
  ui::ShowMessageBox("消去しますがよろしいですか", ui::MessageButtons::OkCancel, "題");
  EXPECT_EQ(icon, QMessageBox::Warning);
  EXPECT_EQ(cancel.toStdString(), "キャンセル");
  // The string starts out empty, so this also shows that the probe met the box.
  EXPECT_FALSE(ok.isEmpty());
  EXPECT_EQ(answerer.Seen().at(0).title, "題");
}

TEST(MessageBoxTest, UnexpectedModalIsCancelledAndRecorded) {
  ModalAnswerer answerer;
  // With no reply queued the box is cancelled and marked unexpected, so a forgotten reply does not
  // hang the test.
  EXPECT_EQ(ui::ShowMessageBox("?", ui::MessageButtons::OkCancel), kIdCancel);
  ASSERT_EQ(answerer.Seen().size(), 1u);
  EXPECT_TRUE(answerer.Seen()[0].unexpected);
}

TEST(FileDialogsTest, FilterEntriesBecomeNameFiltersAndStarDotStarMatchesAll) {
  const QStringList filters = QtNameFilters(kHexFilter);
  ASSERT_EQ(filters.size(), 2);
  EXPECT_EQ(filters[0].toStdString(), "Hexファイル(*.hex) (*.hex)");
  // The pattern "*.*" turns into "*", because in a Qt name filter "*.*" would leave out names
  // without a dot. The display name keeps its own "(*.*)", and the working pattern follows in the
  // last parentheses.
  EXPECT_EQ(filters[1].toStdString(), "すべてのファイル(*.*) (*)");
  EXPECT_TRUE(QtNameFilters("").isEmpty());
}

TEST(FileDialogsTest, OpenReturnsTheChosenFileAndCancelReturnsNothing) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("blink.hex"));
  QFile file(path);
  // The file is created first, since the toolkit's open dialog accepts an existing file.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(":00000001FF\r\n");
  file.close();
  ModalAnswerer answerer("modal", FileDialogs::kInTheToolkit);
  answerer.ChooseFile(path.toStdString());
  // An empty name means cancel, which the caller sees as nullopt and not as an empty path.
  answerer.ChooseFile("");
  EXPECT_EQ(ui::OpenFileDialog(nullptr, kHexFilter, ""), path.toStdString());
  EXPECT_EQ(ui::OpenFileDialog(nullptr, kHexFilter, ""), std::nullopt);
  EXPECT_EQ(answerer.Seen().at(0).kind, ModalSeen::Kind::FileDialog);
}

TEST(FileDialogsTest, SaveAddsTheDefaultExtension) {
  QTemporaryDir dir;
  ModalAnswerer answerer("modal", FileDialogs::kInTheToolkit);
  answerer.ChooseFile(dir.filePath(QStringLiteral("out")).toStdString());
  EXPECT_EQ(ui::SaveFileDialog(nullptr, kHexFilter, ".hex"),
            dir.filePath(QStringLiteral("out.hex")).toStdString());
}

// Within a run, each file dialog starts in the folder of the file last chosen, open or save.
TEST(FileDialogsTest, StartInTheFolderOfTheLastFileChosen) {
  QTemporaryDir first, second;
  const QString opened = first.filePath(QStringLiteral("a.hex"));
  QFile file(opened);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  std::vector<std::string> startedIn;
  // Runs while each dialog is open and notes its folder. The "none" entry keeps the indexes of
  // startedIn in step with the replies even if no QFileDialog is active.
  const auto noteFolder = [&] {
    const auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    startedIn.push_back(dialog ? dialog->directory().absolutePath().toStdString() : "none");
  };
  ModalAnswerer answerer("modal", FileDialogs::kInTheToolkit);
  // Five dialogs follow: an open that picks a file in the first folder, a cancelled save, a save
  // into the second folder, and two cancelled opens, the last after the second folder is removed.
  // The start folder of the first dialog is not checked, since it depends on what was chosen
  // earlier in the run.
  answerer.Reply({kIdOk, opened.toStdString(), {}, noteFolder});
  answerer.Reply({kIdCancel, "", {}, noteFolder});
  answerer.Reply({kIdOk, second.filePath(QStringLiteral("out.hex")).toStdString(), {}, noteFolder});
  answerer.Reply({kIdCancel, "", {}, noteFolder});
  answerer.Reply({kIdCancel, "", {}, noteFolder});
  EXPECT_TRUE(ui::OpenFileDialog(nullptr, kHexFilter, ""));
  EXPECT_FALSE(ui::SaveFileDialog(nullptr, kHexFilter, ".hex"));
  EXPECT_TRUE(ui::SaveFileDialog(nullptr, kHexFilter, ".hex"));
  EXPECT_FALSE(ui::OpenFileDialog(nullptr, kHexFilter, ""));
  ASSERT_TRUE(second.remove());
  EXPECT_FALSE(ui::OpenFileDialog(nullptr, kHexFilter, ""));
  const std::string firstFolder = QDir(first.path()).absolutePath().toStdString();
  const std::string secondFolder = QDir(second.path()).absolutePath().toStdString();
  ASSERT_EQ(startedIn.size(), 5u);
  EXPECT_EQ(startedIn[1], firstFolder) << "the save starts where the file was opened";
  EXPECT_EQ(startedIn[2], firstFolder) << "a cancelled dialog changes nothing";
  EXPECT_EQ(startedIn[3], secondFolder);
  EXPECT_EQ(startedIn[4], QDir::currentPath().toStdString()) << "that folder is gone";
}

// The window tests answer file dialogs in the layer: what the program asked is seen, a name
// is taken as typed (the default extension added where it has none), and no toolkit dialog
// opens; the answerer's end restores the dialogs.
TEST(FileDialogsTest, AnswererInTheLayerTakesTheToolkitsPlace) {
  bool toolkitDialogShown = false;
  QTimer probe;
  QObject::connect(&probe, &QTimer::timeout, [&] {
    if (qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
      toolkitDialogShown = true;
      // Closing a toolkit dialog that does appear lets the test fail instead of waiting for a
      // user.
      QApplication::activeModalWidget()->close();
    }
  });
  probe.start(1);
  {
    ModalAnswerer answerer;
    answerer.ChooseFile("/tmp/書込み");
    answerer.ChooseFile("/tmp/dump.txt");
    // The dot in the folder name "a.b" is no extension of the file, so ".hex" is still added,
    // while "dump.txt" above keeps its own.
    answerer.ChooseFile("/tmp/a.b/blink");
    answerer.ChooseFile("");
    EXPECT_EQ(ui::SaveFileDialog(nullptr, kHexFilter, ".hex"), "/tmp/書込み.hex");
    EXPECT_EQ(ui::SaveFileDialog(nullptr, kHexFilter, ".hex"), "/tmp/dump.txt");
    EXPECT_EQ(ui::OpenFileDialog(nullptr, kHexFilter, ".hex"), "/tmp/a.b/blink.hex");
    EXPECT_EQ(ui::OpenFileDialog(nullptr, kHexFilter, ""), std::nullopt);
    // Both this call and the one before return nullopt, but the earlier one used the queued empty
    // reply. Only this one is recorded as unexpected.
    EXPECT_EQ(ui::OpenFileDialog(nullptr, kHexFilter, ""), std::nullopt) << "none queued";
    ASSERT_EQ(answerer.Seen().size(), 5u);
    EXPECT_EQ(answerer.Seen()[0].kind, ModalSeen::Kind::FileDialog);
    EXPECT_EQ(answerer.Seen()[0].text, kHexFilter);
    EXPECT_FALSE(answerer.Seen()[3].unexpected);
    EXPECT_TRUE(answerer.Seen()[4].unexpected);
  }
  EXPECT_FALSE(toolkitDialogShown);
  // The probe must stop here, or it would close the toolkit dialog that is wanted next.
  probe.stop();
  ModalAnswerer toolkit("modal", FileDialogs::kInTheToolkit);
  toolkit.ChooseFile("");
  EXPECT_EQ(ui::OpenFileDialog(nullptr, kHexFilter, ""), std::nullopt);
  EXPECT_EQ(toolkit.Seen().size(), 1u) << "answered in the toolkit's dialog";
}

TEST(PlatformTest, TickCounterAdvancesWithSleepAndWaitCursorNests) {
  const uint32_t start = ui::TickCount();
  ui::Sleep(20);
  // The limit of 19 for a sleep of 20 leaves room for one tick of rounding. The unsigned
  // difference stays right even if the counter wraps in between.
  EXPECT_GE(ui::TickCount() - start, 19u);
  ui::BeginWaitCursor();
  {
    // Leaving this block takes away just the inner level. Qt keeps override cursors on a stack, so
    // the outer one lasts until EndWaitCursor.
    ui::WaitCursor inner;
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  }
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor) << "still the outer one";
  ui::EndWaitCursor();
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(PlatformTest, ShellOpenResolvesAgainstTheCurrentDirectory) {
  std::string opened;
  ui::SetShellOpener([&](const std::string& path) { opened = path; });
  ui::ShellOpen("Help.txt");
  // The recorder refers to a local variable, so it must be removed before the test ends.
  ui::SetShellOpener({});
  EXPECT_EQ(opened, QDir::current().absoluteFilePath(QStringLiteral("Help.txt")).toStdString());
}
}  // namespace
