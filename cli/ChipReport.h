#pragma once

#include "cli/CliContext.h"
#include "icsp/ChipCalibration.h"
#include "icsp/ChipOutcome.h"

// The chip commands' part of the --json report (fields in the README): each area as it ends,
// the command's outcome, the chip's calibration. Nothing is added without --json.
void ReportArea(CliContext& context, const AreaOutcome& area);
void ReportOutcome(CliContext& context, const ChipOutcome& outcome);
void ReportCalibration(CliContext& context, const ChipCalibration& calibration);

// The word a report gives a fault: "no-answer", "wrong-part"…; "none" for kNone.
const char* FaultName(ChipFault fault);
