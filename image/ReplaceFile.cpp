#include "image/ReplaceFile.h"

#include <cerrno>
#include <string>
#include <system_error>

#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

// Pushes the written data from the system's cache to the disk. Files that cannot be synced
// (devices, some network shares) are taken as written once the flush succeeded.
bool SyncToDisk(std::FILE* file) {
#if defined(_WIN32)
  return _commit(_fileno(file)) == 0 || errno == EBADF;
#else
  return fsync(fileno(file)) == 0 || errno == EINVAL || errno == ENOTSUP;
#endif
}

// A name beside the target that no file has yet, or an empty path when none is found.
std::filesystem::path FreshTemporaryPath(const std::filesystem::path& target) {
  const std::string base = target.filename().string() + ".tesvo-tmp";
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::filesystem::path candidate = target;
    candidate.replace_filename(attempt == 0 ? base : base + std::to_string(attempt));
    std::error_code error;
    if (!std::filesystem::exists(candidate, error) && !error) return candidate;
  }
  return {};
}

}  // namespace

bool WriteAndClose(std::FILE* file, std::string_view contents) {
  bool ok = std::fwrite(contents.data(), 1, contents.size(), file) == contents.size();
  ok = std::fflush(file) == 0 && ok;
  ok = ok && SyncToDisk(file);
  ok = std::fclose(file) == 0 && ok;
  return ok;
}

bool ReplaceFile(const std::filesystem::path& target, std::string_view contents, FileWriter write) {
  if (target.filename().empty()) return false;
  const std::filesystem::path temporary = FreshTemporaryPath(target);
  if (temporary.empty()) return false;
#if defined(_WIN32)
  std::FILE* file = _wfopen(temporary.c_str(), L"wb");
#else
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
#endif
  if (file == nullptr) return false;

  std::error_code error;
  if (write(file, contents)) {
    // A replaced file keeps its permissions.
    const auto old = std::filesystem::status(target, error);
    if (!error && std::filesystem::exists(old))
      std::filesystem::permissions(temporary, old.permissions(), error);
    std::filesystem::rename(temporary, target, error);
    if (!error) return true;
  }
  std::filesystem::remove(temporary, error);
  return false;
}
