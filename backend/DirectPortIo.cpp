#include "backend/DirectPortIo.h"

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

bool DirectPortIo::Claim(std::string_view portName, uint16_t base) {
  claimed_ = nullptr;
  const StandardPort* port = FindStandardPort(portName);
  if (!kAvailable || port == nullptr || port->base != base) return false;
  claimed_ = port;
  return true;
}

bool DirectPortIo::Reaches(uint16_t address) const {
  return claimed_ != nullptr && address >= claimed_->base &&
         address < claimed_->base + RegisterCount(claimed_->kind);
}

uint8_t DirectPortIo::In(uint16_t address) {
  return Reaches(address) ? InstructionIn(address) : 0xFF;
}

void DirectPortIo::Out(uint16_t address, uint8_t value) {
  if (Reaches(address)) InstructionOut(address, value);
}
