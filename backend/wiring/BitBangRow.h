#pragma once

#include <string_view>

// What the bit-bang backends' rows share: besides the adapter's own name, a parallel port's
// name selects the adapter, whose frames are the parallel port's. The section "wiring"
// belongs to the bit-bang backend in use, whose pins it names in that backend's own terms.
bool IsParallelPortName(std::string_view name);
