#pragma once

#include <optional>

#include "cli/CliContext.h"
#include "icsp/ChipCommand.h"
#include "icsp/CommandPosition.h"
#include "icsp/ProgressListener.h"
#include "image/DeviceInfo.h"
#include "port/ProgrammingClock.h"

// The progress of a chip command on the error stream, one pass at a time, labelled with its
// area and what the pass does ("program write", "program read-back", "data verify"). On a
// terminal one line per pass that is rewritten in place: the label, a bar, percent, the
// pass's own seconds and, for a write pass, the least the row's programming waits allow for
// it. Elsewhere (a pipe, a log) one plain line whenever a pass starts, passes a tenth of its
// steps or ends: the label, percent and the elapsed time of the command. `position` tells
// which pass a report belongs to; it has seen each report before this printer does.
class ProgressPrinter : public ProgressListener {
 public:
  ProgressPrinter(CliContext& context, const ProgrammingClock& clock,
                  const CommandPosition& position);

  // The expected totals of the command's areas, once the device is known.
  void Expect(const DeviceInfo& device, ChipCommand command);

  void OnProgress(ProgressArea area, int done, int total) override;

 private:
  void PrintPlain(int percent);
  void PrintLive(int percent, bool finished);
  std::string Label() const;

  CliContext& context_;
  const ProgrammingClock& clock_;
  const CommandPosition& position_;
  double start_;
  double passStart_ = 0;
  std::optional<DeviceInfo> device_;
  ChipCommand command_ = ChipCommand::kVerify;
  std::optional<ProgressArea> area_;
  std::optional<CommandPass> pass_;
  int lastStep_ = -1;
};
