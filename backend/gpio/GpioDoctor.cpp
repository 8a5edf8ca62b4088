// The doctor's look at the GPIO chips: their device files, and the names of their lines as
// the chip reports them (opened for reading only, which requests no line).

#include <fcntl.h>
#include <linux/gpio.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "backend/doctor/DoctorMachine.h"
#include "backend/doctor/DoctorReport.h"
#include "backend/doctor/DoctorRequest.h"
#include "backend/gpio/GpioRow.h"
#include "backend/linux/DoctorSystem.h"
#include "backend/linux/IoctlLayer.h"

namespace {

constexpr std::string_view kChipPrefix = "gpiochip";

std::string Text(const char* field, size_t size) {
  return std::string(field, strnlen(field, size));
}

// "gpiochip0 (pinctrl-bcm2711, 58 lines): 2 SDA1, 3 SCL1, 17 GPIO17 ..., used: 18 by spi0".
void NameLines(IoctlLayer& ioctl, const std::string& chip, const std::string& path,
               DoctorReport& report) {
  const int fd = ioctl.Open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  gpiochip_info info{};
  if (ioctl.Ioctl(fd, GPIO_GET_CHIPINFO_IOCTL, &info) < 0) {
    ioctl.Close(fd);
    return;
  }
  std::string names;
  std::string used;
  for (unsigned line = 0; line < info.lines; ++line) {
    gpioline_info lineInfo{};
    lineInfo.line_offset = line;
    if (ioctl.Ioctl(fd, GPIO_GET_LINEINFO_IOCTL, &lineInfo) < 0) continue;
    const std::string name = Text(lineInfo.name, sizeof lineInfo.name);
    if (!name.empty()) names += " " + std::to_string(line) + " " + name + ",";
    if ((lineInfo.flags & GPIOLINE_FLAG_KERNEL) != 0) {
      const std::string consumer = Text(lineInfo.consumer, sizeof lineInfo.consumer);
      used += " " + std::to_string(line) + (consumer.empty() ? "" : " by " + consumer) + ",";
    }
  }
  ioctl.Close(fd);
  if (!names.empty()) names.pop_back();
  if (!used.empty()) used.pop_back();
  report.Add(FindingLevel::kNote,
             chip + " (" + Text(info.label, sizeof info.label) + ", " + std::to_string(info.lines) +
                 " lines): [wiring] takes the offsets" + (names.empty() ? "" : ";" + names) +
                 (used.empty() ? "" : "; in use, not for the programmer:" + used));
}

}  // namespace

void CheckGpioChips(const DoctorRequest&, DoctorMachine& machine, DoctorReport& report) {
  if (machine.system == nullptr) return;
  const DoctorSystem& system = *machine.system;
  std::vector<std::string> chips;
  for (const std::string& name : system.List("/dev")) {
    if (name.starts_with(kChipPrefix)) chips.push_back(name);
  }
  std::sort(chips.begin(), chips.end());
  if (chips.empty()) {
    report.Add(FindingLevel::kProblem,
               "no GPIO chip (/dev/gpiochip*): the board's GPIO driver is not loaded, or this "
               "machine has no GPIO lines");
    return;
  }
  for (const std::string& chip : chips) {
    const std::string path = "/dev/" + chip;
    if (system.MayReadWrite(path)) {
      report.Add(FindingLevel::kOk, "this user may open " + path);
    } else {
      const std::optional<DoctorSystem::FileStatus> status = system.Status(path);
      const std::string group = status ? system.GroupName(status->group) : "gpio";
      report.Add(FindingLevel::kProblem, "this user may not open " + path + ": sudo usermod -aG " +
                                             group + " " + system.UserName() +
                                             ", then log in again");
    }
    if (machine.ioctl != nullptr) NameLines(*machine.ioctl, chip, path, report);
  }
}
