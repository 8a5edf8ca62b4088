#include "file/FileKind.h"

std::string NotRegularReason(std::filesystem::file_type type) {
  using std::filesystem::file_type;
  std::string what;
  switch (type) {
    case file_type::directory:
      what = "a directory";
      break;
    case file_type::fifo:
      what = "a FIFO (named pipe)";
      break;
    case file_type::socket:
      what = "a socket";
      break;
    case file_type::block:
    case file_type::character:
      what = "a device";
      break;
    default:
      return "is not a regular file";
  }
  return "is " + what + ", not a regular file";
}
