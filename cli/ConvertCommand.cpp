#include "cli/ConvertCommand.h"

#include <memory>
#include <string>

#include "cli/CliHelpTexts.h"
#include "cli/CliTexts.h"
#include "cli/HexLoading.h"
#include "file/Utf8Path.h"
#include "image/DumpViews.h"
#include "image/HexFile.h"

namespace {

struct ConvertOptions {
  std::string inPath;
  std::string outPath;
  std::string device;
};

// The window saves what its views show: the views are rebuilt after the open and taken back
// before the save, which limits program and user-ID words to 14 bits.
void TakeBackViews(MemoryImage& image) {
  TakeBackProgramView(BuildProgramView(image), image);
  TakeBackDataView(BuildDataView(image), image);
  TakeBackUserIdView(BuildUserIdView(image), image);
}

int Convert(CliContext& context, const ConvertOptions& options) {
  const std::optional<int32_t> device = context.FindDevice(options.device);
  if (!device) return context.ExitCodeOfMissingDevice();
  MemoryImage image = context.BlankImageFor(*device);
  if (options.outPath == kStandardStream) context.PutDataOnOutput();
  const int status = LoadHexFile(context, options.inPath, image);
  if (status == CliExit::kFileFailed) return status;

  TakeBackViews(image);
  if (!SaveHexFile(context, options.outPath, image, CliText().fileAsItWas))
    return CliExit::kFileFailed;
  return status;
}

}  // namespace

void AddConvertCommand(CliCommands& commands) {
  const CliHelpTexts& help = CliHelpText();
  auto options = std::make_shared<ConvertOptions>();
  CLI::App* command =
      commands.Add("convert", std::string(help.convert),
                   [options](CliContext& context) { return Convert(context, *options); });
  command->add_option("in", options->inPath, std::string(help.convertIn))->required();
  command->add_option("out", options->outPath, std::string(help.convertOut))->required();
  command->add_option("--device", options->device, std::string(help.deviceNamed))->required();
}
