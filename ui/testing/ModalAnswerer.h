#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/platform/Dialog.h"
#include "ui/platform/Platform.h"

// For tests that drive dialogs: waits for each modal dialog, message box or file dialog that
// opens while it lives, records what it showed and answers it with the next queued reply.
// A modal window without a queued reply is recorded as unexpected and cancelled, so a test
// never hangs on it; so is one that an answer has not closed within a minute, however busy
// the machine.
struct ModalReply {
  // Message boxes and template dialogs: kIdOk, kIdCancel, or the id of a template button
  // to click.
  int button = kIdOk;
  // File dialogs: the path to choose; empty cancels the dialog.
  std::string fileName;
  // Template dialogs: runs on the dialog before the button is pressed (set controls, read
  // them, take a screenshot).
  std::function<void(Dialog&)> before;
  // Any modal window: runs first, while it is up (to look at the windows underneath).
  std::function<void()> whileShown;
};

struct ModalSeen {
  enum class Kind { MessageBox, Dialog, FileDialog, Other };
  Kind kind = Kind::Other;
  std::string title;
  std::string text;    // a message box's text; a dialog's label texts joined by "\n"
  int templateId = 0;  // the template of a dialog
  bool unexpected = false;
  std::string startFolder;  // a file dialog answered in the layer: where it was asked to start
};

// Where file dialogs are answered: in the layer, in place of the toolkit's dialog, so that a
// window's test sees what the program makes of the chosen name and not how fast the toolkit's
// dialog fills its folder list; or in the toolkit's own dialog, for the tests of the dialogs.
enum class FileDialogs { kInTheLayer, kInTheToolkit };

class ModalAnswerer {
 public:
  // `screenshotPrefix`: when the TESVO_SCREENSHOTS folder is set, every modal window is
  // saved there as <prefix>-<n>.png before it is answered.
  explicit ModalAnswerer(std::string screenshotPrefix = "modal",
                         FileDialogs fileDialogs = FileDialogs::kInTheLayer);
  ~ModalAnswerer();
  ModalAnswerer(const ModalAnswerer&) = delete;
  ModalAnswerer& operator=(const ModalAnswerer&) = delete;

  void Reply(ModalReply reply);
  void Ok() { Reply({kIdOk, {}, {}, {}}); }
  void Cancel() { Reply({kIdCancel, {}, {}, {}}); }
  void ChooseFile(const std::string& path) { Reply({kIdOk, path, {}, {}}); }

  const std::vector<ModalSeen>& Seen() const;
  // The texts of the message boxes seen, in order.
  std::vector<std::string> MessageTexts() const;
  size_t PendingReplies() const;
  void Clear();

  // What every backend's answerer keeps: the queued replies and the windows seen.
  struct Log {
    // A window still up this long after its answer did not take it: a generous limit that only
    // a refused answer reaches, never a slow machine.
    static constexpr uint32_t kAnswerTakenWithinMs = 60'000;

    Log() = default;
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;
    ~Log();

    std::deque<ModalReply> replies;
    std::vector<ModalSeen> seen;
    // The next queued reply for the window `record` describes; with none queued, Cancel, and
    // the window is recorded as unexpected.
    ModalReply TakeReply(ModalSeen& record);
    // Takes the file dialogs over in the layer until the log goes.
    void AnswerFileDialogsInTheLayer();
    // Records `title`'s window as not closed by its answer, saying how long it was given.
    void RecordAnswerNotTaken(const std::string& title);

   private:
    std::optional<std::string> AnswerFileDialog(const ui::FileDialogQuestion& question);
    bool answersFileDialogs_ = false;
  };
  struct State;  // the backend's: derives from Log

 private:
  std::unique_ptr<State> state_;
  Log* log_ = nullptr;  // the Log of state_
};
