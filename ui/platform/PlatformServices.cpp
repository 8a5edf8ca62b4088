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

using FileDialogAnswerer = std::function<std::optional<std::string>(const FileDialogQuestion&)>;
FileDialogAnswerer& FileAnswerer() {
  static FileDialogAnswerer answerer;
  return answerer;
}

// Whether the last part of a path (UTF-8, either separator) has an extension.
bool HasExtension(const std::string& path) {
  const size_t part = path.find_last_of("/\\");
  const size_t start = part == std::string::npos ? 0 : part + 1;
  const size_t dot = path.rfind('.');
  return dot != std::string::npos && dot > start;
}

// An answered name is taken as the dialogs take a typed one: without an extension of its own
// it gets the default one.
std::optional<std::string> WithDefaultExtension(std::optional<std::string> name,
                                                const std::string& extension) {
  if (name && !extension.empty() && !HasExtension(*name)) *name += extension;
  return name;
}

std::optional<std::string> RunFileDialog(const FileDialogQuestion& question) {
  if (FileAnswerer()) {
    return WithDefaultExtension(FileAnswerer()(question), question.defaultExtension);
  }
  return backend::RunFileDialog(question.owner, question.filter, question.defaultExtension,
                                question.save, question.startFolder);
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
                                          const std::string& defaultExtension,
                                          const std::string& startFolder) {
  return RunFileDialog({.owner = owner,
                        .filter = filter,
                        .defaultExtension = defaultExtension,
                        .save = false,
                        .startFolder = startFolder});
}

std::optional<std::string> SaveFileDialog(Dialog* owner, const std::string& filter,
                                          const std::string& defaultExtension,
                                          const std::string& startFolder) {
  return RunFileDialog({.owner = owner,
                        .filter = filter,
                        .defaultExtension = defaultExtension,
                        .save = true,
                        .startFolder = startFolder});
}

void SetFileDialogAnswerer(FileDialogAnswerer answerer) {
  FileAnswerer() = std::move(answerer);
}

const std::string& ApplicationName() {
  static const std::string fallback = "Tesvo";
  return Application::Instance() ? Application::Instance()->Name() : fallback;
}

}  // namespace ui
