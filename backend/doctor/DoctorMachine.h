#pragma once

class DoctorSystem;
class IoctlLayer;

// What a backend's doctor checks reach the machine through, so that the tests can make a
// machine up: on Linux its files, users and processes (DoctorSystem) and the device-file
// calls (IoctlLayer). Null where the platform has no such layer.
struct DoctorMachine {
  DoctorSystem* system = nullptr;
  IoctlLayer* ioctl = nullptr;
};
