#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "icsp/CProgrammer.h"
#include "image/DeviceInfo.h"
#include "image/MemoryImage.h"
#include "port/VirtualClock.h"
#include "sim/LineFaults.h"
#include "sim/SimPortIo.h"
#include "sim/chip/ChipFactory.h"
#include "sim/chip/PicChip.h"
#include "tests/support/FakePort.h"

// A simulated chip in the programmer on one port, on the virtual clock, with a programmer
// that has selected that port. The clock moves 10 µs a read so that the millisecond waits
// spin briefly; every wait still lasts at least its length.
struct SimRig {
  static constexpr int64_t kReadStepNs = 10'000;

  SimRig(std::string_view part, std::string_view portName, const LineFaults& faults = {},
         const SimChipOptions& options = {}) {
    std::string error;
    chip = MakePicChip(part, options, &error);
    EXPECT_NE(chip, nullptr) << part << ": " << error;
    EXPECT_TRUE(io.AttachProgrammer(portName, chip.get(), faults));
    programmer = std::make_unique<CProgrammer>(io, clock, alert);
    programmer->port.SetClkCycleTime(0);
    EXPECT_TRUE(programmer->port.SelectPortByName(portName));
  }

  // Makes `device` the image's current device.
  void Use(const DeviceInfo& device) {
    image = MemoryImage();
    image.AddDevice(device);
    image.SetCurrentDevice(0);
  }

  VirtualClock clock{kReadStepNs};
  std::unique_ptr<PicChip> chip;
  SimPortIo io{clock};
  RecordingAlert alert;
  std::unique_ptr<CProgrammer> programmer;
  MemoryImage image;
};

// A device row for a simulated part, with the waits of the shipped database.
DeviceInfo ShippedRow(std::string_view devName);
// The rows of the shipped tesvo.ini.
const DeviceList& ShippedRows();

// Fills the areas of the image's current device with a pattern that differs from word to
// word, keeps code protection off and sets no configuration bit a part lacks.
void FillPattern(MemoryImage& image, uint16_t seed);

// Erases the chip and writes and verifies every area of the image, as the window's write-all
// does; true when every step succeeded.
bool WriteAll(CProgrammer& programmer, const MemoryImage& image);
// Checks every area against the image; each area is checked, failing or not.
void ExpectVerifies(CProgrammer& programmer, const MemoryImage& image);
// Every area of the chip read into a fresh image of `row`.
MemoryImage ReadBack(CProgrammer& programmer, const DeviceInfo& row);
