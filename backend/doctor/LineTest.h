#pragma once

#include "backend/doctor/DoctorReport.h"
#include "port/PortAccess.h"

// The line test of a programmer with an empty socket on the open port of `port`: the data
// line is driven and released and read back through the input bit, with the chip's supply
// off (parallel) or its programming voltage off (serial), so that a chip left in the socket
// stays in reset. On a parallel programmer the released line must read its pull-up (1) and
// the driven line the level driven; on a serial (JDM) programmer DTR loops through PGD to
// CTS. One finding tells what was read and, when it is wrong, which line to look at. The
// lines are put back at rest after. True when the data line answered as it must.
bool RunLineTest(PortAccess& port, DoctorReport& report);
