#pragma once

#include <string_view>

#include "backend/PortBackend.h"
#include "backend/doctor/DoctorReport.h"

// Opens `portName` on `backend` as the chip commands do and runs the line test there
// (LineTest.h); a port that cannot be opened is a problem with the port layer's message.
// The report is closed again with the outcome.
void ProbeProgrammer(PortBackend& backend, std::string_view portName, DoctorReport& report);
