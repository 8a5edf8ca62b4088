#pragma once

#include "icsp/ChipCommand.h"
#include "icsp/ProgressListener.h"
#include "image/DeviceInfo.h"

// The seconds one area of a command spends in the programming waits of the device row, the
// least it can take: what a progress display shows as the expected total. Areas a command
// only reads take no waits and give 0.
double ExpectedWaitSeconds(const DeviceInfo& device, ChipCommand command, ProgressArea area);
