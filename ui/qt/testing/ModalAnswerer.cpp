#include "ui/testing/ModalAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include "ui/platform/Application.h"
#include "ui/platform/Platform.h"
#include "ui/qt/QtDialogLookup.h"
#include "ui/qt/QtText.h"
#include "ui/testing/Screenshot.h"

struct ModalAnswerer::State : ModalAnswerer::Log {
  std::string screenshotPrefix;
  QTimer timer;
  QPointer<QWidget> lastAnswered;
  uint32_t answeredAt = 0;
  // The name chosen for the toolkit's file dialog now up, until the dialog takes it.
  std::string fileNameOffered;
  int shots = 0;

  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    if (modal == lastAnswered) {
      // The toolkit's file dialog looks the name up in a folder model that fills in on a
      // thread of its own, and may not take it until it has: offer it again until it does.
      if (auto* files = qobject_cast<QFileDialog*>(modal); files && !fileNameOffered.empty()) {
        Choose(*files, fileNameOffered);
      }
      // An answer the window did not take (a file dialog refusing the name, say) would
      // leave the test waiting for ever: close it as unexpected.
      if (modal->isVisible() && ui::TickCount() - answeredAt >= kAnswerTakenWithinMs) {
        RecordAnswerNotTaken(FromQt(modal->windowTitle()));
        fileNameOffered.clear();
        if (auto* plain = qobject_cast<QDialog*>(modal)) plain->reject();
      }
      return;
    }
    answeredAt = ui::TickCount();
    fileNameOffered.clear();
    Dialog* dialog = DialogOfWidget(modal);
    // The program's main window runs modally too, but it is the thing under test.
    if (dialog && Application::Instance() && Application::Instance()->MainWindow() == dialog)
      return;
    lastAnswered = modal;
    SaveWindowScreenshotIfAsked(modal, screenshotPrefix + "-" + std::to_string(++shots));

    ModalSeen record;
    record.title = FromQt(modal->windowTitle());
    ModalReply reply = TakeReply(record);
    if (reply.whileShown) reply.whileShown();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      record.kind = ModalSeen::Kind::MessageBox;
      record.text = FromQt(box->text());
      seen.push_back(record);
      AnswerMessageBox(*box, record.unexpected ? kIdCancel : reply.button);
    } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
      record.kind = ModalSeen::Kind::FileDialog;
      seen.push_back(record);
      if (reply.fileName.empty() || record.unexpected) {
        files->reject();
      } else {
        fileNameOffered = reply.fileName;
        Choose(*files, fileNameOffered);
      }
    } else if (dialog) {
      record.kind = ModalSeen::Kind::Dialog;
      record.templateId = dialog->Template().id;
      QStringList labels;
      for (const QLabel* label : modal->findChildren<QLabel*>()) labels << label->text();
      record.text = FromQt(labels.join(QLatin1Char('\n')));
      seen.push_back(record);
      if (reply.before) reply.before(*dialog);
      if (Button* button = dialog->ButtonItem(reply.button); button && !record.unexpected) {
        button->Click();
      } else {
        dialog->EndDialog(record.unexpected ? kIdCancel : reply.button);
      }
    } else {
      record.kind = ModalSeen::Kind::Other;
      seen.push_back(record);
      if (auto* plain = qobject_cast<QDialog*>(modal)) plain->reject();
    }
  }

  static void Choose(QFileDialog& files, const std::string& name) {
    files.selectFile(ToQt(name));
    static_cast<QDialog&>(files).accept();  // runs the file dialog's own accept
  }

  static void AnswerMessageBox(QMessageBox& box, int button) {
    const QMessageBox::StandardButton wanted =
        button == kIdOk ? QMessageBox::Ok : QMessageBox::Cancel;
    QAbstractButton* target = box.button(wanted);
    if (!target) target = box.escapeButton();
    if (target) {
      target->click();
    } else {
      box.reject();
    }
  }
};

ModalAnswerer::ModalAnswerer(std::string screenshotPrefix, FileDialogs fileDialogs)
    : state_(std::make_unique<State>()), log_(state_.get()) {
  state_->screenshotPrefix = std::move(screenshotPrefix);
  if (fileDialogs == FileDialogs::kInTheLayer) state_->AnswerFileDialogsInTheLayer();
  state_->timer.setInterval(5);
  QObject::connect(&state_->timer, &QTimer::timeout, [state = state_.get()] { state->Poll(); });
  state_->timer.start();
}

ModalAnswerer::~ModalAnswerer() = default;
