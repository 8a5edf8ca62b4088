#include "backend/DirectPortIo.h"

#if defined(_WIN32)
#include <windows.h>

#include <string>
#endif

namespace {

uint8_t InstructionIn(uint16_t address) {
#if defined(__i386__) || defined(__x86_64__)
  uint8_t value;
  __asm__ __volatile__("inb %w1, %b0" : "=a"(value) : "Nd"(address));
  return value;
#else
  (void)address;
  return 0xFF;
#endif
}

void InstructionOut(uint16_t address, uint8_t value) {
#if defined(__i386__) || defined(__x86_64__)
  __asm__ __volatile__("outb %b0, %w1" : : "a"(value), "Nd"(address));
#else
  (void)address;
  (void)value;
#endif
}

}  // namespace

DirectPortIo::~DirectPortIo() {
  Release();
}

bool DirectPortIo::Claim(std::string_view portName, uint16_t base) {
  Release();
  const StandardPort* port = FindStandardPort(portName);
  if (!kAvailable || port == nullptr || addresses_.BaseOf(*port) != base) return false;
#if defined(_WIN32)
  // A communication or printer device exists or not: it can only be opened as existing.
  const std::string name(port->name);
  const HANDLE handle = CreateFileA(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  claimHandle_ = handle;
#endif
  claimed_ = port;
  claimedBase_ = base;
  return true;
}

void DirectPortIo::Release() {
#if defined(_WIN32)
  if (claimHandle_ != nullptr) CloseHandle(claimHandle_);
  claimHandle_ = nullptr;
#endif
  claimed_ = nullptr;
}

bool DirectPortIo::Reaches(uint16_t address) const {
  return claimed_ != nullptr && address >= claimedBase_ &&
         address < claimedBase_ + RegisterCount(claimed_->kind);
}

uint8_t DirectPortIo::In(uint16_t address) {
  return Reaches(address) ? InstructionIn(address) : 0xFF;
}

void DirectPortIo::Out(uint16_t address, uint8_t value) {
  if (Reaches(address)) InstructionOut(address, value);
}
