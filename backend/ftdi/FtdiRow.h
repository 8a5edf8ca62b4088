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

inline constexpr std::string_view kFtdiBackendName = "ftdi";

// The row "ftdi" of the backend table: the adapter on libftdi1 with the settings read here.
std::unique_ptr<PortBackend> OpenFtdiBackend(const PortBackendSettings& settings,
                                             PortBackendError& error);

// The section "wiring" (FtdiSettings.h), where tesvo.ini selects this backend.
void ReadFtdiBackendSettings(SettingReader& read, const SimulatorOverrides& overrides,
                             BackendOwnSettings& own);

// The doctor's findings: the FTDI adapters in sysfs, whether ftdi_sio holds them, whether this
// user may open their USB device files (and the udev rule that lets them).
void CheckFtdiAdapters(const DoctorRequest& request, DoctorMachine& machine, DoctorReport& report);
