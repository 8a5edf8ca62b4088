#include "backend/doctor/linux/UnboundAdapters.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

constexpr const char* kUsbDevices = "/sys/bus/usb/devices";

std::optional<uint16_t> HexId(const DoctorSystem& system, const std::string& path) {
  const std::optional<std::string> text = system.ReadText(path);
  if (!text) return std::nullopt;
  char* end = nullptr;
  const unsigned long value = std::strtoul(text->c_str(), &end, 16);
  if (end == text->c_str() || value > 0xFFFF) return std::nullopt;
  return static_cast<uint16_t>(value);
}

std::string BaseName(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Id(const UsbSerialChip& chip) {
  char text[16];
  std::snprintf(text, sizeof text, "%04x:%04x", chip.vendor, chip.product);
  return text;
}

}  // namespace

std::vector<UnboundAdapter> FindUnboundAdapters(const DoctorSystem& system) {
  std::vector<UnboundAdapter> adapters;
  // An interface is named after its device, "1-2:1.0" for the device "1-2".
  for (const std::string& name : system.List(kUsbDevices)) {
    const size_t colon = name.find(':');
    if (colon == std::string::npos) continue;
    const std::string usbPort = name.substr(0, colon);
    const std::string device = std::string(kUsbDevices) + "/" + usbPort;
    const std::optional<uint16_t> vendor = HexId(system, device + "/idVendor");
    const std::optional<uint16_t> product = HexId(system, device + "/idProduct");
    if (!vendor || !product) continue;
    const UsbSerialChip* chip = FindUsbSerialChip(*vendor, *product);
    if (chip == nullptr) continue;
    const std::string driver = BaseName(system.Resolve(device + name.substr(colon) + "/driver"));
    const bool listed = std::any_of(adapters.begin(), adapters.end(),
                                    [&](const UnboundAdapter& a) { return a.usbPort == usbPort; });
    if (driver != chip->driver && !listed)
      adapters.push_back({.usbPort = usbPort, .chip = chip, .driver = driver});
  }
  return adapters;
}

void ReportUnboundAdapters(const std::vector<UnboundAdapter>& adapters,
                           const BrlttyFootprint& brltty, DoctorReport& report) {
  for (const UnboundAdapter& adapter : adapters) {
    std::string text = "the USB serial adapter " + std::string(adapter.chip->chip) + " (" +
                       Id(*adapter.chip) + ") on USB port " + adapter.usbPort +
                       " is plugged in but has no serial port file: ";
    if (brltty.Present()) {
      text += brltty.Named() + " took it for a braille display; " + kFreeFromBrltty;
    } else if (adapter.driver == "usbfs") {
      text +=
          "a program holds it over libusb; end it, then unplug the adapter and plug it in again";
    } else {
      text += "no driver is bound to it: sudo modprobe " + std::string(adapter.chip->driver) +
              ", then unplug the adapter and plug it in again";
    }
    report.Add(FindingLevel::kWarning, text);
  }
}

std::string MissingAdapterAdvice(const std::vector<UnboundAdapter>& adapters,
                                 const BrlttyFootprint& brltty) {
  if (!adapters.empty() && brltty.Present())
    return "brltty took the adapter (above): " + std::string(kFreeFromBrltty);
  if (!adapters.empty()) return "the adapter is plugged in without its serial port (above)";
  std::string advice = "plug the adapter in, or name the right file in [ports]";
  if (brltty.Present()) {
    advice += "; if its file vanishes as soon as the adapter is plugged in, " + brltty.Named() +
              " takes it: " + kFreeFromBrltty;
  }
  return advice;
}
