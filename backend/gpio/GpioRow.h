#pragma once

#include <memory>

#include "backend/PortBackend.h"
#include "backend/PortBackendError.h"
#include "backend/PortBackendTable.h"
#include "backend/gpio/GpioSettings.h"

class BackendOwnSettings;
class SettingReader;
struct DoctorMachine;
struct DoctorReport;
struct DoctorRequest;
struct PortBackendSettings;
struct SimulatorOverrides;

inline constexpr std::string_view kGpioBackendName = "gpio";

// The ports of the row: the adapter by its own name, or a parallel port's name, which stands
// for the adapter the section "wiring" names (as settings written before adapters had names
// of their own have it).
bool IsGpioPortName(std::string_view name);
inline constexpr PortNames kGpioPortNames = {.answers = IsGpioPortName,
                                             .listed = "gpio:CHIP (gpio:gpiochip0) and LPT1-LPT3",
                                             .adapterPrefix = kGpioPortPrefix};

// The row "gpio" of the backend table: the GPIO lines on libgpiod with the settings read here.
std::unique_ptr<PortBackend> OpenGpioBackend(const PortBackendSettings& settings,
                                             PortBackendError& error);

// The section "wiring" (GpioSettings.h), where tesvo.ini selects this backend.
void ReadGpioBackendSettings(SettingReader& read, std::string_view chosen,
                             const SimulatorOverrides& overrides, BackendOwnSettings& own);

// The doctor's findings: the GPIO chips in /dev, whether this user may open them, and the
// names of the lines the wiring uses.
void CheckGpioChips(const DoctorRequest& request, DoctorMachine& machine, DoctorReport& report);
