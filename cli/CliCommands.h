#pragma once

#include <CLI/CLI.hpp>

#include <functional>
#include <memory>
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

  // Whether a command can report its results as JSON (--json).
  enum class Report { kText, kTextOrJson };

  // Declares subcommand `name`; its options go on the returned parser. `run` is called, after
  // the whole command line was parsed, when the user chose this subcommand; it returns the exit
  // status (CliExit). A command of kTextOrJson gets --json: its results then go into the
  // context's JSON report, which is written on the output when the command has ended.
  CLI::App* Add(const std::string& name, const std::string& description, Action run,
                Report report = Report::kText);

  // Starts the JSON report in `context` when the chosen command was given --json.
  void BeginReport(CliContext& context) const;
  // Runs the chosen subcommand's action; kUsage when none was chosen.
  int RunChosen(CliContext& context) const;
  // Writes the JSON report, when there is one, with `status`; returns `status`.
  int EndReport(CliContext& context, int status) const;

 private:
  struct Entry {
    CLI::App* command;
    Action run;
    std::shared_ptr<bool> json;
  };
  const Entry* Chosen() const;

  CLI::App& app_;
  std::vector<Entry> entries_;
};
