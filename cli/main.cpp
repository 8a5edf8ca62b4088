// tesvo-cli: Tesvo's device list, HEX dumps and conversion, and its chip commands.
#include <unistd.h>

#include <iostream>

#include "cli/TesvoCli.h"

int main(int argc, char** argv) {
  const CliConsole console{.in = &std::cin,
                           .inIsTerminal = isatty(STDIN_FILENO) == 1,
                           .errIsTerminal = isatty(STDERR_FILENO) == 1};
  return RunTesvoCli(argc, argv, std::cout, std::cerr, console);
}
