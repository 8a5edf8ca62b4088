#include "file/ReplaceFile.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cinttypes>
#include <cstdint>
#include <optional>
#include <random>
#include <system_error>
#include <utility>

#include "file/FileKind.h"
#include "file/NativeFile.h"

namespace fs = std::filesystem;

namespace {

// Enough for a crowded folder, and an end for a folder where every name is taken.
constexpr int kNameAttempts = 100;
// More hops than this is taken as a loop of links.
constexpr int kLinkHops = 40;

bool Fail(std::string* reason, std::string why) {
  if (reason) *reason = std::move(why);
  return false;
}

// The file a chain of symbolic links ends at; `path` itself when it is no link. Still a link
// after kLinkHops hops, when the chain is a loop.
fs::path FileNamedBy(fs::path path) {
  for (int hop = 0; hop < kLinkHops; ++hop) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
    const fs::path next = fs::read_symlink(path, ec);
    if (ec) return path;
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return path;
}

// The largest length up to `cut` at which `name` can end without splitting a character: a
// UTF-8 sequence, or a UTF-16 surrogate pair.
template <typename Char>
size_t CharacterBoundary(const std::basic_string<Char>& name, size_t cut) {
  if constexpr (sizeof(Char) == 1) {
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
  } else {
    if (cut > 0 && name[cut - 1] >= 0xD800 && name[cut - 1] <= 0xDBFF) --cut;
  }
  return cut;
}

// Differs between runs of the program, so a process with a reused id does not meet the
// temporaries an earlier one left.
uint64_t RunToken() {
  static const uint64_t token = [] {
    uint64_t bits =
        static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    try {
      std::random_device entropy;
      bits ^= (uint64_t{entropy()} << 32) | entropy();
    } catch (const std::exception&) {
      // The clock alone then.
    }
    return bits;
  }();
  return token;
}

// The temporary file of one attempt: removed when it goes out of scope unless it was kept.
class Temporary {
 public:
  ~Temporary() {
    if (file_ != nullptr) std::fclose(file_);
    std::error_code ignored;
    if (!path_.empty() && !kept_) fs::remove(path_, ignored);
  }

  bool Create(const fs::path& target, std::string* reason) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
      const fs::path candidate = NextTemporaryPath(target);
      std::string why;
      switch (native_file::CreateNew(candidate, &file_, &why)) {
        case native_file::Created::kYes:
          path_ = candidate;
          return true;
        case native_file::Created::kNameTaken:
          continue;
        case native_file::Created::kFailed:
          return Fail(reason, "could not be written: " + why);
      }
    }
    return Fail(reason, "could not be written: every temporary name tried beside it was taken");
  }

  // The open file, now owned by the caller.
  std::FILE* Release() { return std::exchange(file_, nullptr); }
  std::FILE* File() const { return file_; }
  const fs::path& Path() const { return path_; }
  void Keep() { kept_ = true; }

 private:
  std::FILE* file_ = nullptr;
  fs::path path_;
  bool kept_ = false;
};

// Why the existing target may not be replaced; nothing when it may. `keep` receives the
// permissions of a file that exists.
std::optional<std::string> Refusal(const fs::path& target, std::optional<fs::perms>& keep) {
  std::error_code ec;
  const fs::file_status status = fs::symlink_status(target, ec);
  if (status.type() == fs::file_type::not_found) return std::nullopt;
  if (ec) return "cannot be looked at: " + ec.message();
  if (fs::is_symlink(status)) return "is a loop of symbolic links";
  if (!fs::is_regular_file(status)) return NotRegularReason(status.type());
  if (!native_file::MayBeWritten(target)) return "is read-only";
  keep = status.permissions();
  return std::nullopt;
}

}  // namespace

bool WriteAndClose(std::FILE* file, std::string_view contents) {
  bool ok = std::fwrite(contents.data(), 1, contents.size(), file) == contents.size();
  ok = std::fflush(file) == 0 && ok;
  ok = ok && native_file::SyncToDisk(file);
  ok = std::fclose(file) == 0 && ok;
  return ok;
}

fs::path NextTemporaryPath(const fs::path& target) {
  static std::atomic<uint64_t> attempts{0};
  const uint64_t attempt = ++attempts;
  char suffix[96];
  std::snprintf(suffix, sizeof suffix, ".%lu-%" PRIu64 "-%08" PRIx32 ".tesvo-tmp",
                native_file::ProcessId(), attempt,
                static_cast<uint32_t>((RunToken() ^ (attempt * 0x9E3779B97F4A7C15u)) >> 16));
  const fs::path::string_type ending = fs::path(suffix).native();
  fs::path::string_type name = target.filename().native();
  // A name near the system's limit would not take the suffix: the stem gives way, so that
  // every name that can be saved can be saved through its temporary.
  const fs::path folder = target.parent_path();
  const size_t limit = native_file::NameLimit(folder.empty() ? fs::path(".") : folder);
  if (name.size() + ending.size() > limit) {
    name.resize(CharacterBoundary(name, limit > ending.size() ? limit - ending.size() : 0));
  }
  return folder / (name + ending);
}

bool ReplaceFile(const fs::path& path, std::string_view contents, std::string* reason,
                 FileWriter write) {
  if (path.filename().empty()) return Fail(reason, "names a folder, not a file");
  const fs::path target = FileNamedBy(path);
  std::optional<fs::perms> keep;
  if (const std::optional<std::string> refusal = Refusal(target, keep)) {
    return Fail(reason, *refusal);
  }

  Temporary temporary;
  if (!temporary.Create(target, reason)) return false;
  // A replaced file keeps its permissions.
  if (keep) native_file::SetPermissions(temporary.File(), *keep);
  errno = 0;
  if (!write(temporary.Release(), contents)) {
    const int error = errno;
    return Fail(reason, error != 0
                            ? "could not be written: " + std::generic_category().message(error)
                            : std::string("could not be written"));
  }
  std::string why;
  if (!native_file::RenameOver(temporary.Path(), target, &why)) {
    return Fail(reason, "could not be replaced: " + why);
  }
  temporary.Keep();
  const fs::path folder = target.parent_path();
  native_file::SyncFolder(folder.empty() ? fs::path(".") : folder);
  return true;
}
