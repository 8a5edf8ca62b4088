#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "backend/PortBackend.h"

struct PortBackendSettings;

// A row's backend made another way for as long as a test needs it: a run that chooses the row
// opens the stand-in with its settings in place of the row's own open (a made-up adapter in
// place of libftdi's), so that the programs run end to end on hardware nobody has. Not for
// use while another thread opens a backend.
using BackendStandIn =
    std::function<std::unique_ptr<PortBackend>(const PortBackendSettings& settings)>;

// Puts `standIn` in place of the open of the row `row` (an empty one: the row's own) and
// returns the one it replaces.
BackendStandIn SetBackendStandIn(std::string_view row, BackendStandIn standIn);

// The stand-in of the row `row`, or null.
const BackendStandIn* BackendStandInOf(std::string_view row);
