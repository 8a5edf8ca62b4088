#pragma once

#include <optional>
#include <string>
#include <vector>

// What the port doctor asks the system about files, users and the port grant, behind an
// interface so that tests run it against a made-up machine. Nothing here opens a device.
class DoctorSystem {
 public:
  struct FileStatus {
    bool characterDevice = false;
    unsigned group = 0;
    unsigned mode = 0;  // permission bits
  };

  virtual ~DoctorSystem() = default;

  // The names in `folder`, in no particular order; empty when it cannot be read.
  virtual std::vector<std::string> List(const std::string& folder) const = 0;
  // A small text file of the system (/proc, /sys, /etc), or nullopt.
  virtual std::optional<std::string> ReadText(const std::string& path) const = 0;
  virtual bool Exists(const std::string& path) const = 0;
  // Of the file `path` names, links followed; nullopt when there is none.
  virtual std::optional<FileStatus> Status(const std::string& path) const = 0;
  // The path with every link resolved, or empty when it does not resolve.
  virtual std::string Resolve(const std::string& path) const = 0;
  // Whether this process may open `path` for reading and writing.
  virtual bool MayReadWrite(const std::string& path) const = 0;

  virtual std::string UserName() const = 0;
  virtual std::string GroupName(unsigned group) const = 0;
  // Whether this process runs with `group` among its groups.
  virtual bool InGroup(unsigned group) const = 0;

  // Asks for the port-instruction grant of `count` registers from `from` and drops it again
  // at once: 0 when it was granted, else the errno of the refusal.
  virtual int TryPortGrant(unsigned long from, unsigned long count) = 0;
};
