#include "cli/TesvoCli.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/DeviceDatabase.h"
#include "app/LanguageSetting.h"
#include "app/SettingsPath.h"
#include "app/UnreadableSettings.h"
#include "app/Version.h"
#include "cli/ChipCommands.h"
#include "cli/CliCommands.h"
#include "cli/CliContext.h"
#include "cli/ConfigCommand.h"
#include "cli/ConvertCommand.h"
#include "cli/DevicesCommand.h"
#include "cli/DoctorCommand.h"
#include "cli/DumpCommand.h"
#include "cli/NearestCommand.h"
#include "file/Utf8Path.h"
#include "text/Language.h"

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
  std::string text = "unknown command '" + typed + "'";
  if (const std::optional<std::string> meant = NearestCommand(typed, names)) {
    text += "; did you mean '" + *meant + "'?";
  } else {
    text += "; tesvo-cli --help lists the commands";
  }
  return text;
}

}  // namespace

int RunTesvoCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                const CliConsole& console) {
  // Until tesvo.ini has been read, its messages among them, in the user's own language.
  SetCurrentLanguage(SystemLanguage());
  CLI::App app{"tesvo-cli: Tesvo's device list, HEX files and chip commands", "tesvo-cli"};
  app.require_subcommand(1);
  app.set_version_flag("--version", "tesvo-cli " + std::string(kTesvoVersion),
                       "print the version and end");
  app.fallthrough();
  app.footer(
      "Exit status: 0 success; 1 the HEX file loaded but words fell outside the device; 2 a file "
      "did not load or could not be written; 3 the port could not be had; 4 the device ID "
      "matches no device row; 5 an area did not read back as written or as the file says; "
      "6 no chip answered with its device ID, or it stopped answering; 7 the two reads of a "
      "read disagreed; 8 the chip is code-protected: read saved its protected areas as zeros, "
      "write or verify compared nothing; 9 a write of a configuration word that protects the "
      "chip was not confirmed (--yes) and nothing was written; 10 the device row names a part "
      "that needs 8-9 V on MCLR; 11 the chip is another part than --device names and nothing was "
      "done (--force goes on); 12 an erase would take a calibration the chip did not give and "
      "nothing was erased (--osccal gives it, --force erases without it); 64 wrong usage; 70 an "
      "unforeseen error ended a chip command; 129, 130, 143 SIGHUP, SIGINT or SIGTERM stopped a "
      "chip command (the lines at rest).");

  std::string iniPath;
  bool quiet = false;
  app.add_flag("--quiet", quiet, "print only the result: no progress");
  app.add_option(
      "--ini", iniPath,
      "settings file (default: tesvo.ini beside tesvo-cli; on Linux, where that folder is not "
      "writable, the user's copy in $XDG_CONFIG_HOME/tesvo or ~/.config/tesvo)");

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
    if (const std::optional<std::string> unknown = UnknownCommand(app)) {
      err << "tesvo-cli: " << *unknown << '\n';
      return CliExit::kUsage;
    }
    const int status = app.exit(e, out, err);
    return status == 0 ? CliExit::kOk : CliExit::kUsage;
  }

  std::filesystem::path ini = PathFromUtf8(iniPath);
  std::string settingsError;
  std::filesystem::path shipped;
  if (ini.empty()) {
    const SettingsPath settings = SettingsPathOfThisProgram();
    if (settings.ok() && settings.userCopy) {
      err << "tesvo-cli: " << SettingsPathNotice(settings, RunningProgramPath()) << '\n';
    }
    settingsError = settings.ok() ? "" : settings.error;
    ini = settings.path;
    shipped = settings.shipped;
  }
  CliContext context(ini, out, err);
  if (!shipped.empty()) context.SetShippedSettings(shipped);
  commands.BeginReport(context);
  if (!settingsError.empty()) {
    context.Error(settingsError);
    return commands.EndReport(context, CliExit::kFileFailed);
  }
  // Every command works on the settings; a file that cannot be read is named for what it is,
  // before a command meets the defaults it would read as.
  if (const std::optional<UnreadableSettings> unreadable = FindUnreadableSettings(context.Ini())) {
    context.Error(unreadable->english);
    return commands.EndReport(context, CliExit::kFileFailed);
  }
  if (const std::optional<SettingProblem> problem = ApplyLanguageSetting(context.Ini())) {
    context.Error(problem->English());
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
