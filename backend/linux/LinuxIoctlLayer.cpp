#include "backend/linux/LinuxIoctlLayer.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>

int LinuxIoctlLayer::Open(const std::string& path, int flags) {
  const int fd = open(path.c_str(), flags | O_CLOEXEC);
  return fd >= 0 ? fd : -errno;
}

int LinuxIoctlLayer::Close(int fd) {
  return close(fd) == 0 ? 0 : -errno;
}

int LinuxIoctlLayer::Ioctl(int fd, unsigned long request, void* arg) {
  const int result = ioctl(fd, request, arg);
  return result >= 0 ? result : -errno;
}
