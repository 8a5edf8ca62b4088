#pragma once

#include "backend/linux/IoctlLayer.h"

// The real system calls: open(2), close(2), ioctl(2).
class LinuxIoctlLayer : public IoctlLayer {
 public:
  int Open(const std::string& path, int flags) override;
  int Close(int fd) override;
  int Ioctl(int fd, unsigned long request, void* arg) override;
};
