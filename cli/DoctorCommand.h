#pragma once

#include "cli/CliCommands.h"

// doctor [--port P] [--probe]: what this machine offers the port and what stands in the way,
// one finding per line and a closing verdict; --probe runs the line test with a programmer
// on the port and no chip in its socket. Exit 0 when the port (and with --probe the
// programmer's data line) can be used, else ChipExit::kPortFailed.
void AddDoctorCommand(CliCommands& commands);
