// Typed edits are never thrown away unasked: a device change, a HEX open, a read and a detection
// that finds another device ask first, and a declined question leaves the views as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "tests/support/MainWindowFixture.h"
#include "tests/support/ViewInput.h"
#include "ui/main/MainIds.h"

namespace {
using namespace main_ids;
using UnsavedEditsTest = MainWindowFixture;

const std::string kAskDropEdits = "編集内容は失われます。よろしいですか?";

// Program word 0 of the file: 2805.
constexpr const char* kHex = ":020000000528D1\r\n:00000001FF\r\n";

std::string FirstWord(const std::string& programView) {
  return FirstLine(programView).substr(8, 4);
}

struct Case {
  const char* what;
  int startDevice;
  int oksBefore;               // the boxes before the question (the command's own)
  bool choosesFile;            // the file dialog comes first
  int oksAfter;                // the boxes after it, once the edits may go
  int button;                  // the button clicked; 0: the 16F84 chosen from the device list
  const char* firstWordAfter;  // once the edits went
  const char* deviceAfter;
};

TEST_F(UnsavedEditsTest, EveryViewReplacementAsksFirst) {
  const std::string hex = (Folder() / "prog.hex").string();
  std::ofstream(hex, std::ios::binary) << kHex;
  const Case cases[] = {
      {"device list", k16F877A, 0, false, 0, 0, "3FFF", "PIC16F84"},
      {"HEX open", k16F877A, 0, true, 0, kHexOpen, "2805", "PIC16F877A"},
      {"read", k16F877A, 1, false, 1, kRead, "3FFF", "PIC16F877A"},
      {"detection of another device", k16F84, 0, false, 0, kAutoDetect, "3FFF", "PIC16F877A"},
  };
  for (const Case& c : cases) {
    for (const bool letGo : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (letGo ? ", edits let go" : ", edits kept"));
      answerer.Clear();
      SetSetting("selectDevice", std::to_string(c.startDevice));
      Start();
      const std::string device = SelectedItem(*dlg, kDeviceCombo);
      ClickAndType(*dlg, kProgramView, 0, 8, "0123");
      if (c.choosesFile) answerer.ChooseFile(hex);
      for (int i = 0; i < c.oksBefore; ++i) answerer.Ok();
      if (letGo) {
        answerer.Ok();
        for (int i = 0; i < c.oksAfter; ++i) answerer.Ok();
      } else {
        answerer.Cancel();
      }
      if (c.button == 0) {
        ASSERT_TRUE(ChooseItem(*dlg, kDeviceCombo, k16F84));
      } else {
        Click(c.button);
      }
      const std::vector<std::string> messages = Messages();
      EXPECT_EQ(std::count(messages.begin(), messages.end(), kAskDropEdits), 1);
      EXPECT_EQ(answerer.PendingReplies(), 0u);
      if (letGo) {
        EXPECT_EQ(FirstWord(TextOf(kProgramView)), c.firstWordAfter);
        EXPECT_EQ(SelectedItem(*dlg, kDeviceCombo), c.deviceAfter);
      } else {
        EXPECT_EQ(FirstWord(TextOf(kProgramView)), "0123");
        EXPECT_EQ(SelectedItem(*dlg, kDeviceCombo), device);
        EXPECT_EQ(dlg->Image().Current().devName, device);
      }
    }
  }
}

// Without typed edits, or with edits the image has taken (a write), nothing is asked; nor when
// the detection finds the device in use, whose views stay as they are.
TEST_F(UnsavedEditsTest, NothingToLoseAsksNothing) {
  Start();
  answerer.Ok();
  answerer.Ok();
  Click(kRead);
  ClickAndType(*dlg, kProgramView, 0, 8, "0123");
  Click(kAutoDetect);
  EXPECT_EQ(FirstWord(TextOf(kProgramView)), "0123") << "the same device keeps its edits";
  answerer.Ok();
  answerer.Ok();
  Click(kWrite);
  ASSERT_TRUE(ChooseItem(*dlg, kDeviceCombo, k16F84));
  EXPECT_EQ(SelectedItem(*dlg, kDeviceCombo), "PIC16F84");
  EXPECT_EQ(FirstWord(TextOf(kProgramView)), "0123") << "the image holds what was written";
  const std::vector<std::string> messages = Messages();
  EXPECT_EQ(std::count(messages.begin(), messages.end(), kAskDropEdits), 0);
  EXPECT_EQ(answerer.PendingReplies(), 0u);
}
}  // namespace
