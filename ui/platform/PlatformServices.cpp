#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "ui/platform/Application.h"
#include "ui/platform/Platform.h"
#include "ui/platform/PlatformBackend.h"

namespace ui {
namespace {
std::function<void(const std::string&)>& ShellOpener() {
  static std::function<void(const std::string&)> opener;
  return opener;
}
}  // namespace

void ShellOpen(const std::string& path) {
  const std::string absolute = backend::AbsolutePath(path);
  if (ShellOpener()) {
    ShellOpener()(absolute);
    return;
  }
  // A missing document would only make the desktop's opener complain: nothing is shown.
  if (!backend::PathExists(absolute)) return;
  backend::OpenWithDesktop(absolute);
}

void SetShellOpener(std::function<void(const std::string&)> opener) {
  ShellOpener() = std::move(opener);
}

std::optional<std::string> OpenFileDialog(Dialog* owner, const std::string& filter,
                                          const std::string& defaultExtension) {
  return backend::RunFileDialog(owner, filter, defaultExtension, false);
}

std::optional<std::string> SaveFileDialog(Dialog* owner, const std::string& filter,
                                          const std::string& defaultExtension) {
  return backend::RunFileDialog(owner, filter, defaultExtension, true);
}

const std::string& ApplicationName() {
  static const std::string fallback = "Tesvo";
  return Application::Instance() ? Application::Instance()->Name() : fallback;
}

}  // namespace ui
