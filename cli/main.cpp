// tesvo-cli: Tesvo's device list, HEX dumps and conversion, and its chip commands.
#include <iostream>

#include "cli/TesvoCli.h"

int main(int argc, char** argv) {
  return RunTesvoCli(argc, argv, std::cout, std::cerr);
}
