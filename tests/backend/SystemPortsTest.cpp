#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/doctor/SystemPorts.h"
#include "tests/backend/DoctorTestText.h"

// What the doctor says of the ports the system knows, on made-up machines.
namespace {

TEST(SystemPortsTest, EachPortIsShownWithItsAddressAndTheNameTesvoIniGivesIt) {
  const std::vector<SystemPort> machine = {
      {.name = "COM1", .description = "Communications Port (COM1)", .ioBases = {0x3F8}},
      {.name = "LPT3", .description = "PCIe to Parallel Port (LPT3)", .ioBases = {0xE010, 0xE000}},
      {.name = "COM5", .description = "PCI Serial Port (COM5)", .ioBases = {0xD000}},
      {.name = "COM7", .description = "USB Serial Port (COM7)", .ioBases = {}},
  };
  PortAddresses moved;
  ASSERT_TRUE(moved.Move("LPT1", 0xE010));
  ASSERT_TRUE(moved.Move("COM2", 0xD000));
  DoctorReport standard;
  ReportSystemPorts(machine, PortAddresses(), standard);
  DoctorReport named;
  ReportSystemPorts(machine, moved, named);

  EXPECT_EQ(FindingsText(standard),
            "note: the system has COM1 (Communications Port (COM1)) at 3F8H: COM1 in tesvo.ini\n"
            "note: the system has LPT3 (PCIe to Parallel Port (LPT3)) at E010H E000H: not in "
            "tesvo.ini; to use it, name its address in [ports], e.g. LPT3=0xE010\n"
            "note: the system has COM5 (PCI Serial Port (COM5)) at D000H: not in tesvo.ini; to "
            "use it, name its address in [ports], e.g. COM1=0xD000\n"
            "note: the system has COM7 (USB Serial Port (COM7)) without I/O addresses (a USB "
            "adapter): Tesvo cannot reach it\n");
  EXPECT_EQ(FindingsText(named),
            "note: the system has COM1 (Communications Port (COM1)) at 3F8H: COM1 in tesvo.ini\n"
            "note: the system has LPT3 (PCIe to Parallel Port (LPT3)) at E010H E000H: LPT1 in "
            "tesvo.ini\n"
            "note: the system has COM5 (PCI Serial Port (COM5)) at D000H: COM2 in tesvo.ini\n"
            "note: the system has COM7 (USB Serial Port (COM7)) without I/O addresses (a USB "
            "adapter): Tesvo cannot reach it\n");
}

TEST(SystemPortsTest, AMachineWithoutPortsSaysSo) {
  DoctorReport report;
  ReportSystemPorts({}, PortAddresses(), report);
  EXPECT_EQ(FindingsText(report), "note: the system lists no parallel or serial port\n");
}

}  // namespace
