#pragma once

#include <istream>
#include <ostream>

// What tesvo-cli runs with besides its two output streams: the input the user answers
// questions on (none: every question is refused) and which streams are terminals.
struct CliConsole {
  std::istream* in = nullptr;
  bool inIsTerminal = false;
  bool errIsTerminal = false;  // progress rewrites one line in place
  // Called before a HEX file goes to the standard output: the stream must pass its CR LF as
  // they are (a Windows text-mode stream would make them CR CR LF).
  void (*binaryOutput)() = nullptr;
};

// The whole of tesvo-cli: parses the command line, runs the chosen command with its output on
// `out` and its messages on `err`, and returns the exit status (CliExit, ChipExit, ConfigExit).
int RunTesvoCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                const CliConsole& console = {});
