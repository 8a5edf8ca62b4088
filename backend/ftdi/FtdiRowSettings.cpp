#include "backend/BackendOwnSettings.h"
#include "backend/ftdi/FtdiRow.h"
#include "backend/ftdi/FtdiSettings.h"
#include "backend/wiring/BitBangRow.h"

void ReadFtdiBackendSettings(SettingReader& read, const SimulatorOverrides&,
                             BackendOwnSettings& own) {
  if (SelectsBackend(read, kFtdiBackendName)) own.Edit<FtdiSettings>() = ReadFtdiSettings(read);
}
