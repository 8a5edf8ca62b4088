#include "app/FileContents.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The real file behind `path`, so a link is written through rather than replaced.
fs::path ResolveTarget(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
  fs::path target = fs::weakly_canonical(path, ec);
  return ec ? path : target;
}

bool MayBeWritten(const fs::path& existing) {
  std::fstream probe(existing, std::ios::in | std::ios::out | std::ios::binary);
  return probe.is_open();
}

}  // namespace

std::optional<std::string> ReadFileBytes(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return bytes;
}

bool ReplaceFileBytes(const fs::path& path, std::string_view bytes, FileWriter write) {
  const fs::path target = ResolveTarget(path);
  std::error_code ec;
  const fs::file_status status = fs::status(target, ec);
  if (fs::exists(status) && (!fs::is_regular_file(status) || !MayBeWritten(target))) return false;
  return ReplaceFile(target, bytes, write);
}
