#pragma once

#include <string_view>

#include "app/SettingReader.h"
#include "backend/PortBackendTable.h"

// What the bit-bang backends' rows share: the programs select one of the parallel ports, whose
// registers the adapter stands in for (the adapter itself is named in the section "wiring").
bool IsParallelPortName(std::string_view name);
inline constexpr PortNames kParallelPortNames = {.answers = IsParallelPortName,
                                                 .listed = "LPT1-LPT3"};

// Whether tesvo.ini selects the backend `name`: the section "wiring" belongs to the bit-bang
// backend in use, whose pins it names in that backend's own terms.
bool SelectsBackend(const SettingReader& read, std::string_view name);
