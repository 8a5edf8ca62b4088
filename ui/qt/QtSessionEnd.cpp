#include "ui/qt/QtSessionEnd.h"

#include <QSocketNotifier>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace {
constexpr std::array kSessionEndSignals = {SIGTERM, SIGHUP};

// The pipe's write end, for the handler; -1 while no QtSessionEnd exists.
volatile sig_atomic_t g_wakeFd = -1;

void OnSignal(int) {
  const int savedErrno = errno;
  const int fd = g_wakeFd;
  if (fd >= 0) {
    const char byte = 1;
    // A full pipe already holds a request: losing this byte loses nothing.
    [[maybe_unused]] const ssize_t written = write(fd, &byte, 1);
  }
  errno = savedErrno;
}
}  // namespace

struct QtSessionEnd::Impl {
  std::function<void()> onSessionEnd;
  int fds[2] = {-1, -1};
  std::unique_ptr<QSocketNotifier> notifier;
  std::array<struct sigaction, kSessionEndSignals.size()> previous{};
  bool installed = false;

  void Drain() {
    char bytes[64];
    while (read(fds[0], bytes, sizeof bytes) > 0) {
    }
  }
};

QtSessionEnd::QtSessionEnd(std::function<void()> onSessionEnd) : impl_(std::make_unique<Impl>()) {
  impl_->onSessionEnd = std::move(onSessionEnd);
  if (pipe2(impl_->fds, O_NONBLOCK | O_CLOEXEC) != 0) return;
  impl_->notifier = std::make_unique<QSocketNotifier>(impl_->fds[0], QSocketNotifier::Read);
  Impl* impl = impl_.get();
  QObject::connect(impl_->notifier.get(), &QSocketNotifier::activated, [impl] {
    impl->Drain();
    if (impl->onSessionEnd) impl->onSessionEnd();
  });
  g_wakeFd = impl_->fds[1];
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (size_t i = 0; i < kSessionEndSignals.size(); ++i) {
    sigaction(kSessionEndSignals[i], &action, &impl_->previous[i]);
  }
  impl_->installed = true;
}

QtSessionEnd::~QtSessionEnd() {
  if (impl_->installed) {
    for (size_t i = 0; i < kSessionEndSignals.size(); ++i) {
      sigaction(kSessionEndSignals[i], &impl_->previous[i], nullptr);
    }
    g_wakeFd = -1;
  }
  impl_->notifier.reset();
  for (const int fd : impl_->fds) {
    if (fd >= 0) close(fd);
  }
}

#else

struct QtSessionEnd::Impl {};

QtSessionEnd::QtSessionEnd(std::function<void()>) {}
QtSessionEnd::~QtSessionEnd() = default;

#endif
