#include "ui/main/HelpFile.h"

#include <optional>
#include <string_view>

#include "app/SettingsPath.h"
#include "ui/main/MainTexts.h"

namespace {
std::optional<std::filesystem::path> FindHelpFile(const std::filesystem::path& currentFolder,
                                                  const std::filesystem::path& programFolder,
                                                  std::string_view name) {
  std::error_code ec;
  const std::filesystem::path here = currentFolder / name;
  if (std::filesystem::is_regular_file(here, ec)) return here;
  if (programFolder.empty()) return std::nullopt;
  const std::filesystem::path beside = programFolder / name;
  if (std::filesystem::is_regular_file(beside, ec)) return beside;
  const std::filesystem::path shared = SharedDataFolder(programFolder);
  if (!shared.empty() && std::filesystem::is_regular_file(shared / name, ec)) return shared / name;
  return std::nullopt;
}
}  // namespace

std::filesystem::path HelpFileToOpen(const std::filesystem::path& currentFolder,
                                     const std::filesystem::path& programFolder) {
  // An English user is better served by the Japanese guide than by none at all.
  for (const std::string_view name : {MainText().helpFile, kMainTextsJapanese.helpFile}) {
    if (std::optional<std::filesystem::path> found =
            FindHelpFile(currentFolder, programFolder, name))
      return *found;
  }
  return currentFolder / MainText().helpFile.view();
}
