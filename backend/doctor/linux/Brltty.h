#pragma once

#include <string>
#include <vector>

#include "backend/linux/DoctorSystem.h"

// brltty, the braille display daemon. Its udev rule hands every USB device with the IDs of
// some displays' serial bridges (CH340, CP210x among them) to brltty, which takes the adapter
// from its serial driver: the adapter's /dev/ttyUSB file vanishes as soon as it appears.
struct BrlttyFootprint {
  std::vector<std::string> traces;  // what was seen, e.g. "its udev rule 85-brltty.rules"

  // Whether brltty may take a USB serial adapter on this machine.
  bool Present() const { return !traces.empty(); }
  // The traces as one phrase: "brltty (its udev rule ..., brltty.service)".
  std::string Named() const;
};

// The brltty rule and services not masked, and brltty processes running.
BrlttyFootprint FindBrltty(const DoctorSystem& system);

// What frees the adapters from brltty for good.
inline constexpr const char* kFreeFromBrltty =
    "sudo systemctl mask --now brltty-udev.service brltty.service (or remove the package: sudo "
    "apt remove brltty), then unplug the adapter and plug it in again";
