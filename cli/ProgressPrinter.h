#pragma once

#include <optional>

#include "cli/CliContext.h"
#include "icsp/ChipCommand.h"
#include "icsp/ProgressListener.h"
#include "image/DeviceInfo.h"
#include "port/ProgrammingClock.h"

// The progress of a chip command on the error stream. On a terminal one line per area that
// is rewritten in place: area, a bar, percent, the seconds so far and the least the row's
// programming waits allow. Elsewhere (a pipe, a log) one plain line whenever an area starts,
// passes a tenth of its steps or ends: area, percent and the elapsed time of the command.
class ProgressPrinter : public ProgressListener {
 public:
  ProgressPrinter(CliContext& context, const ProgrammingClock& clock);

  // The expected totals of the command's areas, once the device is known.
  void Expect(const DeviceInfo& device, ChipCommand command);

  void OnProgress(ProgressArea area, int done, int total) override;

 private:
  void PrintPlain(ProgressArea area, int percent, double seconds);
  void PrintLive(ProgressArea area, int percent, double seconds, bool finished);

  CliContext& context_;
  const ProgrammingClock& clock_;
  double start_;
  std::optional<DeviceInfo> device_;
  ChipCommand command_ = ChipCommand::kVerify;
  std::optional<ProgressArea> area_;
  int lastStep_ = -1;
};
