#pragma once

#include <array>
#include <optional>
#include <string>

#include "icsp/ChipCommand.h"
#include "icsp/ProgressListener.h"

// What a pass over an area does.
enum class CommandPass {
  kErase,     // the erase itself
  kCheck,     // the configuration word read before a write or verify compares anything
  kWrite,     // locations written (a word-by-word write reads each back at once)
  kReadBack,  // the area read again and compared with what was written, or with the first read
  kVerify,    // the area compared with the file
  kRead,      // the area read into the image
};

// The word a progress line gives a pass: "write", "read-back", "verify"…
const char* PassName(CommandPass pass);

// Where a chip command has got, from its progress: the area of the pass under way, which pass
// it is, and the index within the area that the pass has reached. Every pass starts its count
// from 0; passes over the program and data areas count one step per location, but a latched
// write's first count holds two passes: the whole blocks it writes, then the read-back of the
// area. A write or verify first reads the configuration word (a pass of its own); after it,
// the first pass over an area writes (verifies, reads) and the later ones read back. Every
// report also goes to `next`, when there is one. tesvo-cli and the window both follow it.
class CommandPosition : public ProgressListener {
 public:
  // The command, and the sizes of the areas a pass reads back.
  void Expect(ChipCommand command, int programWords, int dataBytes) {
    command_ = command;
    programWords_ = programWords;
    dataBytes_ = dataBytes;
  }
  void Forward(ProgressListener* next) { next_ = next; }

  void OnProgress(ProgressArea area, int done, int total) override;

  // The area and the pass under way (nothing before the first report), and the pass's steps
  // done (the index within the area it has reached) and in all.
  std::optional<ProgressArea> Area() const { return area_; }
  std::optional<CommandPass> Pass() const { return pass_; }
  int PassDone() const { return index_; }
  int PassTotal() const { return passTotal_; }

  // What was left unfinished, for the line that says why the command stopped: "program
  // memory at address 01a3H", "the erase"; "nothing of the chip's areas yet" before the
  // first pass.
  std::string Unfinished() const;

 private:
  CommandPass PassOf(ProgressArea area, int ordinal, bool pastWritten) const;
  bool Compares() const { return WritesChip(command_) || command_ == ChipCommand::kVerify; }

  ProgressListener* next_ = nullptr;
  ChipCommand command_ = ChipCommand::kVerify;
  int programWords_ = 0;
  int dataBytes_ = 0;
  std::optional<ProgressArea> area_;
  std::optional<CommandPass> pass_;
  std::array<int, 4> passesOfArea_{};  // by ProgressArea, the configuration check left out
  bool checked_ = false;
  int index_ = 0;
  int passTotal_ = 0;
};
