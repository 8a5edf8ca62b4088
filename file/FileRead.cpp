#include "file/FileRead.h"

#include <system_error>

#include "file/FileKind.h"
#include "file/FileSizeLimit.h"
#include "file/NativeFile.h"

FileBytes FileBytes::NotRegular(std::filesystem::file_type type) {
  FileBytes failed = Failed(ReadFault::kNotRegular, NotRegularReason(type));
  failed.notRegular = type;
  return failed;
}

FileBytes ReadFileBytes(const std::filesystem::path& path) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  if (status.type() == std::filesystem::file_type::not_found) {
    return FileBytes::Failed(ReadFault::kMissing, "does not exist");
  }
  // Devices are turned away before the open: opening some of them has effects of its own.
  if (!ec && !std::filesystem::is_regular_file(status)) {
    return FileBytes::NotRegular(status.type());
  }
  if (!ec) {
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (!ec && size > kMaxReadBytes) return TooLarge(size);
  }
  return native_file::ReadOpenedFile(path);
}
