// The whole road on the simulated 16F877A: a HEX file made by gpasm is opened, written,
// verified, read back and saved, and the saved file holds what the original held.
#include <cstdlib>
#include <fstream>

#include "image/HexFile.h"
#include "tests/support/MainWindowFixture.h"
#include "ui/main/MainIds.h"

namespace {
using namespace main_ids;
using EndToEndTest = MainWindowFixture;

// Loads a HEX file into a blank image that keeps the device data of the one passed in. Filling the
// areas first matters: words the file doesn't mention compare as blank instead of as leftovers
// from the window's image.
MemoryImage ImageOf(const MemoryImage& devices, const std::filesystem::path& hex) {
  MemoryImage image = devices;
  image.program.fill(MemoryImage::kBlankProgram);
  image.data.fill(MemoryImage::kBlankData);
  image.userId.fill(MemoryImage::kBlankUserId);
  image.config.fill(MemoryImage::kBlankConfig);
  HexFile reader;
  EXPECT_EQ(reader.ReadHexFile(hex, image), HexResult::kOk) << hex;
  return image;
}

TEST_F(EndToEndTest, GpasmFileSurvivesWriteVerifyReadAndSave) {
#ifndef TESVO_GPASM
  GTEST_SKIP() << "gpasm is not installed";
#else
  const std::filesystem::path source =
      std::filesystem::path(TESVO_TEST_DATA) / "data" / "blink877a.asm";
  const std::filesystem::path original = Folder() / "blink.hex";
  // The single quotes keep a path with spaces in one piece for the shell.
  const std::string command = std::string(TESVO_GPASM) + " -q -o '" + original.string() + "' '" +
                              source.string() + "' > /dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  Start();

  answerer.ChooseFile(original.string());
  Click(kHexOpen);
  EXPECT_TRUE(Messages().empty());
  // Word 0 is 0x2804, a GOTO to address 4; word 1 is blank.
  EXPECT_EQ(FirstLine(dlg->ProgramViewText()).substr(0, 17), "0000H : 2804 3FFF");
  EXPECT_EQ(TextOf(kConfigDisplay), "3F72H");

  answerer.Ok();
  answerer.Ok();
  Click(kWrite);
  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_EQ(Messages()[1].rfind("書き込み完了!  ", 0), 0u) << Messages()[1];
  answerer.Clear();

  answerer.Ok();
  Click(kVerify);
  EXPECT_EQ(Messages(), std::vector<std::string>{"べりファイ完了"});
  answerer.Clear();

  // Forget the image, then read the chip back into it.
  answerer.ChooseFile((Folder() / "blank.hex").string());
  // Holds an end record and no data. It has to exist before the click, as the dialog's answer
  // merely names it.
  std::ofstream(Folder() / "blank.hex") << ":00000001FF\n";
  Click(kHexOpen);
  // Zeros are not the blank value, so even the blank words must be read from the chip for the
  // comparison at the end to hold.
  dlg->Image().program.fill(0);
  dlg->Image().config.fill(0);
  answerer.Ok();
  answerer.Ok();
  Click(kRead);
  EXPECT_EQ(Messages().back(), "読み込み完了");
  answerer.Clear();

  // A new name, so that the original stays untouched for the comparison.
  const std::filesystem::path saved = Folder() / "readback.hex";
  answerer.ChooseFile(saved.string());
  Click(kHexSave);
  EXPECT_TRUE(Messages().empty());

  // Both files go through the same reader and are compared as words, so a different split into
  // records does not matter.
  const MemoryImage expected = ImageOf(dlg->Image(), original);
  const MemoryImage actual = ImageOf(dlg->Image(), saved);
  EXPECT_EQ(actual.program, expected.program);
  EXPECT_EQ(actual.data, expected.data);
  EXPECT_EQ(actual.userId, expected.userId);
  EXPECT_EQ(actual.config[0], expected.config[0]);
#endif
}
}  // namespace
