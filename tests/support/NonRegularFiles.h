#pragma once

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <set>
#include <string>
#include <utility>

#include "file/FileOpenWatch.h"
#include "tests/support/OpenObserverScope.h"

// Things that stand where a file is expected, made inside a scratch folder.

// A FIFO nobody has open.
inline void MakeFifo(const std::filesystem::path& path) {
  if (::mkfifo(path.c_str(), 0600) != 0) std::perror("mkfifo");
}

// A listening socket of the local domain; the descriptor stays open until `Close`.
class LocalSocket {
 public:
  explicit LocalSocket(const std::filesystem::path& path) : fd_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    if (::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd_, 1) != 0) {
      std::perror("socket");
    }
  }
  ~LocalSocket() { ::close(fd_); }
  LocalSocket(const LocalSocket&) = delete;
  LocalSocket& operator=(const LocalSocket&) = delete;

 private:
  int fd_;
};

// A FIFO that has a writer which never writes: whoever reads it waits for ever.
class StalledFifo {
 public:
  explicit StalledFifo(const std::filesystem::path& path) {
    MakeFifo(path);
    // Read and write at once, so that the open itself does not wait.
    fd_ = ::open(path.c_str(), O_RDWR | O_NONBLOCK);
  }
  ~StalledFifo() { ::close(fd_); }
  StalledFifo(const StalledFifo&) = delete;
  StalledFifo& operator=(const StalledFifo&) = delete;

 private:
  int fd_ = -1;
};

// The null device under another name, in the scratch folder; needs the superuser.
inline bool MakeNullDeviceNode(const std::filesystem::path& path) {
  return ::mknod(path.c_str(), S_IFCHR | 0600, ::makedev(1, 3)) == 0;
}

inline bool IsSuperuser() {
  return ::geteuid() == 0;
}

// Calls `call`, giving up the whole test program when it has not returned after two minutes,
// far beyond any busy machine: something waits on a file that will never deliver.
template <typename Call>
auto WithinMinutes(const std::string& what, Call call) {
  auto result = std::async(std::launch::async, std::move(call));
  if (result.wait_for(std::chrono::minutes(2)) != std::future_status::ready) {
    std::fprintf(stderr, "%s did not return within two minutes: it waits on the file\n",
                 what.c_str());
    std::_Exit(1);
  }
  return result.get();
}

// The names in a folder.
inline std::set<std::string> NamesIn(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}
