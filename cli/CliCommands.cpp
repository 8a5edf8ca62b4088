#include "cli/CliCommands.h"

#include "cli/CliHelpTexts.h"

CLI::App* CliCommands::Add(const std::string& name, const std::string& description, Action run,
                           Report report) {
  CLI::App* command = app_.add_subcommand(name, description);
  // The subcommand made its help flag before it took over the group its options go in.
  command->set_help_flag("-h,--help", std::string(CliHelpText().helpFlag));
  auto json = std::make_shared<bool>(false);
  if (report == Report::kTextOrJson) {
    command->add_flag("--json", *json, std::string(CliHelpText().json));
  }
  entries_.push_back({command, std::move(run), std::move(json)});
  return command;
}

const CliCommands::Entry* CliCommands::Chosen() const {
  for (const Entry& entry : entries_) {
    if (entry.command->parsed()) return &entry;
  }
  return nullptr;
}

void CliCommands::BeginReport(CliContext& context) const {
  const Entry* chosen = Chosen();
  if (chosen == nullptr || !*chosen->json) return;
  context.SetJson(true);
  context.JsonReport().Set("command", chosen->command->get_name());
}

int CliCommands::RunChosen(CliContext& context) const {
  const Entry* chosen = Chosen();
  return chosen != nullptr ? chosen->run(context) : CliExit::kUsage;
}

int CliCommands::EndReport(CliContext& context, int status) const {
  if (context.Json()) context.Out() << context.FinishedJsonReport(status) << '\n' << std::flush;
  return status;
}
