// tesvo-cli: Tesvo's device list, HEX dumps and conversion, and its chip commands.
#include <unistd.h>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#endif

#include <iostream>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/ConsoleOutput.h"
#include "cli/TesvoCli.h"

namespace {

void BinaryStandardOutput() {
#if defined(_WIN32)
  _setmode(_fileno(stdout), _O_BINARY);
#endif
}

}  // namespace

int main(int argc, char** argv) {
  const ConsoleOutput output;
  const std::vector<std::string> arguments = Utf8Arguments(argc, argv);
  std::vector<const char*> utf8Argv;
  for (const std::string& argument : arguments) utf8Argv.push_back(argument.c_str());
  const CliConsole console{.in = &std::cin,
                           .inIsTerminal = isatty(STDIN_FILENO) == 1,
                           .errIsTerminal = isatty(STDERR_FILENO) == 1,
                           .binaryOutput = BinaryStandardOutput};
  return RunTesvoCli(static_cast<int>(utf8Argv.size()), utf8Argv.data(), std::cout, std::cerr,
                     console);
}
