#pragma once

#include "backend/linux/DoctorSystem.h"

// The running system: the file system, the process's user and groups, ioperm(2).
class LinuxDoctorSystem : public DoctorSystem {
 public:
  std::vector<std::string> List(const std::string& folder) const override;
  std::optional<std::string> ReadText(const std::string& path) const override;
  bool Exists(const std::string& path) const override;
  std::optional<FileStatus> Status(const std::string& path) const override;
  std::string Resolve(const std::string& path) const override;
  bool MayReadWrite(const std::string& path) const override;
  std::string UserName() const override;
  std::string GroupName(unsigned group) const override;
  bool InGroup(unsigned group) const override;
  int TryPortGrant(unsigned long from, unsigned long count) override;
};
