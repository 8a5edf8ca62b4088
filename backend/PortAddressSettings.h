#pragma once

#include "port/PortAddresses.h"

class SettingReader;

// The base addresses of the section "ports": a value "0x…" moves its port there (LPT1=0xE010
// for a parallel card); other values name device files (DeviceFiles). An address that is 0,
// runs past 0xFFFF or shares a register with another port is left to `read` to report.
PortAddresses ReadPortAddresses(SettingReader& read);

// Whether a value of the section "ports" is meant as an address rather than a device file.
bool IsPortAddressValue(std::string_view value);
