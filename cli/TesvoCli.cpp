#include "cli/TesvoCli.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/DeviceDatabase.h"
#include "app/LanguageSetting.h"
#include "app/SettingsPath.h"
#include "app/UnreadableSettings.h"
#include "app/Version.h"
#include "cli/ChipCommands.h"
#include "cli/CliCommands.h"
#include "cli/CliContext.h"
#include "cli/CliHelpTexts.h"
#include "cli/CliTexts.h"
#include "cli/ConfigCommand.h"
#include "cli/ConvertCommand.h"
#include "cli/DevicesCommand.h"
#include "cli/DoctorCommand.h"
#include "cli/DumpCommand.h"
#include "cli/NearestCommand.h"
#include "cli/UsageMessage.h"
#include "file/Utf8Path.h"
#include "text/Language.h"
#include "text/Text.h"

namespace {

// When the parse stopped because a word stood where the subcommand goes, what to tell the
// user: the word, and the command it most likely meant.
std::optional<std::string> UnknownCommand(const CLI::App& app) {
  if (!app.get_subcommands().empty()) return std::nullopt;
  const std::vector<std::string> left = app.remaining();
  if (left.empty() || left.front().empty() || left.front().front() == '-') return std::nullopt;
  std::vector<std::string> names;
  for (const CLI::App* command : app.get_subcommands({})) names.push_back(command->get_name());
  const std::string& typed = left.front();
  if (const std::optional<std::string> meant = NearestCommand(typed, names)) {
    return Fill(CliText().unknownCommandNearest, {typed, *meant});
  }
  return Fill(CliText().unknownCommandListed, {typed});
}

// The parser's words in tesvo-cli's language; its subcommands take them over from `app`,
// so this comes before any of them is added.
void UseHelpLanguage(CLI::App& app) {
  const CliHelpTexts& help = CliHelpText();
  const std::shared_ptr<CLI::Formatter> formatter = std::make_shared<CLI::Formatter>();
  formatter->label("Usage", std::string(help.labelUsage));
  formatter->label("OPTIONS", std::string(help.labelOptionsBadge));
  formatter->label("SUBCOMMAND", std::string(help.labelCommandBadge));
  formatter->label("REQUIRED", std::string(help.labelRequired));
  formatter->label("Positionals", std::string(help.groupPositionals));
  app.formatter(formatter);
  app.option_defaults()->group(std::string(help.groupOptions));
  app.group(std::string(help.groupCommands));
  app.set_help_flag("-h,--help", std::string(help.helpFlag));
  app.failure_message([](const CLI::App*, const CLI::Error& e) {
    return UsageMessage(e.what()) + "\n" + std::string(CliText().usageSeeHelp) + "\n";
  });
}

#if defined(_WIN32)
std::string IniHelp() {
  return std::string(CliHelpText().iniWindows);
}
std::string LanguageHelp() {
  return std::string(CliHelpText().languageWindows);
}
#else
std::string IniHelp() {
  return std::string(CliHelpText().iniLinux);
}
std::string LanguageHelp() {
  return std::string(CliHelpText().languageLinux);
}
#endif

// The settings file --ini names, before the parser is made, or "" where it names none: the
// parser's texts are in the settings' language.
std::string IniArgument(int argc, const char* const* argv) {
  constexpr std::string_view kOption = "--ini";
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--") break;
    if (argument == kOption && i + 1 < argc) return argv[i + 1];
    if (argument.starts_with(kOption) && argument.substr(kOption.size()).starts_with('='))
      return std::string(argument.substr(kOption.size() + 1));
  }
  return "";
}

}  // namespace

int RunTesvoCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                const CliConsole& console) {
  // The settings come before the command line: their language is that of --help and of what
  // the parser finds wrong. Until they are read, and where they say nothing, the user's own.
  SetCurrentLanguage(SystemLanguage());
  SettingsPath settings;
  std::filesystem::path ini = PathFromUtf8(IniArgument(argc, argv));
  if (ini.empty()) {
    settings = SettingsPathOfThisProgram();
    ini = settings.path;
  }
  CliContext context(ini, out, err);
  if (!settings.shipped.empty()) context.SetShippedSettings(settings.shipped);
  const std::optional<UnreadableSettings> unreadable =
      settings.ok() ? FindUnreadableSettings(context.Ini()) : std::nullopt;
  std::optional<SettingProblem> languageProblem;
  if (settings.ok() && !unreadable) languageProblem = ApplyLanguageSetting(context.Ini());
  const auto tellSettings = [&] {
    err << "tesvo-cli: " << SettingsPathNotice(settings, RunningProgramPath()) << '\n';
  };

  const CliHelpTexts& help = CliHelpText();
  CLI::App app{std::string(help.program), "tesvo-cli"};
  UseHelpLanguage(app);
  app.require_subcommand(1);
  app.set_version_flag("--version", "tesvo-cli " + std::string(kTesvoVersion),
                       std::string(help.versionFlag));
  app.fallthrough();
  app.footer(std::string(help.exitStatus) + "\n\n" + LanguageHelp());

  std::string iniPath;
  bool quiet = false;
  app.add_flag("--quiet", quiet, std::string(help.quiet));
  app.add_option("--ini", iniPath, IniHelp());

  CliCommands commands(app);
  AddDevicesCommand(commands);
  AddDumpCommand(commands);
  AddConvertCommand(commands);
  AddChipCommands(commands);
  AddDoctorCommand(commands);
  AddConfigCommand(commands);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // A user's copy made on the way is told of as on every start that makes one.
    if (settings.madeNow) tellSettings();
    if (const std::optional<std::string> unknown = UnknownCommand(app)) {
      err << "tesvo-cli: " << *unknown << '\n';
      return CliExit::kUsage;
    }
    const int status = app.exit(e, out, err);
    return status == 0 ? CliExit::kOk : CliExit::kUsage;
  }

  if (settings.ok() && settings.userCopy) tellSettings();
  commands.BeginReport(context);
  if (!settings.ok()) {
    context.Error(settings.error);
    return commands.EndReport(context, CliExit::kFileFailed);
  }
  // Every command works on the settings; a file that cannot be read is named for what it is,
  // before a command meets the defaults it would read as.
  if (unreadable) {
    context.Error(unreadable->english);
    return commands.EndReport(context, CliExit::kFileFailed);
  }
  if (languageProblem) {
    context.Error(languageProblem->English());
    return commands.EndReport(context, CliExit::kFileFailed);
  }
  if (const std::optional<SettingProblem> problem = FindDeviceRowProblem(context.Ini())) {
    context.Error(problem->English());
    return commands.EndReport(context, CliExit::kFileFailed);
  }
  if (console.in != nullptr) context.SetInput(*console.in, console.inIsTerminal);
  context.SetErrorTerminal(console.errIsTerminal);
  context.SetBinaryOutput(console.binaryOutput);
  context.SetQuiet(quiet);
  return commands.EndReport(context, commands.RunChosen(context));
}
