#pragma once

#include "cli/CliCommands.h"

// tesvo-cli dump FILE --device NAME: the four views of the window after opening FILE.
void AddDumpCommand(CliCommands& commands);
