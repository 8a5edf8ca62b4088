#include "cli/HexLoading.h"

#include <optional>
#include <sstream>

#include "file/Utf8Path.h"
#include "image/HexFile.h"
#include "image/HexFileTexts.h"

namespace {

std::string WhereReadingStopped(const std::string& name, const HexFile& hex) {
  std::string where = name;
  if (hex.StopLine() > 0) where += ": line " + std::to_string(hex.StopLine());
  if (hex.StopColumn() > 0) where += ", column " + std::to_string(hex.StopColumn());
  return where + ": " + hex.StopReason();
}

bool IsStandardStream(const std::string& file) {
  return file == kStandardStream;
}

// The file's name in messages: the standard streams by what they are.
std::string ShownName(const std::string& file, std::string_view stream) {
  return IsStandardStream(file) ? std::string(stream) : Utf8OfPath(PathFromUtf8(file));
}

}  // namespace

int LoadHexFile(CliContext& context, const std::string& file, MemoryImage& image) {
  const std::string name = ShownName(file, "the standard input");
  HexFile hex;
  int result = HexResult::kCannotOpen;
  if (IsStandardStream(file)) {
    std::string reason;
    const std::optional<std::string> bytes = context.TakeStandardInput(&reason);
    if (!bytes) {
      context.Error(name + " " + reason + "; nothing was loaded");
      return CliExit::kFileFailed;
    }
    std::istringstream in(*bytes, std::ios::binary);
    result = hex.ReadHex(in, image);
  } else {
    result = hex.ReadHexFile(PathFromUtf8(file), image);
  }
  for (const std::string& note : hex_texts::LoadNotes(hex))
    context.Error("warning: " + name + ": " + note);
  if (result == HexResult::kOk) return CliExit::kOk;
  if (result == HexResult::kOutsideDevice) {
    context.Error("warning: " + WhereReadingStopped(name, hex) + "; words outside " +
                  image.Current().devName + " were dropped (is the device right?)");
    return CliExit::kOutsideDevice;
  }
  context.Error(WhereReadingStopped(name, hex) + "; nothing was loaded");
  return CliExit::kFileFailed;
}

bool SaveHexFile(CliContext& context, const std::string& file, const MemoryImage& image,
                 std::string_view unsaved) {
  HexFile hex;
  if (IsStandardStream(file)) {
    hex.WriteHex(context.Out(), image);
    if (context.Out().flush()) return true;
    context.Error("the standard output could not be written; " + std::string(unsaved));
    return false;
  }
  std::string reason;
  if (hex.WriteHexFile(PathFromUtf8(file), image, &reason)) return true;
  context.Error(file + ": " + reason + "; " + std::string(unsaved));
  return false;
}
