#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <string>

#include "file/FileRead.h"

// The platform's calls beneath ReadFileBytes and ReplaceFile, one implementation per platform.
namespace native_file {

// Opens a path that looked like a regular file, confirms that on the opened file, and reads it.
FileBytes ReadOpenedFile(const std::filesystem::path& path);

enum class Created { kYes, kNameTaken, kFailed };

// Creates `path` as a new, empty file open for writing. Whatever already has that name, a
// symbolic link included, is neither opened nor followed: the result is then kNameTaken.
// `reason` tells why on kFailed.
Created CreateNew(const std::filesystem::path& path, std::FILE** file, std::string* reason);

// Gives the open file `permissions`; false when the platform refused.
bool SetPermissions(std::FILE* file, std::filesystem::perms permissions);

// Pushes the written data from the system's cache to the disk. Files that cannot be synced
// (some network shares) are taken as written once the flush succeeded.
bool SyncToDisk(std::FILE* file);

// Puts `from` in the place of `to` in one step; `reason` tells why not.
bool RenameOver(const std::filesystem::path& from, const std::filesystem::path& to,
                std::string* reason);

// Makes a rename inside `folder` durable. Best effort: a folder that cannot be synced is left.
void SyncFolder(const std::filesystem::path& folder);

// The longest name, in the units of the system's path strings, that a new file in `folder`
// may have: the file system's limit, and on Windows also what keeps the whole path openable.
size_t NameLimit(const std::filesystem::path& folder);

// False when the existing file may not be written by this process (read-only).
bool MayBeWritten(const std::filesystem::path& file);

unsigned long ProcessId();

}  // namespace native_file
