#pragma once

#include "backend/doctor/DoctorMachine.h"
#include "backend/doctor/DoctorReport.h"
#include "backend/doctor/DoctorRequest.h"

// The device backend's doctor check of the selected port's file: that it is no system
// console, exists, is a device with a port behind it, that this user may open it (and how to
// become allowed), that no other program holds it, and what a USB serial adapter costs. The
// file is opened only where all of that allows, and released again at once.
void CheckDeviceFile(const DoctorRequest& request, DoctorMachine& machine, DoctorReport& report);
