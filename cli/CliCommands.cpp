#include "cli/CliCommands.h"

CLI::App* CliCommands::Add(const std::string& name, const std::string& description, Action run) {
  CLI::App* command = app_.add_subcommand(name, description);
  entries_.push_back({command, std::move(run)});
  return command;
}

int CliCommands::RunChosen(CliContext& context) const {
  for (const Entry& entry : entries_) {
    if (entry.command->parsed()) return entry.run(context);
  }
  return CliExit::kUsage;
}
