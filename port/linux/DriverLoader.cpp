#include <cerrno>
#include <cstring>
#include <utility>

#include "port/DriverLoader.h"
#include "port/PortTexts.h"

#if defined(__linux__) && (defined(__i386__) || defined(__x86_64__))
#include <sys/io.h>
#endif

namespace {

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

DriverLoader::DriverLoader(bool portGrantNeeded, PortAddresses addresses)
    : DriverLoader(portGrantNeeded, KernelPortGrant, addresses) {}

DriverLoader::DriverLoader(bool portGrantNeeded, PortRangeGrant grant, PortAddresses addresses)
    : portGrantNeeded_(portGrantNeeded), addresses_(addresses), grant_(std::move(grant)) {}

// The ranges stay granted: PortAccess drops them through RemoveDriver while it still may.
DriverLoader::~DriverLoader() = default;

bool DriverLoader::OpenDriver() {
  refusal_ = 0;
  if (!portGrantNeeded_) {
    return true;
  }
  // The register blocks of LPT1-3 and COM1-4, in port-table order.
  while (grantedRanges_ < kStandardPorts.size()) {
    const StandardPort& port = kStandardPorts[grantedRanges_];
    errno = 0;
    if (grant_(addresses_.BaseOf(port), RegisterCount(port.kind), 1) != 0) {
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
    const StandardPort& port = kStandardPorts[grantedRanges_];
    if (grant_(addresses_.BaseOf(port), RegisterCount(port.kind), 0) != 0) {
      allDropped = false;
    }
  }
  return allDropped;
}

std::string DriverLoader::FailureMessage() const {
  const PortTexts& texts = PortText();
  std::string message(texts.driverFailed);
  if (refusal_ == EPERM || refusal_ == EACCES) {
    message += texts.needsRawio;
  } else if (refusal_ != 0) {
    message += Fill(texts.noDirectAccess, {std::strerror(refusal_)});
  }
  return message;
}
