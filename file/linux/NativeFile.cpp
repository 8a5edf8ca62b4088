#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>
#include <system_error>

#include "file/FileOpenWatch.h"
#include "file/FileSizeLimit.h"
#include "file/NativeFile.h"

namespace fs = std::filesystem;

namespace {

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() { ::close(fd_); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

std::string Words(int error) {
  return std::generic_category().message(error);
}

fs::file_type TypeOf(mode_t mode) {
  if (S_ISDIR(mode)) return fs::file_type::directory;
  if (S_ISFIFO(mode)) return fs::file_type::fifo;
  if (S_ISSOCK(mode)) return fs::file_type::socket;
  if (S_ISCHR(mode)) return fs::file_type::character;
  if (S_ISBLK(mode)) return fs::file_type::block;
  return fs::file_type::unknown;
}

FileBytes OpenFailed(const fs::path& path, int error) {
  if (error == ENOENT || error == ENOTDIR) {
    return FileBytes::Failed(ReadFault::kMissing, "does not exist");
  }
  if (error == ENXIO) {  // a socket, or a device without its driver
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (!ec && !fs::is_regular_file(status)) {
      return FileBytes::NotRegular(status.type());
    }
  }
  return FileBytes::Failed(ReadFault::kCannotOpen, "cannot be opened: " + Words(error));
}

FileBytes ReadFailed(std::string why) {
  return FileBytes::Failed(ReadFault::kReadFailed, "could not be read: " + why);
}

}  // namespace

FileBytes native_file::ReadOpenedFile(const fs::path& path) {
  AnnounceFileOpen(FileOpen::kRead, path);
  // Without O_NONBLOCK the open of a FIFO would wait for a writer that may never come.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return OpenFailed(path, errno);
  const Descriptor file(fd);
  struct stat info {};
  if (::fstat(fd, &info) != 0) return ReadFailed(Words(errno));
  if (!S_ISREG(info.st_mode)) {
    return FileBytes::NotRegular(TypeOf(info.st_mode));
  }
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags != -1) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);

  // The size is checked again on what was opened: another file may have taken the name.
  const auto size = static_cast<std::uintmax_t>(std::max<off_t>(info.st_size, 0));
  if (size > kMaxReadBytes) return TooLarge(size);

  constexpr size_t kMostHeld = static_cast<size_t>(kMaxReadBytes) + 1;
  std::string bytes;
  size_t used = 0;
  try {
    // One byte more than the size, so that a file that did not grow is read in one call.
    bytes.resize(static_cast<size_t>(size) + 1);
    for (;;) {
      if (used == bytes.size()) {
        if (used == kMostHeld) return GrewTooLarge();
        bytes.resize(std::min(bytes.size() * 2, kMostHeld));
      }
      const ssize_t got = ::read(fd, bytes.data() + used, bytes.size() - used);
      if (got < 0) {
        if (errno == EINTR) continue;
        return ReadFailed(Words(errno));
      }
      if (got == 0) break;
      used += static_cast<size_t>(got);
    }
  } catch (const std::bad_alloc&) {
    return ReadFailed("it is too large to be held in memory");
  }
  bytes.resize(used);
  return FileBytes::Read(std::move(bytes));
}

native_file::Created native_file::CreateNew(const fs::path& path, std::FILE** file,
                                            std::string* reason) {
  AnnounceFileOpen(FileOpen::kTemporary, path);
  // O_EXCL with O_NOFOLLOW: a file or a link planted under this name is never opened.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) {
    const int error = errno;
    if (error == EEXIST) return Created::kNameTaken;
    *reason = Words(error);
    return Created::kFailed;
  }
  *file = ::fdopen(fd, "wb");
  if (*file == nullptr) {
    *reason = Words(errno);
    ::close(fd);
    ::unlink(path.c_str());
    return Created::kFailed;
  }
  return Created::kYes;
}

bool native_file::SetPermissions(std::FILE* file, fs::perms permissions) {
  return ::fchmod(::fileno(file), static_cast<mode_t>(permissions & fs::perms::mask)) == 0;
}

bool native_file::SyncToDisk(std::FILE* file) {
  return ::fsync(::fileno(file)) == 0 || errno == EINVAL || errno == ENOTSUP;
}

bool native_file::RenameOver(const fs::path& from, const fs::path& to, std::string* reason) {
  if (::rename(from.c_str(), to.c_str()) == 0) return true;
  *reason = Words(errno);
  return false;
}

void native_file::SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

size_t native_file::NameLimit(const fs::path& folder) {
  // 255 bytes on every file system Linux writes names to, when the folder does not say.
  constexpr long kUsualLimit = 255;
  errno = 0;
  const long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  return static_cast<size_t>(limit > 0 ? limit : kUsualLimit);
}

bool native_file::MayBeWritten(const fs::path& file) {
  // The superuser passes every access check, so the mode bits are asked as well: a file that
  // grants writing to no one is read-only for root too.
  struct stat info {};
  if (::stat(file.c_str(), &info) == 0 && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
    return false;
  }
  return ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0;
}

unsigned long native_file::ProcessId() {
  return static_cast<unsigned long>(::getpid());
}
