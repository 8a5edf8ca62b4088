// The window with another part in the socket than the selected row: the question names both,
// Cancel leaves the chip as it was, OK runs the command on it, and 自動 picks the chip's row.
#include "backend/SimulatorBackend.h"
#include "sim/chip/PicChip.h"
#include "tests/support/MainWindowFixture.h"
#include "ui/main/MainIds.h"

namespace {
using namespace main_ids;
using WrongPartWindowTest = MainWindowFixture;

// Drives the window's buttons while the simulated chip and the selected row disagree. Replies are
// queued before each click, because the boxes come up while the click is being handled, and Clear
// separates one command's messages from the next. Chip memory and the window's image are checked
// separately, since a write changes the one and a read the other.
constexpr int k12F683 = 24;
constexpr const char* kQuestion =
    "選択したデバイス(PIC12F683)とチップのID(PIC12F675)が一致しません\n"
    "選択したデバイスの方法で続けると、チップの内容や校正値を壊すおそれがあります。\n続けますか?";

const ChipMemory& MemoryOf(PortBackend& backend) {
  // The static_cast is unchecked, so the backend must be the simulator's; a chip of another class
  // throws std::bad_cast.
  return dynamic_cast<PicChip&>(*static_cast<SimulatorBackend&>(backend).Chip()).Memory();
}

TEST_F(WrongPartWindowTest, CancelLeavesTheChipAndOkGoesOn) {
  MakeBackend("PIC12F675");
  SetSetting("selectDevice", std::to_string(k12F683));
  Start();
  const uint16_t osccal = MemoryOf(*backend).Get(ChipArea::kProgram, 0x3FF);
  struct Case {
    int button;
    const char* question;
  };
  const Case cases[] = {{kWrite, "書込みますがよろしいですか?"},
                        {kErase, "消去しますがよろしいですか"},
                        {kRead, "読み込みますがよろしいですか?"}};
  for (const Case& c : cases) {
    // Differs from the chip's 0x3FFF, so a write or a read that slipped through would show on one
    // side.
    dlg->Image().program[0] = 0x1234;
    answerer.Ok();
    answerer.Cancel();
    Click(c.button);
    EXPECT_EQ(Messages(), (std::vector<std::string>{c.question, kQuestion})) << c.button;
    EXPECT_EQ(MemoryOf(*backend).Get(ChipArea::kProgram, 0x3FF), osccal);
    EXPECT_EQ(MemoryOf(*backend).Get(ChipArea::kProgram, 0), 0x3FFF) << "nothing written";
    EXPECT_EQ(dlg->Image().program[0], 0x1234) << "nothing read";
    answerer.Clear();
  }

  // One OK each for the command's question, the mismatch question and the completion box.
  answerer.Ok();
  answerer.Ok();
  answerer.Ok();
  Click(kRead);
  ASSERT_GE(Messages().size(), 3u);
  EXPECT_EQ(Messages()[1], kQuestion);
  EXPECT_EQ(Messages()[2], "読み込み完了");
  EXPECT_EQ(dlg->Image().program[0], 0x3FFF) << "the chip was read";
  answerer.Clear();

  Click(kAutoDetect);
  EXPECT_EQ(dlg->Image().Current().devName, "PIC12F675");
  answerer.Ok();
  answerer.Ok();
  Click(kRead);
  EXPECT_EQ(Messages(),
            (std::vector<std::string>{"読み込みますがよろしいですか?", "読み込み完了"}));
}

}  // namespace
