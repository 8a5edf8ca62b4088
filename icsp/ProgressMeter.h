#pragma once

#include <algorithm>

#include "icsp/ProgressListener.h"

// Counts the steps of one operation and tells the listener, if there is one, after each.
class ProgressMeter {
 public:
  ProgressMeter(ProgressListener* listener, ProgressArea area, int total)
      : listener_(listener), area_(area), total_(std::max(total, 1)) {
    Tell();
  }

  void Step() {
    if (done_ < total_) ++done_;
    Tell();
  }
  void Finish() {
    done_ = total_;
    Tell();
  }

 private:
  void Tell() {
    if (listener_ != nullptr) listener_->OnProgress(area_, done_, total_);
  }

  ProgressListener* listener_;
  ProgressArea area_;
  int total_;
  int done_ = 0;
};
