#pragma once

#include <string>
#include <string_view>

#include "backend/linux/DoctorSystem.h"
#include "port/PortHardware.h"

// The device files a programmer can hang on, as the port doctor finds them in /dev.
inline constexpr std::string_view kDeviceFolder = "/dev";

struct PortFileKind {
  std::string_view prefix;  // "parport", "ttyS", "ttyUSB", "ttyACM"
  PortKind kind;
};

// The kind of a port file name like "ttyUSB0", or nullptr for any other name.
const PortFileKind* PortFileOf(std::string_view name);
// parport before ttyS before ttyUSB before ttyACM, then by number; both names port files.
bool PortFileBefore(const std::string& a, const std::string& b);

// The file name `path` ends in once its links are resolved ("/dev/serial/by-id/…" gives
// "ttyUSB0").
std::string PortFileName(const DoctorSystem& system, const std::string& path);
bool IsUsbSerialFile(const DoctorSystem& system, const std::string& name);
// A ttyS file the kernel made for a port that is not fitted.
bool HasNoUart(const DoctorSystem& system, const std::string& name);

// `text` without the white space around it.
std::string Trimmed(const std::string& text);
