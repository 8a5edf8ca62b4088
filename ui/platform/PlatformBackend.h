#pragma once

#include <optional>
#include <string>

class Dialog;

// What each backend supplies to the toolkit-free services of Platform.h; nothing outside the
// layer and its backends calls these.
namespace ui::backend {

// The open (save false) or save dialog of OpenFileDialog and SaveFileDialog.
std::optional<std::string> RunFileDialog(Dialog* owner, const std::string& filter,
                                         const std::string& defaultExtension, bool save,
                                         const std::string& startFolder);

// `path` resolved against the current directory.
std::string AbsolutePath(const std::string& path);
bool PathExists(const std::string& absolutePath);
// The desktop's default action on an existing document.
void OpenWithDesktop(const std::string& absolutePath);

}  // namespace ui::backend
