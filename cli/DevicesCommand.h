#pragma once

#include "cli/CliCommands.h"

// tesvo-cli devices: one line per device row of the settings file.
void AddDevicesCommand(CliCommands& commands);
