#pragma once

#include <string>

#include "backend/linux/DoctorSystem.h"

// Whether a device file is a system console: the virtual terminals (tty, tty0, tty1 …,
// console), the kernel's active consoles (/sys/class/tty/console/active) and the devices the
// kernel's command line names with console=. A serial console (/dev/ttyS0 on many machines)
// carries the kernel's messages and a login: the programmer's lines must never be driven
// there, so neither the chip commands nor the port doctor open such a file.
bool IsSystemConsoleName(const DoctorSystem& system, const std::string& name);
// The same for a path, with its links resolved first.
bool IsSystemConsolePath(const DoctorSystem& system, const std::string& path);
