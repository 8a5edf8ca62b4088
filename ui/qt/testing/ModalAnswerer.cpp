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
#include "ui/qt/QtDialogLookup.h"
#include "ui/qt/QtText.h"
#include "ui/testing/Screenshot.h"

struct ModalAnswerer::State : ModalAnswerer::Log {
  std::string screenshotPrefix;
  QTimer timer;
  QPointer<QWidget> lastAnswered;
  int pollsSinceAnswer = 0;
  static constexpr int kPollsBeforeGivingUp = 400;  // two seconds
  int shots = 0;

  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    if (modal == lastAnswered) {
      // An answer the window did not take (a file dialog refusing the name, say) would
      // leave the test waiting for ever: close it as unexpected.
      if (++pollsSinceAnswer == kPollsBeforeGivingUp) {
        seen.push_back({ModalSeen::Kind::Other, FromQt(modal->windowTitle()),
                        "not closed by its answer", 0, true});
        if (auto* plain = qobject_cast<QDialog*>(modal)) plain->reject();
      }
      return;
    }
    pollsSinceAnswer = 0;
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
      if (reply.fileName.empty()) {
        files->reject();
      } else {
        files->selectFile(ToQt(reply.fileName));
        static_cast<QDialog*>(files)->accept();  // runs the file dialog's own accept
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

ModalAnswerer::ModalAnswerer(std::string screenshotPrefix)
    : state_(std::make_unique<State>()), log_(state_.get()) {
  state_->screenshotPrefix = std::move(screenshotPrefix);
  state_->timer.setInterval(5);
  QObject::connect(&state_->timer, &QTimer::timeout, [state = state_.get()] { state->Poll(); });
  state_->timer.start();
}

ModalAnswerer::~ModalAnswerer() = default;
