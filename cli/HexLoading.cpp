#include "cli/HexLoading.h"

#include <optional>
#include <sstream>

#include "cli/CliTexts.h"
#include "file/Utf8Path.h"
#include "image/HexFile.h"
#include "image/HexFileTexts.h"

namespace {

std::string WhereReadingStopped(const std::string& name, const HexFile& hex) {
  const std::string line = std::to_string(hex.StopLine());
  std::string where = name;
  if (hex.StopLine() > 0 && hex.StopColumn() > 0) {
    where = Fill(CliText().stopLineColumn, {name, line, std::to_string(hex.StopColumn())});
  } else if (hex.StopLine() > 0) {
    where = Fill(CliText().stopLine, {name, line});
  }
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
  const std::string name = ShownName(file, CliText().standardInput);
  HexFile hex;
  int result = HexResult::kCannotOpen;
  if (IsStandardStream(file)) {
    std::string reason;
    const std::optional<std::string> bytes = context.TakeStandardInput(&reason);
    if (!bytes) {
      context.Error(Fill(CliText().inputRefused, {name, reason}));
      return CliExit::kFileFailed;
    }
    std::istringstream in(*bytes, std::ios::binary);
    result = hex.ReadHex(in, image);
  } else {
    result = hex.ReadHexFile(PathFromUtf8(file), image);
  }
  for (const std::string& note : hex_texts::LoadNotes(hex))
    context.Error(Fill(CliText().warning, {name + ": " + note}));
  if (result == HexResult::kOk) return CliExit::kOk;
  if (result == HexResult::kOutsideDevice) {
    context.Error(Fill(
        CliText().warning,
        {Fill(CliText().wordsDropped, {WhereReadingStopped(name, hex), image.Current().devName})}));
    return CliExit::kOutsideDevice;
  }
  context.Error(Fill(CliText().nothingLoaded, {WhereReadingStopped(name, hex)}));
  return CliExit::kFileFailed;
}

bool SaveHexFile(CliContext& context, const std::string& file, const MemoryImage& image,
                 std::string_view unsaved) {
  HexFile hex;
  if (IsStandardStream(file)) {
    hex.WriteHex(context.Out(), image);
    if (context.Out().flush()) return true;
    context.Error(Fill(CliText().outputUnwritable, {unsaved}));
    return false;
  }
  std::string reason;
  if (hex.WriteHexFile(PathFromUtf8(file), image, &reason)) return true;
  context.Error(Fill(CliText().fileUnwritable, {file, reason, unsaved}));
  return false;
}
