#pragma once

#include <filesystem>

// The user's guide that HELP opens, Help.txt in Japanese and Help-en.txt in English: the one
// in the current folder, as the program has always looked; when there is none, the one
// installed beside the program, so that HELP also works for a program started from another
// folder; then the one in the prefix's data folder (share/tesvo), where a system package puts
// it. In English, the Japanese guide where the English one is nowhere. With none, the current
// folder's name, which opens nothing.
std::filesystem::path HelpFileToOpen(const std::filesystem::path& currentFolder,
                                     const std::filesystem::path& programFolder);
