// Editing the main window's three dumps with real clicks and keys, then writing the chip:
// what was typed is what the image and the chip get.
#include <gtest/gtest.h>

#include "tests/support/MainWindowFixture.h"
#include "tests/support/ViewInput.h"
#include "ui/main/MainIds.h"

namespace {
using namespace main_ids;
using DumpEditInMainWindowTest = MainWindowFixture;

TEST_F(DumpEditInMainWindowTest, TypedCellsReachTheImageAndTheChip) {
  Start();
  ClickAndType(*dlg, kProgramView, 0, 8, "0a4");  // word 0: 0A4F
  ClickAndType(*dlg, kProgramView, 2, 49, "Hi");  // word 16: 4869
  ClickAndType(*dlg, kDataView, 1, 11, "7e");     // data byte 9: 7E
  ClickAndType(*dlg, kUserIdView, 0, 32, "z");    // user ID 1: 007A
  EXPECT_EQ(LineOf(dlg->RichEditItem(kProgramView)->Text(), 2).substr(0, 12), "0010H : 4869");

  answerer.Clear();
  answerer.Ok();
  answerer.Ok();
  Click(kWrite);
  EXPECT_EQ(dlg->Image().program[0], 0x0A4F);
  EXPECT_EQ(dlg->Image().program[16], 0x3869) << "a first digit above 3 is taken as 3";
  EXPECT_EQ(dlg->Image().data[9], 0x7E);
  EXPECT_EQ(dlg->Image().userId[1], 0x007A);

  dlg->Image().program[0] = 0;
  dlg->Image().data[9] = 0;
  answerer.Ok();
  answerer.Ok();
  Click(kRead);
  EXPECT_EQ(dlg->Image().program[0], 0x0A4F);
  EXPECT_EQ(dlg->Image().program[16], 0x3869);
  EXPECT_EQ(dlg->Image().data[9], 0x7E);
  EXPECT_EQ(dlg->Image().userId[1], 0x007A);
}
}  // namespace
