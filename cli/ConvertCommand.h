#pragma once

#include "cli/CliCommands.h"

// tesvo-cli convert IN OUT --device NAME: open IN and save it as OUT, as the window does.
void AddConvertCommand(CliCommands& commands);
