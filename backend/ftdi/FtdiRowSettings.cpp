#include "backend/BackendOwnSettings.h"
#include "backend/ftdi/FtdiRow.h"
#include "backend/ftdi/FtdiSettings.h"
#include "backend/wiring/BitBangRow.h"
#include "image/NameMatch.h"

bool IsFtdiPortName(std::string_view name) {
  return IsParallelPortName(name) || ParseFtdiPort(name).has_value();
}

void ReadFtdiBackendSettings(SettingReader& read, std::string_view chosen,
                             const SimulatorOverrides&, BackendOwnSettings& own) {
  if (SameIgnoringCase(chosen, kFtdiBackendName)) own.Edit<FtdiSettings>() = ReadFtdiSettings(read);
}
