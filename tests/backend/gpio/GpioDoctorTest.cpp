// The doctor's GPIO findings on made-up machines: the chips' files and their line names.

#include <gtest/gtest.h>
#include <linux/gpio.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "backend/doctor/DoctorMachine.h"
#include "backend/doctor/DoctorRequest.h"
#include "backend/gpio/GpioRow.h"
#include "backend/linux/IoctlLayer.h"
#include "tests/backend/DoctorTestText.h"
#include "tests/backend/FakeDoctorSystem.h"

namespace {

// A GPIO chip's information as its device file reports it; nothing else answers.
class FakeGpioInfo : public IoctlLayer {
 public:
  struct Line {
    std::string name;
    std::string consumer;  // non-empty: the line is in use
  };
  std::string label = "pinctrl-bcm2711";
  std::vector<Line> lines;
  std::vector<std::string> opened;
  int openFiles = 0;

  int Open(const std::string& path, int) override {
    opened.push_back(path);
    ++openFiles;
    return 3;
  }
  int Close(int) override {
    --openFiles;
    return 0;
  }
  int Ioctl(int, unsigned long request, void* arg) override {
    if (request == GPIO_GET_CHIPINFO_IOCTL) {
      auto* info = static_cast<gpiochip_info*>(arg);
      std::strncpy(info->label, label.c_str(), sizeof info->label - 1);
      info->lines = static_cast<unsigned>(lines.size());
      return 0;
    }
    if (request == GPIO_GET_LINEINFO_IOCTL) {
      auto* info = static_cast<gpioline_info*>(arg);
      const Line& line = lines.at(info->line_offset);
      std::strncpy(info->name, line.name.c_str(), sizeof info->name - 1);
      std::strncpy(info->consumer, line.consumer.c_str(), sizeof info->consumer - 1);
      info->flags = line.consumer.empty() ? 0 : GPIOLINE_FLAG_KERNEL;
      return 0;
    }
    return -EINVAL;
  }
};

TEST(GpioDoctorTest, NamesTheChipsTheirAccessAndTheirLines) {
  struct Case {
    const char* name;
    bool chip;
    bool mayOpen;
    std::string findings;
  };
  const std::string lines =
      "note: gpiochip0 (pinctrl-bcm2711, 4 lines): [wiring] takes the offsets; 0 ID_SDA, "
      "2 SDA1, 3 GPIO3; in use, not for the programmer: 2 by i2c1\n";
  const Case cases[] = {
      {.name = "no chip",
       .chip = false,
       .mayOpen = false,
       .findings = "problem: no GPIO chip (/dev/gpiochip*): the board's GPIO driver is not "
                   "loaded, or this machine has no GPIO lines\n"},
      {.name = "open to the user",
       .chip = true,
       .mayOpen = true,
       .findings = "ok: this user may open /dev/gpiochip0\n" + lines},
      {.name = "the group's only",
       .chip = true,
       .mayOpen = false,
       .findings = "problem: this user may not open /dev/gpiochip0: sudo usermod -aG gpio "
                   "alice, then log in again\n" +
                   lines},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeDoctorSystem system;
    system.devices["/dev/ttyS0"] = {.characterDevice = true, .group = 5, .mode = 0620};
    system.groupNames[997] = "gpio";
    if (c.chip) {
      system.devices["/dev/gpiochip0"] = {.characterDevice = true, .group = 997, .mode = 0660};
    }
    if (c.mayOpen) system.writable.insert("/dev/gpiochip0");
    FakeGpioInfo info;
    info.lines = {{.name = "ID_SDA", .consumer = ""},
                  {.name = "", .consumer = ""},
                  {.name = "SDA1", .consumer = "i2c1"},
                  {.name = "GPIO3", .consumer = ""}};
    DoctorMachine machine{.system = &system, .ioctl = &info};
    DoctorReport report;
    CheckGpioChips({.backend = "gpio", .port = "LPT1"}, machine, report);
    EXPECT_EQ(FindingsText(report), c.findings);
    EXPECT_EQ(info.openFiles, 0) << "every file the doctor opened is closed again";
  }
}

}  // namespace
