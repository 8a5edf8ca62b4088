#pragma once

#include <memory>

#include "backend/PortBackend.h"
#include "backend/PortBackendError.h"
#include "backend/PortBackendTable.h"
#include "backend/ftdi/FtdiSelector.h"

class BackendOwnSettings;
class SettingReader;
struct DoctorMachine;
struct DoctorReport;
struct DoctorRequest;
struct PortBackendSettings;
struct SimulatorOverrides;

inline constexpr std::string_view kFtdiBackendName = "ftdi";

// The ports of the row: the adapter by its own name, or a parallel port's name, which stands
// for the adapter the section "wiring" names (as settings written before adapters had names
// of their own have it).
bool IsFtdiPortName(std::string_view name);
inline constexpr PortNames kFtdiPortNames = {
    .answers = IsFtdiPortName,
    .listed = "ftdi:0, ftdi:SERIAL, ftdi:VID:PID and LPT1-LPT3",
    .adapterPrefix = kFtdiPortPrefix};

// The row "ftdi" of the backend table: the adapter on libftdi1 with the settings read here.
std::unique_ptr<PortBackend> OpenFtdiBackend(const PortBackendSettings& settings,
                                             PortBackendError& error);

// The section "wiring" (FtdiSettings.h), where tesvo.ini selects this backend.
void ReadFtdiBackendSettings(SettingReader& read, std::string_view chosen,
                             const SimulatorOverrides& overrides, BackendOwnSettings& own);

// The doctor's findings: the FTDI adapters in sysfs, whether ftdi_sio holds them, whether this
// user may open their USB device files (and the udev rule that lets them).
void CheckFtdiAdapters(const DoctorRequest& request, DoctorMachine& machine, DoctorReport& report);
