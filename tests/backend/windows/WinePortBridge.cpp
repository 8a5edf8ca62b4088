#include "tests/backend/windows/WinePortBridge.h"

#include <windows.h>

#include <atomic>

namespace {

std::atomic<WinePortBridge*> activeBridge{nullptr};

struct PortInstruction {
  bool in = false;
  bool fromDx = false;
  uint8_t immediatePort = 0;
  int bytes = 1;   // operand width
  int length = 1;  // instruction bytes
};

// IN and OUT in their byte, word and doubleword forms; false for anything else.
bool Decode(const uint8_t* code, PortInstruction& instruction) {
  int at = 0;
  int wide = 4;
  if (code[0] == 0x66) {
    wide = 2;
    at = 1;
  }
  const uint8_t opcode = code[at];
  if (opcode < 0xE4 || (opcode > 0xE7 && opcode < 0xEC) || opcode > 0xEF) return false;
  instruction.in = (opcode & 0x02) == 0;
  instruction.bytes = (opcode & 0x01) != 0 ? wide : 1;
  instruction.fromDx = opcode >= 0xEC;
  instruction.length = at + (instruction.fromDx ? 1 : 2);
  if (!instruction.fromDx) instruction.immediatePort = code[at + 1];
  return true;
}

}  // namespace

struct BridgeAccess {
  static LONG CALLBACK Handle(EXCEPTION_POINTERS* exception) {
    WinePortBridge* bridge = activeBridge.load();
    if (bridge == nullptr ||
        exception->ExceptionRecord->ExceptionCode != EXCEPTION_PRIV_INSTRUCTION) {
      return EXCEPTION_CONTINUE_SEARCH;
    }
    CONTEXT& context = *exception->ContextRecord;
    PortInstruction instruction;
    if (!Decode(reinterpret_cast<const uint8_t*>(context.Eip), instruction)) {
      return EXCEPTION_CONTINUE_SEARCH;
    }
    const auto port = static_cast<uint16_t>(instruction.fromDx ? (context.Edx & 0xFFFF)
                                                               : instruction.immediatePort);
    if (instruction.in) {
      DWORD value = 0;
      for (int i = 0; i < instruction.bytes; ++i) {
        value |= static_cast<DWORD>(bridge->target_.In(static_cast<uint16_t>(port + i))) << (8 * i);
      }
      const DWORD kept =
          instruction.bytes == 4 ? 0 : context.Eax & ~((1u << (8 * instruction.bytes)) - 1);
      context.Eax = kept | value;
    } else {
      for (int i = 0; i < instruction.bytes; ++i) {
        bridge->target_.Out(static_cast<uint16_t>(port + i),
                            static_cast<uint8_t>(context.Eax >> (8 * i)));
      }
    }
    context.Eip += static_cast<DWORD>(instruction.length);
    ++bridge->instructions_;
    return EXCEPTION_CONTINUE_EXECUTION;
  }
};

WinePortBridge::WinePortBridge(PortIo& target)
    : target_(target), handler_(AddVectoredExceptionHandler(1, BridgeAccess::Handle)) {
  activeBridge.store(this);
}

WinePortBridge::~WinePortBridge() {
  activeBridge.store(nullptr);
  RemoveVectoredExceptionHandler(handler_);
}
