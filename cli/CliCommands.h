#pragma once

#include <CLI/CLI.hpp>

#include <functional>
#include <string>
#include <vector>

#include "cli/CliContext.h"

// The subcommands of tesvo-cli. Each command file has one Add…Command(CliCommands&) that
// declares its subcommand and options on the parser and hands over the action to run;
// RunTesvoCli calls them all before parsing and then runs the action of the subcommand that
// was chosen.
class CliCommands {
 public:
  using Action = std::function<int(CliContext&)>;

  explicit CliCommands(CLI::App& app) : app_(app) {}

  // Declares subcommand `name`; its options go on the returned parser. `run` is called, after
  // the whole command line was parsed, when the user chose this subcommand; it returns the exit
  // status (CliExit).
  CLI::App* Add(const std::string& name, const std::string& description, Action run);

  // Runs the chosen subcommand's action; kUsage when none was chosen.
  int RunChosen(CliContext& context) const;

 private:
  struct Entry {
    CLI::App* command;
    Action run;
  };
  CLI::App& app_;
  std::vector<Entry> entries_;
};
