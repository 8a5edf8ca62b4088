#pragma once

#include "image/DeviceInfo.h"

// About how long a full write (erase, then every word written and read back) of a device row
// takes on a port where every change of the output lines costs `secondsPerLineChange`: the
// line changes of the ICSP frames of each word, and the waits the row gives. Reads of the
// data line are not counted; on a USB serial adapter they come with the status the adapter
// sends anyway.
double FullWriteSeconds(const DeviceInfo& device, double secondsPerLineChange);

// What one change of the modem lines of a USB serial adapter costs at least: one USB frame.
inline constexpr double kUsbLineChangeSeconds = 0.001;
