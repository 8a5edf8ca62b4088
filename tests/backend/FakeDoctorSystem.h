#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "backend/linux/DoctorSystem.h"

// A made-up machine for the port doctor: device files, text files and links by full path; a
// folder lists whatever lies in it.
class FakeDoctorSystem : public DoctorSystem {
 public:
  std::map<std::string, FileStatus> devices;
  std::map<std::string, std::string> texts;
  std::set<std::string> folders;             // paths that exist without content (/sys/module/…)
  std::map<std::string, std::string> links;  // path -> what it resolves to
  std::set<std::string> writable;
  std::map<unsigned, std::string> groupNames;
  std::set<unsigned> memberOf;
  std::string user = "alice";
  int grantErrno = 0;
  std::vector<std::pair<unsigned long, unsigned long>> grants;

  // Every name directly in `folder` that some device, text, folder or link lies in or under.
  std::vector<std::string> List(const std::string& folder) const override {
    std::set<std::string> names;
    const auto add = [&](const std::string& path) {
      if (!path.starts_with(folder + "/")) return;
      const std::string rest = path.substr(folder.size() + 1);
      names.insert(rest.substr(0, rest.find('/')));
    };
    for (const auto& entry : devices) add(entry.first);
    for (const auto& entry : texts) add(entry.first);
    for (const auto& entry : links) add(entry.first);
    for (const std::string& path : folders) add(path);
    return {names.begin(), names.end()};
  }
  std::optional<std::string> ReadText(const std::string& path) const override {
    const auto found = texts.find(path);
    if (found == texts.end()) return std::nullopt;
    return found->second;
  }
  bool Exists(const std::string& path) const override {
    return devices.count(path) != 0 || texts.count(path) != 0 || folders.count(path) != 0;
  }
  std::optional<FileStatus> Status(const std::string& path) const override {
    const auto found = devices.find(Resolve(path));
    if (found == devices.end()) return std::nullopt;
    return found->second;
  }
  std::string Resolve(const std::string& path) const override {
    if (const auto link = links.find(path); link != links.end()) return link->second;
    return Exists(path) ? path : std::string();
  }
  bool MayReadWrite(const std::string& path) const override {
    return writable.count(Resolve(path)) != 0;
  }
  std::string UserName() const override { return user; }
  std::string GroupName(unsigned group) const override {
    const auto found = groupNames.find(group);
    return found != groupNames.end() ? found->second : std::to_string(group);
  }
  bool InGroup(unsigned group) const override { return memberOf.count(group) != 0; }
  int TryPortGrant(unsigned long from, unsigned long count) override {
    grants.emplace_back(from, count);
    return grantErrno;
  }
};
