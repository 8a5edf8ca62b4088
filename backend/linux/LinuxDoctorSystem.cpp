#include "backend/linux/LinuxDoctorSystem.h"

#include <grp.h>
#include <limits.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#if defined(__i386__) || defined(__x86_64__)
#include <sys/io.h>
#endif

namespace {

// No file the doctor reads is larger; a /proc file reports no size, so reading stops here.
constexpr std::streamsize kMostBytes = 1 << 20;

}  // namespace

std::vector<std::string> LinuxDoctorSystem::List(const std::string& folder) const {
  std::vector<std::string> names;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    names.push_back(entry->path().filename().string());
  }
  return names;
}

std::optional<std::string> LinuxDoctorSystem::ReadText(const std::string& path) const {
  struct stat info {};
  // Only regular files: nothing here may wait on a FIFO or a device.
  if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text(static_cast<size_t>(kMostBytes), '\0');
  in.read(text.data(), kMostBytes);
  text.resize(static_cast<size_t>(in.gcount()));
  return text;
}

bool LinuxDoctorSystem::Exists(const std::string& path) const {
  struct stat info {};
  return stat(path.c_str(), &info) == 0;
}

std::optional<DoctorSystem::FileStatus> LinuxDoctorSystem::Status(const std::string& path) const {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return std::nullopt;
  return FileStatus{.characterDevice = S_ISCHR(info.st_mode),
                    .group = info.st_gid,
                    .mode = static_cast<unsigned>(info.st_mode & 07777)};
}

std::string LinuxDoctorSystem::Resolve(const std::string& path) const {
  std::unique_ptr<char, decltype(&std::free)> resolved(realpath(path.c_str(), nullptr), &std::free);
  return resolved ? std::string(resolved.get()) : std::string();
}

bool LinuxDoctorSystem::MayReadWrite(const std::string& path) const {
  return access(path.c_str(), R_OK | W_OK) == 0;
}

std::string LinuxDoctorSystem::UserName() const {
  const passwd* user = getpwuid(geteuid());
  return user != nullptr ? std::string(user->pw_name) : std::string();
}

std::string LinuxDoctorSystem::GroupName(unsigned group) const {
  const struct group* entry = getgrgid(group);
  return entry != nullptr ? std::string(entry->gr_name) : std::to_string(group);
}

bool LinuxDoctorSystem::InGroup(unsigned group) const {
  if (getegid() == group) return true;
  const int count = getgroups(0, nullptr);
  if (count <= 0) return false;
  std::vector<gid_t> groups(static_cast<size_t>(count));
  const int got = getgroups(count, groups.data());
  for (int i = 0; i < got; ++i) {
    if (groups[static_cast<size_t>(i)] == group) return true;
  }
  return false;
}

int LinuxDoctorSystem::TryPortGrant(unsigned long from, unsigned long count) {
#if defined(__i386__) || defined(__x86_64__)
  errno = 0;
  if (ioperm(from, count, 1) != 0) return errno != 0 ? errno : EPERM;
  ioperm(from, count, 0);
  return 0;
#else
  (void)from;
  (void)count;
  return ENOSYS;
#endif
}
