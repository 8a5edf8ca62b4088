#pragma once

// Where a top-level window lies on the screen: the top-left corner of its frame, and the size
// of its client area, in the screen's pixels.
struct WindowPlace {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const WindowPlace&) const = default;
};
