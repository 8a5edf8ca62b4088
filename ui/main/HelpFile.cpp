#include "ui/main/HelpFile.h"

#include "app/SettingsPath.h"
#include "ui/main/MainTexts.h"

std::filesystem::path HelpFileToOpen(const std::filesystem::path& currentFolder,
                                     const std::filesystem::path& programFolder) {
  const std::filesystem::path here = currentFolder / main_texts::kHelpFile;
  const std::filesystem::path beside = programFolder / main_texts::kHelpFile;
  std::error_code ec;
  if (std::filesystem::is_regular_file(here, ec)) return here;
  if (programFolder.empty()) return here;
  if (std::filesystem::is_regular_file(beside, ec)) return beside;
  const std::filesystem::path shared = SharedDataFolder(programFolder);
  if (!shared.empty() && std::filesystem::is_regular_file(shared / main_texts::kHelpFile, ec))
    return shared / main_texts::kHelpFile;
  return here;
}
