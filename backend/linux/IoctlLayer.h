#pragma once

#include <string>

// The few system calls the device-file backend makes, behind an interface so that tests run
// it against a fake instead of real device files. Results follow one convention: a value of
// 0 or more is success, a negative value is minus the errno of the failure.
class IoctlLayer {
 public:
  virtual ~IoctlLayer() = default;
  // A file descriptor, or -errno.
  virtual int Open(const std::string& path, int flags) = 0;
  virtual int Close(int fd) = 0;
  // `arg` is the request's argument, or nullptr for requests without one.
  virtual int Ioctl(int fd, unsigned long request, void* arg) = 0;
};
