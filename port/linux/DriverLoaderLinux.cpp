#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include "port/DriverLoader.h"

#if defined(__linux__) && (defined(__i386__) || defined(__x86_64__))
#include <sys/io.h>
#endif

namespace {

struct RegisterRange {
  unsigned long base;
  unsigned long count;
};

// The register blocks of LPT1-3 and COM1-4, in port-table order.
constexpr std::array<RegisterRange, 7> kPortRanges{{
    {0x378, 3},
    {0x3BC, 3},
    {0x278, 3},
    {0x3F8, 8},
    {0x2F8, 8},
    {0x3E8, 8},
    {0x2E8, 8},
}};

int KernelPortGrant(unsigned long from, unsigned long count, int turnOn) {
#if defined(__linux__) && (defined(__i386__) || defined(__x86_64__))
  return ioperm(from, count, turnOn);
#else
  (void)from;
  (void)count;
  (void)turnOn;
  errno = ENOSYS;
  return -1;
#endif
}

}  // namespace

DriverLoader::DriverLoader(bool portGrantNeeded) : DriverLoader(portGrantNeeded, KernelPortGrant) {}

DriverLoader::DriverLoader(bool portGrantNeeded, PortRangeGrant grant)
    : portGrantNeeded_(portGrantNeeded), grant_(std::move(grant)) {}

// The ranges stay granted: PortAccess drops them through RemoveDriver while it still may.
DriverLoader::~DriverLoader() = default;

bool DriverLoader::OpenDriver() {
  refusal_ = 0;
  if (!portGrantNeeded_) {
    return true;
  }
  while (grantedRanges_ < kPortRanges.size()) {
    const RegisterRange& range = kPortRanges[grantedRanges_];
    errno = 0;
    if (grant_(range.base, range.count, 1) != 0) {
      refusal_ = errno != 0 ? errno : EPERM;
      // All or nothing: a partial grant would let a later port fault.
      DropGrantedRanges();
      return false;
    }
    ++grantedRanges_;
  }
  return true;
}

bool DriverLoader::RemoveDriver() {
  return DropGrantedRanges();
}

bool DriverLoader::DropGrantedRanges() {
  bool allDropped = true;
  while (grantedRanges_ > 0) {
    --grantedRanges_;
    const RegisterRange& range = kPortRanges[grantedRanges_];
    if (grant_(range.base, range.count, 0) != 0) {
      allDropped = false;
    }
  }
  return allDropped;
}

std::string DriverLoader::FailureMessage() const {
  std::string message = "iogate.sysのインストールに失敗しました";
  if (refusal_ == EPERM || refusal_ == EACCES) {
    message +=
        "\nポートへの直接アクセスにはCAP_SYS_RAWIO権限が必要です。"
        "通常はデバイス経由のアクセス(グループlp, dialout)を使ってください。";
  } else if (refusal_ != 0) {
    message += "\nこのシステムではポートへの直接アクセスができません(";
    message += std::strerror(refusal_);
    message += ")。";
  }
  return message;
}
