#pragma once

#include <memory>

// While it lives, text that tesvo-cli writes to a Windows console as UTF-8 reaches the console
// as UTF-16 (WriteConsoleW), so that the Japanese messages show whatever the console's code
// page. Output to a file or a pipe, and every output on other systems, stays UTF-8 bytes.
class ConsoleOutput {
 public:
  ConsoleOutput();
  ~ConsoleOutput();
  ConsoleOutput(const ConsoleOutput&) = delete;
  ConsoleOutput& operator=(const ConsoleOutput&) = delete;

 private:
  struct Streams;
  std::unique_ptr<Streams> streams_;
};
