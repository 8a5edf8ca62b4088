#include "file/FileOpenWatch.h"

#include <utility>

namespace {

FileOpenObserver& Observer() {
  static FileOpenObserver observer;
  return observer;
}

}  // namespace

FileOpenObserver SetFileOpenObserver(FileOpenObserver observer) {
  return std::exchange(Observer(), std::move(observer));
}

void AnnounceFileOpen(FileOpen what, const std::filesystem::path& path) {
  if (Observer()) Observer()(what, path);
}
