#pragma once

#include <cstdint>

class CProgrammer;
class Dialog;
class MemoryImage;

// The port calibration button ("調整"): with the chip out of the programmer, repeated
// program-memory reads into a scratch copy of `image` switched to the list's first device,
// under the progress dialog, which disables `owner` (the main window when null). Nothing of
// the image, the settings or the port selection changes.
void OnAdjust(CProgrammer& programmer, const MemoryImage& image, int32_t cleanningNum,
              Dialog* owner = nullptr);
