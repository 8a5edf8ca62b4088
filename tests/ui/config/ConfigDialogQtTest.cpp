// The configuration editors as the user meets them: opened from the configuration button's
// entry point on a device of each family, driven through their own lists and box.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "image/DumpViews.h"
#include "image/FamilyTraits.h"
#include "tests/support/ModalScript.h"
#include "tests/support/PlainRichEdit.h"
#include "tests/ui/config/OptionEditorCases.h"
#include "ui/config/ConfigSetting.h"
#include "ui/config/RawConfigEntry.h"
#include "ui/testing/Screenshot.h"
#include "ui/testing/TextFit.h"

namespace {

// Makes an image with one device, already selected, in which just the device type and the
// configuration words differ between tests.
MemoryImage ImageOf(int32_t devType, ConfigWords words) {
  MemoryImage image;
  image.AddDevice({"part", 0, 1024, 64, 0x2000, 0x2007, 0x2100, devType, 0, 0, 0});
  image.SetCurrentDevice(0);
  image.config = words;
  return image;
}

std::string ScreenshotName(int32_t devType) {
  return "config-devtype" + std::to_string(devType);
}

// The number of configuration words the family has, which decides whether the second word is
// checked as edited or as left alone.
int EditedWords(int32_t devType) {
  return FamilyTraitsOf(devType).configWords;
}

class OptionEditorDialogTest : public testing::TestWithParam<configcases::Case> {};

TEST_P(OptionEditorDialogTest, ShowsChangesAndStores) {
  const configcases::Case& c = GetParam();
  MemoryImage image = ImageOf(c.devType, c.opened);
  PlainRichEdit display;
  // Text that the editor must replace, so a display that was never written cannot pass.
  display.SetText("untouched");

  // Set up before the dialog opens, because OnConfigSetting does not return until the dialog ends;
  // the checks and the closing click have to run inside it.
  ModalScript script([&](Dialog& dialog) {
    EXPECT_EQ(dialog.WindowText(), "コンフィグ設定");
    for (const configcases::Shown& shown : c.shown)
      EXPECT_EQ(SelectedItem(dialog, shown.listId), shown.item) << shown.listId;
    // The live value follows the lists: it shows the opened word here and must show the word to be
    // stored once the changes are made.
    EXPECT_EQ(dialog.Item(1019)->Text(), LiveValueText(c.opened[0]));
    for (const configcases::Change& change : c.changes)
      EXPECT_TRUE(ChooseItem(dialog, change.listId, change.index)) << change.listId;
    EXPECT_EQ(dialog.Item(1019)->Text(), LiveValueText(c.stored[0]));
    // Control 1028 shows the second word, so it is read just for families that have two.
    if (EditedWords(c.devType) == 2) {
      EXPECT_EQ(dialog.Item(1028)->Text(), LiveValueText(c.stored[1]));
    }
    SaveScreenshotIfAsked(dialog, ScreenshotName(c.devType));
    EXPECT_EQ(CutTexts(dialog), std::vector<std::string>{});
    dialog.ButtonItem(kIdOk)->Click();
  });
  EXPECT_EQ(OnConfigSetting(image, display), kIdOk);
  // Without this, a script that never ran would take all its expectations with it unnoticed.
  EXPECT_TRUE(script.Ran());

  for (int w = 0; w < EditedWords(c.devType); ++w)
    EXPECT_EQ(image.config[static_cast<size_t>(w)], c.stored[static_cast<size_t>(w)]);
  // For a family with one word, the second must come through as it was.
  if (EditedWords(c.devType) == 1) {
    EXPECT_EQ(image.config[1], c.opened[1]) << "one word only";
  }
  EXPECT_EQ(display.Text(), BuildConfigDisplay(image));
  // The start of the display has the confirmed colour and its last character has not, so the
  // colour covers a part of the text.
  EXPECT_TRUE(display.ColorAt(0) == kConfirmedColor);
  EXPECT_FALSE(display.ColorAt(display.TextLength() - 1) == kConfirmedColor);
}

// Test names may hold only letters, digits and underscores, so the cases are named by their index.
INSTANTIATE_TEST_SUITE_P(Cases, OptionEditorDialogTest, testing::ValuesIn(configcases::All()),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// Escape and the close box store nothing, whatever was chosen.
TEST(OptionEditorDialogExitTest, LeavingWithoutSetStoresNothing) {
  for (bool closeBox : {false, true}) {
    for (int32_t devType : {0, 2, 5}) {
      SCOPED_TRACE(devType);
      MemoryImage image = ImageOf(devType, {0x3FFF, 0x3FFF});
      PlainRichEdit display;
      display.SetText("3FFFH");
      ModalScript script([&](Dialog& dialog) {
        // Something is chosen in two lists first, so that leaving the dialog has a choice to throw
        // away.
        EXPECT_TRUE(ChooseItem(dialog, 1026, 0));
        EXPECT_TRUE(ChooseItem(dialog, 1020, 0));
        if (closeBox) {
          WidgetOfDialog(dialog)->close();
        } else {
          QTest::keyClick(WidgetOfDialog(dialog), Qt::Key_Escape);
        }
      });
      EXPECT_EQ(OnConfigSetting(image, display), kIdCancel);
      EXPECT_EQ(image.config, (ConfigWords{0x3FFF, 0x3FFF}));
      // Neither the text nor its colour may change, as the colour marks a stored value.
      EXPECT_EQ(display.Text(), "3FFFH");
      EXPECT_FALSE(display.ColorAt(0) == kConfirmedColor);
    }
  }
}

// Decoding happens only on opening: a word the lists cannot show goes back as it came.
TEST(OptionEditorDialogExitTest, SetWithoutAChangeStoresTheWordUnchanged) {
  const std::pair<int32_t, ConfigWords> cases[] = {
      {4, {0x1FEF, 0}},  // protection groups that differ
      {0, {0xC3EF, 0}},  // bits 15-14 and a spread range that is neither all clear nor all set
      {2, {0x33FF, 0}},
      {5, {0x3F72, 0x0003}},
  };
  for (const auto& [devType, words] : cases) {
    MemoryImage image = ImageOf(devType, words);
    PlainRichEdit display;
    // Presses OK at once, so a difference in the stored word can come only from opening and
    // storing.
    ModalScript script([](Dialog& dialog) { dialog.ButtonItem(kIdOk)->Click(); });
    EXPECT_EQ(OnConfigSetting(image, display), kIdOk);
    EXPECT_EQ(image.config, words) << devType;
    EXPECT_EQ(display.Text(), BuildConfigDisplay(image));
    // The confirmed colour covers a run at the start, four characters or nine for device type 5.
    // The loop checks each character, so a run that is too long fails as well as one that is too
    // short.
    const int red = devType == 5 ? 9 : 4;
    for (int i = 0; i < display.TextLength(); ++i)
      EXPECT_EQ(display.ColorAt(i) == kConfirmedColor, i < red) << display.Text() << " " << i;
  }
}

// Gives the Qt line edit behind the entry control, for typing real keys, or null if control 1011
// is of another kind.
QLineEdit* EntryBox(Dialog& dialog) {
  auto* entry = dynamic_cast<QtLineEdit*>(dialog.Item(1011));
  return entry ? static_cast<QLineEdit*>(entry->Widget()) : nullptr;
}

// One entry typed into the raw editor. The result is an int because -1, for refused, must differ
// from every 16-bit word.
struct RawCase {
  uint16_t opened;
  const char* shown;  // the box's text on opening
  const char* typed;  // typed into the emptied box
  int stored;         // -1: refused
};

TEST(RawEntryDialogTest, AcceptsAndRefusesWhatIsTyped) {
  // Values open without leading zeros, so 0x0005 shows as "5". An empty box stores 0. "4000" is
  // one above the highest value, 3FFF, and ":" is the character right after "9" in ASCII, which a
  // loose digit test would let through.
  const RawCase cases[] = {
      {0x0000, "0", "3fff", 0x3FFF}, {0x3F72, "3F72", "FFF", 0x0FFF}, {0x1234, "1234", "0", 0},
      {0x1234, "1234", "", 0},       {0x0005, "5", "4000", -1},       {0x0005, "5", "12345", -1},
      {0x0005, "5", "3G", -1},       {0x0005, "5", "3:FF", -1},
  };
  // These device types all lead to the raw editor, which the template id below confirms.
  for (int32_t devType : {15, 100, -1}) {
    for (const RawCase& c : cases) {
      SCOPED_TRACE(std::string(c.typed) + " devType " + std::to_string(devType));
      // The second word is a marker: whatever is typed, it must still be 0x3FFF at the end.
      MemoryImage image = ImageOf(devType, {c.opened, 0x3FFF});
      PlainRichEdit display;
      display.SetText("before");
      MessageBoxAnswers answers;
      ModalScript script([&](Dialog& dialog) {
        EXPECT_EQ(dialog.Template().id, 133);
        QLineEdit* box = EntryBox(dialog);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text().toStdString(), c.shown);
        // Without this the keys would be added to the value already shown.
        box->clear();
        QTest::keyClicks(box, c.typed);
        // Read back from the box and not taken from the case, because typed letters are turned
        // into upper case.
        const std::string shownTyped = box->text().toStdString();
        if (devType == 15) {
          SaveScreenshotIfAsked(dialog, "confetc");
          EXPECT_EQ(CutTexts(dialog), std::vector<std::string>{});
        }
        dialog.ButtonItem(kIdOk)->Click();
        if (c.stored < 0) {
          EXPECT_EQ(DialogOfWidget(QApplication::activeModalWidget()), &dialog) << "stays open";
          EXPECT_EQ(box->text().toStdString(), shownTyped) << "keeps the text as typed";
          // A refused entry leaves the dialog running, so it must be cancelled here or
          // OnConfigSetting would not return.
          QTest::keyClick(WidgetOfDialog(dialog), Qt::Key_Escape);
        }
      });
      const int result = OnConfigSetting(image, display);
      if (c.stored < 0) {
        EXPECT_EQ(result, kIdCancel);
        EXPECT_EQ(image.config[0], c.opened);
        EXPECT_EQ(display.Text(), "before");
        // The whole list is compared, so a second message for the same entry would fail too.
        EXPECT_EQ(answers.texts, std::vector<std::string>{"0000-3FFFまでの数字を入力してください"});
      } else {
        EXPECT_EQ(result, kIdOk);
        EXPECT_EQ(image.config[0], c.stored);
        EXPECT_EQ(display.Text(), BuildConfigDisplay(image));
        EXPECT_TRUE(answers.texts.empty());
      }
      EXPECT_EQ(image.config[1], 0x3FFF);
    }
  }
}

TEST(RawEntryDialogTest, TypedLettersShowInUpperCase) {
  MemoryImage image = ImageOf(15, {0, 0});
  PlainRichEdit display;
  ModalScript script([&](Dialog& dialog) {
    QLineEdit* box = EntryBox(dialog);
    ASSERT_NE(box, nullptr);
    box->clear();
    QTest::keyClicks(box, "3fab");
    EXPECT_EQ(box->text().toStdString(), "3FAB");
    dialog.ButtonItem(kIdOk)->Click();
  });
  EXPECT_EQ(OnConfigSetting(image, display), kIdOk);
  // The upper-case text is also what gets parsed: "3FAB" is below the limit of 3FFF and is stored.
  EXPECT_EQ(image.config[0], 0x3FAB);
}

}  // namespace
