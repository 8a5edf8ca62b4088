#pragma once

// Told how far a long device operation has got. Called on the programming path, so an
// implementation must be quick and must not block; the programmer itself allocates nothing
// to report.
enum class ProgressArea { Erase, Program, Data, Config };

class ProgressListener {
 public:
  virtual ~ProgressListener() = default;
  // `done` of `total` steps of `area` are finished; total is at least 1.
  virtual void OnProgress(ProgressArea area, int done, int total) = 0;
};
