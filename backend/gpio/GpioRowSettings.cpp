#include "backend/BackendOwnSettings.h"
#include "backend/gpio/GpioRow.h"
#include "backend/gpio/GpioSettings.h"
#include "backend/wiring/BitBangRow.h"
#include "image/NameMatch.h"

bool IsGpioPortName(std::string_view name) {
  return IsParallelPortName(name) || ParseGpioPort(name).has_value();
}

void ReadGpioBackendSettings(SettingReader& read, std::string_view chosen,
                             const SimulatorOverrides&, BackendOwnSettings& own) {
  if (SameIgnoringCase(chosen, kGpioBackendName)) own.Edit<GpioSettings>() = ReadGpioSettings(read);
}
