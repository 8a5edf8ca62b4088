#pragma once

#include <memory>

#include "backend/PortBackend.h"
#include "backend/PortBackendError.h"

class BackendOwnSettings;
class SettingReader;
struct DoctorMachine;
struct DoctorReport;
struct DoctorRequest;
struct PortBackendSettings;
struct SimulatorOverrides;

inline constexpr std::string_view kGpioBackendName = "gpio";

// The row "gpio" of the backend table: the GPIO lines on libgpiod with the settings read here.
std::unique_ptr<PortBackend> OpenGpioBackend(const PortBackendSettings& settings,
                                             PortBackendError& error);

// The section "wiring" (GpioSettings.h), where tesvo.ini selects this backend.
void ReadGpioBackendSettings(SettingReader& read, const SimulatorOverrides& overrides,
                             BackendOwnSettings& own);

// The doctor's findings: the GPIO chips in /dev, whether this user may open them, and the
// names of the lines the wiring uses.
void CheckGpioChips(const DoctorRequest& request, DoctorMachine& machine, DoctorReport& report);
