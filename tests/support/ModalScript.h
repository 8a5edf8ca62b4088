#pragma once

#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "ui/platform/Dialog.h"
#include "ui/qt/QtControls.h"
#include "ui/qt/QtDialogLookup.h"
#include "ui/qt/QtText.h"
#include "ui/testing/UserInput.h"

// Test helpers that act inside a modal run: a script for the next template dialog that
// shows, and answers for the message boxes it raises. Each has its own timer, so a message
// box raised by a script is answered while the script waits for it.

class ModalScript {
 public:
  explicit ModalScript(std::function<void(Dialog&)> script) : script_(std::move(script)) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      Dialog* dialog = DialogOfWidget(QApplication::activeModalWidget());
      if (dialog == nullptr || ran_) return;
      ran_ = true;
      timer_.stop();
      script_(*dialog);
    });
    timer_.start();
  }
  bool Ran() const { return ran_; }

 private:
  std::function<void(Dialog&)> script_;
  QTimer timer_;
  bool ran_ = false;
};

class MessageBoxAnswers {
 public:
  explicit MessageBoxAnswers(QMessageBox::StandardButton answer = QMessageBox::Ok)
      : answer_(answer) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible()) return;
      texts.push_back(FromQt(box->text()));
      titles.push_back(FromQt(box->windowTitle()));
      if (QAbstractButton* button = box->button(answer_)) {
        button->click();
      } else {
        box->reject();
      }
    });
    timer_.start();
  }
  std::vector<std::string> texts;
  std::vector<std::string> titles;

 private:
  QMessageBox::StandardButton answer_;
  QTimer timer_;
};
