#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class Dialog;

// Services of the windowing platform that are not tied to one dialog.
namespace ui {

enum class MessageButtons { Ok, OkCancel };

// A message box with the exclamation icon, modal to the application's main window; the
// title is the application's name unless `title` is given. Returns kIdOk or kIdCancel (the
// close box and Escape give kIdCancel, or kIdOk when OK is the only button).
int ShowMessageBox(const std::string& text, MessageButtons buttons = MessageButtons::Ok,
                   const std::string& title = {});

// Handles every waiting event without blocking; keys go to `dialog` when given.
void PumpMessages(Dialog* dialog = nullptr);

// The wait cursor; nestable: it shows until every Begin has had its End.
void BeginWaitCursor();
void EndWaitCursor();
class WaitCursor {
 public:
  WaitCursor() { BeginWaitCursor(); }
  ~WaitCursor() { EndWaitCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

uint32_t TickCount();  // milliseconds, wraps at 2^32
void Sleep(uint32_t milliseconds);

// Opens the document with the desktop's default action; a relative path resolves against the
// current directory. The outcome is not reported.
void ShellOpen(const std::string& path);
// Replaces the desktop's default action (tests watch what would be opened); an empty function
// restores it. The opener receives the absolute path.
void SetShellOpener(std::function<void(const std::string& absolutePath)> opener);

// File dialogs. `filter` is "Name|pattern|Name|pattern||"; the first entry is selected.
// `defaultExtension` (".hex", or empty) is added to a name typed without one. The open dialog
// lets only an existing file be chosen. The dialog starts in `startFolder` when that is a
// folder, else in the folder of the file last chosen during the run, else in the current
// folder. Returns the path, or nullopt when cancelled.
std::optional<std::string> OpenFileDialog(Dialog* owner, const std::string& filter,
                                          const std::string& defaultExtension,
                                          const std::string& startFolder = {});
std::optional<std::string> SaveFileDialog(Dialog* owner, const std::string& filter,
                                          const std::string& defaultExtension,
                                          const std::string& startFolder = {});

// What the program asks a file dialog: the arguments of OpenFileDialog or SaveFileDialog.
struct FileDialogQuestion {
  Dialog* owner = nullptr;
  std::string filter;
  std::string defaultExtension;
  bool save = false;
  std::string startFolder;
};

// The user's own folder for documents (UTF-8): the home folder, or Documents on Windows.
std::string DocumentsFolder();
// Answers every file dialog in the toolkit's place (tests check what the program does with a
// chosen name, not the toolkit's dialog); the answer is taken as a typed name, the default
// extension added to a name without one. An empty function restores the dialogs.
void SetFileDialogAnswerer(
    std::function<std::optional<std::string>(const FileDialogQuestion&)> answerer);

const std::string& ApplicationName();

}  // namespace ui
