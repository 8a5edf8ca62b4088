#pragma once

#include <optional>
#include <string>

#include "icsp/ProgressListener.h"

// Where a chip command has got, from its progress: the area of the pass under way and the
// index within the area that the pass has reached. Passes over the program and data areas
// count one step per location (a latched write's first pass counts the whole blocks it
// writes, then its read-back pass counts the area again), so the index is the steps done
// within the current pass. Every report also goes to `next`, when there is one.
class CommandPosition : public ProgressListener {
 public:
  // `programWords` and `dataBytes`: the sizes of the areas a pass reads back.
  void Expect(int programWords, int dataBytes) {
    programWords_ = programWords;
    dataBytes_ = dataBytes;
  }
  void Forward(ProgressListener* next) { next_ = next; }

  void OnProgress(ProgressArea area, int done, int total) override;

  // What was left unfinished, for the line that says why the command stopped: "program
  // memory at address 01a3H", "the erase"; "nothing of the chip's areas yet" before the
  // first pass.
  std::string Unfinished() const;

 private:
  ProgressListener* next_ = nullptr;
  int programWords_ = 0;
  int dataBytes_ = 0;
  std::optional<ProgressArea> area_;
  int index_ = 0;
};
