/*
 * Reads a whole file into memory under a size limit, creates a file that must not exist yet,
 * renames over a target, and answers questions about names and write access, all through Win32
 * calls. Reading and creating announce the path before they open it. A read reports failure inside
 * its result, while creating and renaming fill in a reason string. A new file is handed over as a
 * C stream.
 */
#include <windows.h>
// After windows.h, which it needs.
#include <io.h>

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <new>
#include <system_error>

#include "file/FileOpenWatch.h"
#include "file/FileSizeLimit.h"
#include "file/NativeFile.h"

namespace fs = std::filesystem;

namespace {

// Closes the handle on every way out of the scope. Copying is deleted because two owners would
// close it twice.
class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() { CloseHandle(handle_); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

std::string Words(DWORD error) {
  return std::system_category().message(static_cast<int>(error));
}

FileBytes ReadFailed(std::string why) {
  return FileBytes::Failed(ReadFault::kReadFailed, "could not be read: " + why);
}

}  // namespace

FileBytes native_file::ReadOpenedFile(const fs::path& path) {
  AnnounceFileOpen(FileOpen::kRead, path);
  const HANDLE opened = CreateFileW(path.c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (opened == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
      return FileBytes::Failed(ReadFault::kMissing, "does not exist");
    }
    return FileBytes::Failed(ReadFault::kCannotOpen, "cannot be opened: " + Words(error));
  }
  // Takes over only after the check above, so the destructor never gets INVALID_HANDLE_VALUE.
  const Handle file(opened);
  // Ports, consoles and pipes are no disk files.
  if (GetFileType(opened) != FILE_TYPE_DISK) {
    return FileBytes::NotRegular(fs::file_type::unknown);
  }
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(opened, &size)) return ReadFailed(Words(GetLastError()));
  if (static_cast<std::uintmax_t>(size.QuadPart) > kMaxReadBytes) {
    return TooLarge(static_cast<std::uintmax_t>(size.QuadPart));
  }

  // One byte over the limit: a file that grows after the size check is caught by filling this last
  // byte, while one of exactly kMaxReadBytes still passes.
  constexpr size_t kMostHeld = static_cast<size_t>(kMaxReadBytes) + 1;
  constexpr size_t kChunk = 65536;
  std::string bytes;
  size_t used = 0;
  try {
    for (;;) {
      if (used == kMostHeld) return GrewTooLarge();
      const size_t room = std::min(kChunk, kMostHeld - used);
      // A short read leaves space that the next one reuses. After a first read of 100 bytes the
      // string has 65436 bytes free, so it grows only to 65636.
      if (bytes.size() - used < room) bytes.resize(used + room);
      DWORD got = 0;
      if (!ReadFile(opened, bytes.data() + used, static_cast<DWORD>(room), &got, nullptr)) {
        return ReadFailed(Words(GetLastError()));
      }
      if (got == 0) break;
      used += got;
    }
  } catch (const std::bad_alloc&) {
    return ReadFailed("it is too large to be held in memory");
  }
  bytes.resize(used);
  return FileBytes::Read(std::move(bytes));
}

// A taken name leaves *reason untouched, so a caller can tell it from a real failure. On kYes the
// caller owns the stream.
native_file::Created native_file::CreateNew(const fs::path& path, std::FILE** file,
                                            std::string* reason) {
  AnnounceFileOpen(FileOpen::kTemporary, path);
  // CREATE_NEW fails on any existing name, a link included, and so never follows one.
  const HANDLE created = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
  if (created == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) return Created::kNameTaken;
    *reason = Words(error);
    return Created::kFailed;
  }
  // On success the descriptor owns the handle, so later failures go through _close, not
  // CloseHandle.
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(created), _O_WRONLY | _O_BINARY);
  if (fd == -1) {
    *reason = "no descriptor for the file";
    // Closed before deleting: the file is open without sharing, so DeleteFileW would fail on it.
    CloseHandle(created);
    DeleteFileW(path.c_str());
    return Created::kFailed;
  }
  *file = _fdopen(fd, "wb");
  if (*file == nullptr) {
    *reason = "no stream for the file";
    _close(fd);
    DeleteFileW(path.c_str());
    return Created::kFailed;
  }
  return Created::kYes;
}

// Ignores its arguments, so true does not mean that any permission was changed.
bool native_file::SetPermissions(std::FILE*, fs::perms) {
  return true;
}

// _commit works on the descriptor and does not cover bytes still in the stream's own buffer.
bool native_file::SyncToDisk(std::FILE* file) {
  return _commit(_fileno(file)) == 0 || errno == EBADF;
}

bool native_file::RenameOver(const fs::path& from, const fs::path& to, std::string* reason) {
  // Without MOVEFILE_COPY_ALLOWED, a move to another volume fails instead of becoming a copy.
  if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return true;
  }
  *reason = Words(GetLastError());
  return false;
}

void native_file::SyncFolder(const fs::path&) {}

size_t native_file::NameLimit(const fs::path& folder) {
  // NTFS and the long names of FAT hold 255 UTF-16 units a name.
  constexpr size_t kNameUnits = 255;
  // Without a long-path manifest the file functions stop at MAX_PATH units, the NUL included.
  constexpr size_t kLongestOpenablePath = MAX_PATH - 1;
  const std::wstring& name = folder.native();
  // With no buffer the call returns the size including the NUL, and the second call the length
  // without it. A length not below size means the full path grew in between.
  const DWORD size = GetFullPathNameW(name.c_str(), 0, nullptr, nullptr);
  if (size == 0) return kNameUnits;
  std::wstring full(size, L'\0');
  const DWORD length = GetFullPathNameW(name.c_str(), size, full.data(), nullptr);
  if (length == 0 || length >= size) return kNameUnits;
  full.resize(length);
  if (full.starts_with(L"\\\\?\\")) return kNameUnits;
  // Counts the separator before the name. For C:\work, 7 units and a separator take 8, leaving 259
  // - 8 = 251.
  const size_t taken = full.size() + (full.ends_with(L'\\') || full.ends_with(L'/') ? 0 : 1);
  return taken >= kLongestOpenablePath ? 0 : std::min(kNameUnits, kLongestOpenablePath - taken);
}

bool native_file::MayBeWritten(const fs::path& file) {
  const DWORD attributes = GetFileAttributesW(file.c_str());
  // Only the read-only attribute counts; a file whose attributes cannot be read, such as a missing
  // one, passes.
  return attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_READONLY) == 0;
}

unsigned long native_file::ProcessId() {
  return GetCurrentProcessId();
}
