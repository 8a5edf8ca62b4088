#pragma once

#include <ostream>

// The whole of tesvo-cli: parses the command line, runs the chosen command with its output on
// `out` and its messages on `err`, and returns the exit status (CliExit, ChipExit).
int RunTesvoCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
