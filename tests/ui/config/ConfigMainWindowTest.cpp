// The configuration editors from the main window's button: a device of every family, an
// option changed and confirmed, the display in red, the word written to the simulated chip
// and read back.
#include <gtest/gtest.h>

#include "image/DumpViews.h"
#include "tests/support/MainWindowFixture.h"
#include "ui/main/MainIds.h"
#include "ui/testing/Screenshot.h"
#include "ui/testing/TextFit.h"
#include "ui/testing/UserInput.h"

namespace {
using namespace main_ids;
using ConfigFromMainWindowTest = MainWindowFixture;

// Which characters of the configuration display are red.
std::string RedMask(CMainDlg& dlg) {
  // Gives one letter for each character, so a confirmed "3FFBH" reads "rrrr-". The colour is read
  // through the selection, which this moves and leaves on the last character.
  RichEdit* display = dlg.RichEditItem(kConfigDisplay);
  if (display == nullptr) return "<no display>";
  std::string mask;
  for (int i = 0; i < display->TextLength(); ++i) {
    display->SetSelection({i, i + 1});
    mask += display->SelectionColor() == RichEdit::Color{255, 0, 0} ? 'r' : '-';
  }
  return mask;
}

// The templateId tells which editor must open; the 16F628 and 16F628A share one although their
// devTypes differ.
struct FamilyCase {
  int device;  // row of the shipped tesvo.ini
  const char* part;
  int32_t devType;
  int templateId;
};

TEST_F(ConfigFromMainWindowTest, EveryFamilyEditsWritesAndReadsBackItsWord) {
  const FamilyCase cases[] = {
      {1, "PIC16F84A", 1, 130},  {3, "PIC16F628", 2, 131}, {5, "PIC16F628A", 3, 131},
      {13, "PIC16F877", 4, 132}, {19, "PIC16F88", 5, 138}, {17, "PIC16F877A", 6, 139},
  };
  for (const FamilyCase& c : cases) {
    SCOPED_TRACE(c.part);
    // The setting has to be in place before Start, which opens the window on that device.
    SetSetting("selectDevice", std::to_string(c.device));
    MakeBackend(c.part);
    Start();
    ASSERT_EQ(dlg->Image().Current().devType, c.devType);
    // Starting from all ones, each bit the editor clears stands out. The words are set behind the
    // window's back, so the display is refreshed by hand.
    dlg->Image().config = {0x3FFF, 0x3FFF};
    dlg->RefreshConfigDisplay();
    answerer.Clear();

    // The watchdog off clears bit 2; on the 16F87/88 the clock monitor off clears bit 0 of
    // the second word.
    answerer.Reply({kIdOk,
                    {},
                    [&](Dialog& editor) {
                      EXPECT_EQ(editor.Template().id, c.templateId);
                      SaveScreenshotIfAsked(editor, std::string("config-") + c.part);
                      EXPECT_EQ(CutTexts(editor), std::vector<std::string>{});
                      EXPECT_TRUE(ChooseItem(editor, 1026, 0));
                      if (c.devType == 5) {
                        EXPECT_TRUE(ChooseItem(editor, 1032, 0));
                      }
                    },
                    {}});
    // The editor's reply is queued before this click, because the editor opens and closes within
    // it.
    Click(kConfigSetting);
    ASSERT_EQ(answerer.Seen().size(), 1u);
    EXPECT_FALSE(answerer.Seen()[0].unexpected);
    const bool two = c.devType == 5;
    // Clearing bit 2 takes 0x3FFF to 0x3FFB, and clearing bit 0 takes the second word to 0x3FFE.
    // All other bits must stay as they were.
    EXPECT_EQ(dlg->Image().config[0], 0x3FFB);
    EXPECT_EQ(dlg->Image().config[1], two ? 0x3FFE : 0x3FFF);
    EXPECT_EQ(TextOf(kConfigDisplay), two ? "3FFB 3FFEH" : "3FFBH");
    EXPECT_EQ(RedMask(*dlg), two ? "rrrrrrrrr-" : "rrrr-");

    // One answer for each of the two messages a write shows, the second being the completion
    // notice.
    answerer.Ok();
    answerer.Ok();
    Click(kConfWrite);
    ASSERT_EQ(Messages().size(), 2u) << testing::PrintToString(Messages());
    EXPECT_EQ(Messages()[1], "コンフィグ領域書き込み完了!");

    // Blanks the image again, so the cleared bits checked below can only have come back from the
    // chip.
    dlg->Image().config = {0x3FFF, 0x3FFF};
    answerer.Ok();
    answerer.Ok();
    Click(kRead);
    EXPECT_EQ(dlg->Image().config[0] & 0x0004, 0) << "the chip kept the watchdog off";
    if (two) {
      EXPECT_EQ(dlg->Image().config[1] & 0x0001, 0) << "and the clock monitor";
    }
    EXPECT_EQ(TextOf(kConfigDisplay), BuildConfigDisplay(dlg->Image()));
    EXPECT_EQ(RedMask(*dlg).find('r'), std::string::npos) << "a read shows the default colour";
    // The window goes before the backend it works on, and both are made afresh for the next part.
    dlg->Destroy();
    dlg.reset();
    backend.reset();
  }
}

TEST_F(ConfigFromMainWindowTest, CancelLeavesTheWordAndTheDisplay) {
  Start();
  const uint16_t before = dlg->Image().config[0];
  const std::string shown = TextOf(kConfigDisplay);
  answerer.Clear();
  // Changes an option before cancelling; without a change, the word would stay the same even if
  // cancel stored it.
  answerer.Reply({kIdCancel, {}, [](Dialog& editor) { ChooseItem(editor, 1020, 0); }, {}});
  Click(kConfigSetting);
  EXPECT_EQ(dlg->Image().config[0], before);
  EXPECT_EQ(TextOf(kConfigDisplay), shown);
  EXPECT_EQ(RedMask(*dlg).find('r'), std::string::npos);
}

}  // namespace
