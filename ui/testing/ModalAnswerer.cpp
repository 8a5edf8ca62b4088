// The bookkeeping of the answerer, the same on every backend; the backends' files watch for
// the modal windows and answer them.
#include "ui/testing/ModalAnswerer.h"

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
