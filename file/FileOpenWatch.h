#pragma once

#include <filesystem>
#include <functional>

// Every path the file layer opens is announced here just before the open: a file to be read,
// or a fresh temporary file of a replacement. Tests count opens through it, or change the
// folder between a path's check and its open, as another process could.
enum class FileOpen { kRead, kTemporary };

using FileOpenObserver = std::function<void(FileOpen what, const std::filesystem::path& path)>;

// Installs `observer` (an empty one: none) and returns the one it replaces. Not for use while
// another thread opens files.
FileOpenObserver SetFileOpenObserver(FileOpenObserver observer);

// Tells the observer, if there is one.
void AnnounceFileOpen(FileOpen what, const std::filesystem::path& path);
