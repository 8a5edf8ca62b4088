#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

enum class ReadFault {
  kNone,
  kMissing,     // nothing at the path
  kNotRegular,  // a directory, FIFO, socket or device
  kCannotOpen,  // no permission, a loop of links, …
  kTooLarge,    // more than kMaxReadBytes (file/FileSizeLimit.h)
  kReadFailed,  // opened, but reading failed part way
};

// The whole contents of a file, or why there are none.
struct FileBytes {
  std::optional<std::string> bytes;
  ReadFault fault = ReadFault::kNone;
  std::string reason;  // words that follow the path: "is a directory, not a regular file"
  // What stands at the path instead of a regular file, on kNotRegular; `unknown` where the
  // system does not tell.
  std::filesystem::file_type notRegular = std::filesystem::file_type::none;

  bool ok() const { return bytes.has_value(); }

  static FileBytes Read(std::string bytes) {
    FileBytes read;
    read.bytes = std::move(bytes);
    return read;
  }
  static FileBytes Failed(ReadFault fault, std::string reason) {
    FileBytes failed;
    failed.fault = fault;
    failed.reason = std::move(reason);
    return failed;
  }
  static FileBytes NotRegular(std::filesystem::file_type type);
};

// Reads a regular file whole. Anything else at the path is refused without reading it, and a
// device is not even opened. A file larger than kMaxReadBytes is refused before any of it is
// read, and one that grows past it during the read is refused too, so no file makes the
// program hold more than that. The file is opened once and never waits on the open: a FIFO
// swapped in after the path was checked is caught on the opened file, so the read can never
// hang on a missing writer. Failures come back as faults, never as exceptions.
FileBytes ReadFileBytes(const std::filesystem::path& path);
