#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "icsp/ChipCommand.h"
#include "icsp/CommandPosition.h"
#include "icsp/ProgressListener.h"
#include "image/MemoryImage.h"
#include "port/ProgrammingClock.h"
#include "ui/dialogs/ProgressDlg.h"

// The progress window of a chip command, over the main window, which it keeps disabled: the
// area and the pass under way with the seconds so far, a bar and the percent of the pass, and
// キャンセル.
//
// The command runs on the user-interface thread, as every handler does: the programmer
// reports its progress after each word, between frames, and the report lets the waiting
// window events through (at most every few milliseconds, so that a command on a fast port is
// not slowed), which keeps every window painted and lets キャンセル be seen. One thread does
// everything, so nothing the command uses is touched by another meanwhile. キャンセル asks the
// port to stop (backend/PortStop.h): the next register write, the first of the next frame,
// puts the lines at rest and ends the command with PortStopped.
class CommandProgress : public ProgressListener {
 public:
  CommandProgress(Dialog& owner, ChipCommand command, const MemoryImage& image, TimeSource& clock);
  ~CommandProgress() override;
  CommandProgress(const CommandProgress&) = delete;
  CommandProgress& operator=(const CommandProgress&) = delete;

  void OnProgress(ProgressArea area, int done, int total) override;

  // Lets the waiting window events through now, whenever the last time was.
  void Pump();
  // What the window says once the command has been stopped: that it was cancelled with the
  // lines at rest, where (area and address), and what that leaves of the chip or the command.
  std::string StoppedText() const;
  // The window asked to stop the command (キャンセル, or the main window's close).
  bool StopAsked() const { return stopAsked_; }
  void AskToStop();

  // The window goes, and gives the main window its input back.
  void Close();

 private:
  // Where the area's pass had got: for a latched write, the first location of the latch being
  // loaded, which was not programmed.
  int FirstUnwritten() const;

  ChipCommand command_;
  ProgrammingClock clock_;
  double start_;
  CProgressDlg dialog_;
  bool shown_ = false;
  CommandPosition position_;
  // Locations a latch of the area takes (by ProgressArea; 0 for an area written location by
  // location).
  std::array<int, 4> latchWords_{};
  int percent_ = 0;
  uint32_t lastPumpMs_ = 0;
  bool stopAsked_ = false;
};
