// The 16F818/819, 16F716, 16F7x and 16F7x7 from the window, on a parallel and a serial port:
// detected, a gpasm-assembled file written, verified and read back, then erased.
#include <algorithm>
#include <filesystem>
#include <string>
#include <tuple>

#include "image/HexFile.h"
#include "tests/support/MainWindowFixture.h"
#include "ui/main/MainIds.h"

namespace {
using namespace main_ids;

// The parameters are the part without its "PIC" prefix and the name of the port.
class ExternallyTimedWindowTest
    : public MainWindowFixture,
      public testing::WithParamInterface<std::tuple<const char*, const char*>> {};

TEST_P(ExternallyTimedWindowTest, DetectWriteVerifyReadAndErase) {
  const auto [part, port] = GetParam();
  const std::string devName = std::string("PIC") + part;
  std::string lower = part;
  // std::tolower needs a value in the range of unsigned char; a negative char would be undefined
  // behaviour. "16F818" leads to 16f818.hex.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const std::filesystem::path file =
      std::filesystem::path(TESVO_SOURCE_DIR) / "tests" / "icsp" / "data" / (lower + ".hex");
  SetSetting("port", port);
  // Starts on a different device, so that auto-detection must really switch to the part under
  // test.
  SetSetting("selectDevice", std::to_string(k16F84));
  // C++17 does not let a lambda capture a structured binding, hence the plain copy.
  const std::string simPort = port;
  MakeBackend(devName, [simPort](auto& settings) { settings.simPort = simPort; });
  Start();

  Click(kAutoDetect);
  EXPECT_TRUE(Messages().empty());
  ASSERT_EQ(dlg->Image().Current().devName, devName);

  answerer.ChooseFile(file.string());
  Click(kHexOpen);
  EXPECT_TRUE(Messages().empty());
  // Taken before the write, as the image is cleared further down and then refilled from the chip.
  const MemoryImage written = dlg->Image();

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

  // Clearing and comparing stop at the size of the detected device; the array goes on beyond it
  // for larger parts.
  const int words = dlg->Image().ProgramWords();
  std::fill_n(dlg->Image().program.begin(), words, 0);
  dlg->Image().userId.fill(0);
  dlg->Image().config[0] = 0;
  answerer.Ok();
  answerer.Ok();
  Click(kRead);
  EXPECT_EQ(Messages().back(), "読み込み完了");
  answerer.Clear();
  EXPECT_TRUE(std::equal(written.program.begin(), written.program.begin() + words,
                         dlg->Image().program.begin()));
  EXPECT_EQ(dlg->Image().userId, written.userId);
  EXPECT_EQ(dlg->Image().config[0], written.config[0]);

  answerer.Ok();
  answerer.Ok();
  Click(kErase);
  EXPECT_EQ(Messages(), (std::vector<std::string>{"消去しますがよろしいですか", "消去完了!"}));
  answerer.Clear();
  // The image still holds the file's program while the chip is blank, so the program area is the
  // first to be reported.
  answerer.Ok();
  answerer.Ok();
  Click(kVerify);
  ASSERT_FALSE(Messages().empty());
  EXPECT_EQ(Messages()[0].rfind("プログラム領域べりファイ失敗", 0), 0u) << Messages()[0];
}

// Four parts on two ports give eight tests.
INSTANTIATE_TEST_SUITE_P(Parts, ExternallyTimedWindowTest,
                         testing::Combine(testing::Values("16F818", "16F716", "16F73", "16F777"),
                                          testing::Values("LPT1", "COM1")),
                         [](const auto& info) {
                           // Builds names such as 16F818_LPT1; googletest accepts just letters,
                           // digits and underscores here.
                           return std::string(std::get<0>(info.param)) + "_" +
                                  std::get<1>(info.param);
                         });

}  // namespace
