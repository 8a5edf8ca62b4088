#include "file/FileSizeLimit.h"

#include <string>

FileBytes TooLarge(std::uintmax_t size) {
  return FileBytes::Failed(ReadFault::kTooLarge,
                           "is too large (" + std::to_string(size) + " bytes; files of up to " +
                               std::to_string(kMaxReadBytes) + " bytes are read)");
}

FileBytes GrewTooLarge() {
  return FileBytes::Failed(
      ReadFault::kTooLarge,
      "is too large (it grew past " + std::to_string(kMaxReadBytes) + " bytes while it was read)");
}
