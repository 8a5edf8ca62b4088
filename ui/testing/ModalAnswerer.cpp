// The bookkeeping of the answerer, the same on every backend; the backends' files watch for
// the modal windows and answer them.
#include "ui/testing/ModalAnswerer.h"

ModalAnswerer::Log::~Log() {
  if (answersFileDialogs_) ui::SetFileDialogAnswerer({});
}

void ModalAnswerer::Log::AnswerFileDialogsInTheLayer() {
  answersFileDialogs_ = true;
  ui::SetFileDialogAnswerer(
      [this](const ui::FileDialogQuestion& question) { return AnswerFileDialog(question); });
}

std::optional<std::string> ModalAnswerer::Log::AnswerFileDialog(
    const ui::FileDialogQuestion& question) {
  ModalSeen record;
  record.kind = ModalSeen::Kind::FileDialog;
  record.text = question.filter;
  record.startFolder = question.startFolder;
  ModalReply reply = TakeReply(record);
  seen.push_back(record);
  if (reply.whileShown) reply.whileShown();
  if (record.unexpected || reply.fileName.empty()) return std::nullopt;
  return reply.fileName;
}

void ModalAnswerer::Log::RecordAnswerNotTaken(const std::string& title) {
  seen.push_back(
      {ModalSeen::Kind::Other,
       title,
       "not closed by its answer within " + std::to_string(kAnswerTakenWithinMs / 1000) + " s",
       0,
       true,
       {}});
}

ModalReply ModalAnswerer::Log::TakeReply(ModalSeen& record) {
  record.unexpected = replies.empty();
  if (record.unexpected) return {kIdCancel, {}, {}, {}};
  ModalReply reply = std::move(replies.front());
  replies.pop_front();
  return reply;
}

void ModalAnswerer::Reply(ModalReply reply) {
  log_->replies.push_back(std::move(reply));
}

const std::vector<ModalSeen>& ModalAnswerer::Seen() const {
  return log_->seen;
}

std::vector<std::string> ModalAnswerer::MessageTexts() const {
  std::vector<std::string> texts;
  for (const ModalSeen& seen : log_->seen) {
    if (seen.kind == ModalSeen::Kind::MessageBox) texts.push_back(seen.text);
  }
  return texts;
}

size_t ModalAnswerer::PendingReplies() const {
  return log_->replies.size();
}

void ModalAnswerer::Clear() {
  log_->replies.clear();
  log_->seen.clear();
}
