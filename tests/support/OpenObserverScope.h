/*
 * Swaps in an observer on construction and puts back the one it replaced on destruction, so nested
 * scopes must end in reverse order.
 */
#pragma once

#include <utility>

#include "file/FileOpenWatch.h"

// Installs a file-open observer for one scope.
class OpenObserverScope {
 public:
  explicit OpenObserverScope(FileOpenObserver observer)
      : previous_(SetFileOpenObserver(std::move(observer))) {}
  ~OpenObserverScope() { SetFileOpenObserver(std::move(previous_)); }
  OpenObserverScope(const OpenObserverScope&) = delete;
  OpenObserverScope& operator=(const OpenObserverScope&) = delete;

 private:
  FileOpenObserver previous_;
};
