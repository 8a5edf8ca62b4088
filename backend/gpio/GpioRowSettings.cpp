#include "backend/BackendOwnSettings.h"
#include "backend/gpio/GpioRow.h"
#include "backend/gpio/GpioSettings.h"
#include "backend/wiring/BitBangRow.h"

void ReadGpioBackendSettings(SettingReader& read, const SimulatorOverrides&,
                             BackendOwnSettings& own) {
  if (SelectsBackend(read, kGpioBackendName)) own.Edit<GpioSettings>() = ReadGpioSettings(read);
}
