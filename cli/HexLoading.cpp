#include "cli/HexLoading.h"

#include <string>

#include "file/Utf8Path.h"
#include "image/HexFile.h"
#include "image/HexFileTexts.h"

namespace {

std::string WhereReadingStopped(const std::filesystem::path& path, const HexFile& hex) {
  std::string where = Utf8OfPath(path);
  if (hex.StopLine() > 0) where += ": line " + std::to_string(hex.StopLine());
  if (hex.StopColumn() > 0) where += ", column " + std::to_string(hex.StopColumn());
  return where + ": " + hex.StopReason();
}

}  // namespace

int LoadHexFile(CliContext& context, const std::filesystem::path& path, MemoryImage& image) {
  HexFile hex;
  const int result = hex.ReadHexFile(path, image);
  for (const std::string& note : hex_texts::LoadNotes(hex))
    context.Error("warning: " + Utf8OfPath(path) + ": " + note);
  if (result == HexResult::kOk) return CliExit::kOk;
  if (result == HexResult::kOutsideDevice) {
    context.Error("warning: " + WhereReadingStopped(path, hex) + "; words outside " +
                  image.Current().devName + " were dropped (is the device right?)");
    return CliExit::kOutsideDevice;
  }
  context.Error(WhereReadingStopped(path, hex) + "; nothing was loaded");
  return CliExit::kFileFailed;
}
