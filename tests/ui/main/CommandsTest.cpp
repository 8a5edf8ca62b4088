
/*
 * Clicks the chip command buttons of the main window against a simulated programmer and checks the
 * messages, captions, image and chip contents that follow. A test prepares port, settings or
 * backend first, calls Start(), queues replies on the answerer for the dialogs it expects, clicks,
 * and then compares Messages(). Clear() between steps drops the recorded messages, so a comparison
 * covers the latest click. What reached the chip is judged indirectly, by a later verify or read.
 * The kCommands table feeds the tests that treat the commands alike.
 */
#include <fstream>

#include "file/FileOpenWatch.h"
#include "sim/chip/ChipOptions.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/OpenObserverScope.h"
#include "ui/main/MainIds.h"

namespace {
using namespace main_ids;
using CommandsTest = MainWindowFixture;

// A completion message: `prefix` alone, or followed by a decimal number of seconds and "秒".
bool IsCompletion(const std::string& message, const std::string& prefix, bool withSeconds) {
  // Messages without a time must match exactly, so a stray number after the prefix fails.
  if (!withSeconds) return message == prefix;
  const std::string unit = "秒";
  // The size test demands at least one byte between prefix and unit. It also keeps the two from
  // overlapping, which would make the length passed to substr below wrap around.
  if (message.rfind(prefix, 0) != 0 || message.size() <= prefix.size() + unit.size()) return false;
  if (message.compare(message.size() - unit.size(), unit.size(), unit) != 0) return false;
  // For "書き込み完了!  12秒" with the prefix "書き込み完了!  " this leaves "12". Sizes are in bytes, so the
  // multi-byte unit is cut off whole.
  const std::string number =
      message.substr(prefix.size(), message.size() - prefix.size() - unit.size());
  return number.find_first_not_of("0123456789") == std::string::npos;
}

// One button with the question it asks first; name labels a failed expectation inside the loops.
struct CommandCase {
  const char* name;
  int button;
  const char* question;  // nullptr: no confirmation
};
const CommandCase kCommands[] = {
    {"read", kRead, "読み込みますがよろしいですか?"},
    {"write all", kWrite, "書込みますがよろしいですか?"},
    {"verify", kVerify, nullptr},
    {"program write", kProgWrite, "書込みますがよろしいですか?"},
    {"data write", kDataWrite, "書込みますがよろしいですか?"},
    {"config write", kConfWrite, "書込みますがよろしいですか?"},
    {"erase", kErase, "消去しますがよろしいですか"},
};

// The refusal has to come before the confirmation: it is the sole message, even for commands that
// have a question.
TEST_F(CommandsTest, EveryCommandRefusesWithoutAnOpenPort) {
  SetSetting("port", "LPT9");
  Start();
  // Drops whatever start-up reported about the port, so that Messages() holds just what the click
  // caused.
  answerer.Clear();
  for (const CommandCase& c : kCommands) {
    answerer.Ok();
    Click(c.button);
    EXPECT_EQ(Messages(), std::vector<std::string>{"ポートが初期化できていません！"}) << c.name;
    // The single queued OK must have been used up by the refusal itself.
    EXPECT_EQ(answerer.PendingReplies(), 0u) << c.name;
    answerer.Clear();
  }
}

TEST_F(CommandsTest, CancelAtEveryConfirmationDoesNothing) {
  Start();
  // The views are deliberately not refreshed: image and view now disagree on word 0. A command
  // that took the view back, or read the chip, despite Cancel would replace 0x1234.
  dlg->Image().program[0] = 0x1234;
  const std::string shown = dlg->ProgramViewText();
  for (const CommandCase& c : kCommands) {
    // Verify asks nothing, so there is no question to cancel.
    if (!c.question) continue;
    answerer.Cancel();
    Click(c.button);
    EXPECT_EQ(Messages(), std::vector<std::string>{c.question}) << c.name;
    // The dialog was one the test had queued a reply for.
    EXPECT_FALSE(answerer.Seen().back().unexpected) << c.name;
    EXPECT_EQ(dlg->Image().program[0], 0x1234) << c.name << ": nothing taken back or read";
    EXPECT_EQ(dlg->ProgramViewText(), shown) << c.name;
    EXPECT_EQ(dlg->WindowText(), kCaption);
    answerer.Clear();
  }
}

TEST_F(CommandsTest, WriteAllThenVerifyThenReadBackGivesTheImage) {
  Start();
  // Sixteen distinct words fill two view lines of eight, so a shifted or swapped word shows up in
  // the comparison after the read.
  for (int i = 0; i < 16; ++i) dlg->Image().program[i] = static_cast<uint16_t>(0x2800 + i);
  dlg->Image().data[3] = 0x41;
  dlg->Image().userId[1] = 0x0005;
  dlg->Image().config[0] = 0x3F32;
  // Brings the views in line with the image that was changed behind them, before write is clicked.
  dlg->RefreshAllViews();

  // One OK for the question and one for the completion message.
  answerer.Ok();
  answerer.Ok();
  Click(kWrite);
  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_TRUE(IsCompletion(Messages()[1], "書き込み完了!  ", true)) << Messages()[1];
  EXPECT_EQ(dlg->WindowText(), kCaption);
  answerer.Clear();

  // Verify has no question, so one OK for its completion is enough.
  answerer.Ok();
  Click(kVerify);
  EXPECT_EQ(Messages(), std::vector<std::string>{"べりファイ完了"});
  answerer.Clear();

  // A copy by value, kept because the image itself is wiped next. The words compared after the
  // read must then come from the chip.
  const MemoryImage written = dlg->Image();
  // Zero rather than the blank 0x3FFF, so that blank words too have to be read back to match.
  for (uint16_t& word : dlg->Image().program) word = 0;
  dlg->Image().config[0] = 0;
  answerer.Ok();
  answerer.Ok();
  Click(kRead);
  EXPECT_EQ(Messages(),
            (std::vector<std::string>{"読み込みますがよろしいですか?", "読み込み完了"}));
  EXPECT_EQ(dlg->Image().program, written.program);
  EXPECT_EQ(dlg->Image().data, written.data);
  EXPECT_EQ(dlg->Image().userId, written.userId);
  EXPECT_EQ(dlg->Image().config[0], 0x3F32);
  // The text column gives two characters per word, high byte first: 0x2800 is "(" for 0x28 and "."
  // for the unprintable 0x00.
  EXPECT_EQ(FirstLine(dlg->ProgramViewText()),
            "0000H : 2800 2801 2802 2803 2804 2805 2806 2807  (.(.(.(.(.(.(.(.");
  EXPECT_EQ(TextOf(kConfigDisplay), "3F32H");
  // User ID 1 carries the 0005 set above; the other three show the blank value 007F.
  EXPECT_EQ(TextOf(kUserIdView), "2000H : 007F 0005 007F 007F  ........");
}

// On the simulator every caption carries its mark: at the start, while an area writes and
// after the command.
TEST_F(CommandsTest, EveryCaptionOfASimulatedRunCarriesTheMark) {
  captionMark = "[シミュレータ]";
  // A stuck cell makes the program area fail, which brings up a message while that area's caption
  // is still showing. This is how the caption in the middle of a write can be observed.
  MakeBackend("PIC16F877A", [](SimulatorSettings& s) {
    std::string error;
    ASSERT_TRUE(ApplySimChipOption(s.chip, "stuckCell", "program:0x1A3=0x0000", &error)) << error;
  });
  Start();
  EXPECT_EQ(dlg->WindowText(), kCaption + " [シミュレータ]");
  // Notes the caption at the moment the message is answered, since it has changed again once Click
  // returns.
  OkNotingCaption();
  OkNotingCaption();
  Click(kWrite);
  ASSERT_EQ(CaptionsAtMessages().size(), 2u);
  EXPECT_EQ(CaptionsAtMessages()[0], kCaption + " [シミュレータ]");
  EXPECT_EQ(CaptionsAtMessages()[1], "書き込み中(プログラム) [シミュレータ]");
  EXPECT_EQ(dlg->WindowText(), kCaption + " [シミュレータ]");
}

TEST_F(CommandsTest, FailingProgramAreaNamesItsFirstAddressAndTheOtherAreasStillWrite) {
  // The image is blank, 0x3FFF, so a cell held at 0x0000 cannot match at word 0x1A3. The message
  // gives that address as four lower-case hex digits, 01a3H.
  MakeBackend("PIC16F877A", [](SimulatorSettings& s) {
    std::string error;
    ASSERT_TRUE(ApplySimChipOption(s.chip, "stuckCell", "program:0x1A3=0x0000", &error)) << error;
  });
  Start();
  // A value other than blank 0xFF, so that the verify further down can tell whether the data area
  // was written after the program area failed.
  dlg->Image().data[0] = 0x12;
  dlg->RefreshAllViews();
  OkNotingCaption();
  OkNotingCaption();
  Click(kWrite);
  EXPECT_EQ(Messages(), (std::vector<std::string>{"書込みますがよろしいですか?",
                                                  "プログラム領域書き込み失敗!\nアドレス:01a3H"}));
  ASSERT_EQ(CaptionsAtMessages().size(), 2u);
  EXPECT_EQ(CaptionsAtMessages()[0], kCaption);
  EXPECT_EQ(CaptionsAtMessages()[1], "書き込み中(プログラム)");
  EXPECT_EQ(dlg->WindowText(), kCaption);
  answerer.Clear();

  // One OK for the failed program area and one for the closing message. A data or configuration
  // mismatch would add a message of its own and break the comparison.
  answerer.Ok();
  answerer.Ok();
  Click(kVerify);
  EXPECT_EQ(Messages(),
            (std::vector<std::string>{"プログラム領域べりファイ失敗", "べりファイ完了"}))
      << "data and configuration were written all the same";
}

// The seconds of a write are those the simulated chip went through, not the wall clock's
// (which would say 0 for a simulated write that takes a blink).
TEST_F(CommandsTest, ElapsedSecondsAreThoseOfTheProgrammersClock) {
  Start();
  // A whole image: a write after the erase skips blank words, so a blank image takes a blink.
  for (size_t i = 0; i < std::size(dlg->Image().program); ++i) {
    // The mask keeps each word within the 14 bits of a program word.
    dlg->Image().program[i] = static_cast<uint16_t>(i & 0x3FFF);
  }
  dlg->RefreshAllViews();
  TimeSource& clock = backend->Time();
  // Counter over frequency gives seconds on the same clock that the backend runs on.
  const auto seconds = [&clock] {
    return static_cast<double>(clock.Counter()) / static_cast<double>(clock.Frequency());
  };
  struct Case {
    int button;
    const char* prefix;
  };
  const Case cases[] = {{kWrite, "書き込み完了!  "}, {kProgWrite, "プログラム領域書き込み完了!  "}};
  for (const Case& c : cases) {
    answerer.Ok();
    answerer.Ok();
    // The span is taken around the whole click and so includes the timed write. It is an upper
    // bound for the seconds shown.
    const double before = seconds();
    Click(c.button);
    const double span = seconds() - before;
    ASSERT_EQ(Messages().size(), 2u) << c.prefix;
    // Must hold before std::stol below, which throws when no digits follow the prefix.
    ASSERT_TRUE(IsCompletion(Messages()[1], c.prefix, true)) << Messages()[1];
    // std::stol stops at the first character that is no digit, so the unit after the number does
    // no harm.
    const long shown = std::stol(Messages()[1].substr(std::string(c.prefix).size()));
    EXPECT_GE(shown, 1) << "a 16F877A takes seconds of chip time to write";
    // The span is cut to whole seconds: 5.8 would allow at most 5.
    EXPECT_LE(shown, static_cast<long>(span));
    answerer.Clear();
  }
}

// The program area reports its seconds, while data and configuration must give their text with
// nothing after it.
TEST_F(CommandsTest, SingleAreaWritesReportTheirOwnCompletion) {
  Start();
  struct Case {
    int button;
    const char* done;
    bool withSeconds;
  };
  const Case cases[] = {
      {kProgWrite, "プログラム領域書き込み完了!  ", true},
      {kDataWrite, "データ領域書き込み完了!", false},
      {kConfWrite, "コンフィグ領域書き込み完了!", false},
  };
  for (const Case& c : cases) {
    answerer.Ok();
    answerer.Ok();
    Click(c.button);
    ASSERT_EQ(Messages().size(), 2u) << c.button;
    EXPECT_EQ(Messages()[0], "書込みますがよろしいですか?");
    EXPECT_TRUE(IsCompletion(Messages()[1], c.done, c.withSeconds)) << Messages()[1];
    answerer.Clear();
  }
}

// A word that protects the chip is asked for a second time, with the warnings tesvo-cli gives
// for it; Cancel there leaves the chip as it was, OK writes it.
TEST_F(CommandsTest, AProtectingWordIsAskedForWithItsWarnings) {
  Start();
  // Protection is on when the bit is 0: 0x3F72 with bit 13 (0x2000) cleared is 0x1F72.
  dlg->Image().config[0] = 0x1F72;  // CP (bit 13) on
  for (const int button : {kWrite, kConfWrite}) {
    // OK answers the usual question and Cancel the protection question. Exactly two messages then
    // mean that no completion followed.
    answerer.Ok();
    answerer.Cancel();
    Click(button);
    ASSERT_EQ(Messages().size(), 2u) << button;
    EXPECT_EQ(Messages()[0], "書込みますがよろしいですか?");
    EXPECT_EQ(
        Messages()[1],
        "このコンフィグワードはチップをプロテクトします:\n"
        "warning: コードプロテクトがオンです(オン(0)): プログラム領域は0と読まれ、チップ全体を"
        "消去するまで解除されません\n"
        "プロテクトしたチップは消去するまで読み出しも照合もできません。書込みますか?");
    answerer.Clear();
  }
  // Cleared first, so that the 0x3FFF expected below has to come from the chip and cannot be left
  // over in the image.
  dlg->Image().config[0] = 0;
  answerer.Ok();
  answerer.Ok();
  Click(kRead);
  EXPECT_EQ(dlg->Image().config[0], 0x3FFF) << "nothing reached the chip";
  answerer.Clear();

  dlg->Image().config[0] = 0x1F72;
  // Three replies this time: the question, the protection question and the completion.
  for (int i = 0; i < 3; ++i) answerer.Ok();
  Click(kWrite);
  ASSERT_EQ(Messages().size(), 3u);
  EXPECT_TRUE(IsCompletion(Messages()[2], "書き込み完了!  ", true)) << Messages()[2];
  answerer.Clear();
}

// A simulated chip whose memory file cannot be saved (every temporary name taken, as a full
// folder would refuse it) loses what the command did: no completion, the reason instead.
TEST_F(CommandsTest, AWriteTheSimulatedChipCannotSaveFails) {
  const std::filesystem::path chip = Folder() / "chip.txt";
  MakeBackend("PIC16F877A", [&chip](SimulatorSettings& s) { s.chip.memoryFile = chip; });
  Start();
  dlg->Image().program[0] = 0x2805;
  dlg->RefreshAllViews();
  for (const int button : {kWrite, kProgWrite, kErase}) {
    answerer.Ok();
    answerer.Ok();
    {
      // Whenever a temporary file is about to be opened in the chip's folder, a file of that name
      // is put there first, so each name tried is already taken. The inner block ends the observer
      // right after the click.
      const OpenObserverScope crowd([&chip](FileOpen what, const std::filesystem::path& path) {
        if (what == FileOpen::kTemporary && path.parent_path() == chip.parent_path()) {
          std::ofstream(path) << "taken";
        }
      });
      Click(button);
    }
    ASSERT_EQ(Messages().size(), 2u) << button;
    // Compares the start of the message alone; what follows the line break is left open.
    EXPECT_EQ(Messages()[1].rfind("シミュレータのチップの内容を保存できませんでした\n", 0), 0u)
        << Messages()[1];
    answerer.Clear();
  }
}

TEST_F(CommandsTest, VerifyComparesTheImageNotTheEditedView) {
  Start();
  answerer.Ok();
  answerer.Ok();
  Click(kWrite);
  answerer.Clear();
  // An edit typed into the view but never written: verify does not take it back.
  RichEdit* view = dlg->RichEditItem(kProgramView);
  // A view line starts with "0000H : ", eight characters, so offset 8 is the first digit of word
  // 0. The view then reads 0FFF while image and chip keep 3FFF.
  view->SetSelection({8, 9});
  view->ReplaceSelection("0");
  answerer.Ok();
  Click(kVerify);
  EXPECT_EQ(Messages(), std::vector<std::string>{"べりファイ完了"});
  answerer.Clear();
  // A difference in the image itself: one message per failing area, completion last.
  dlg->Image().program[5] = 0x0000;
  // The chip still holds the blank image written above, so a zero here differs from it, as do the
  // changes to program word 5 and the configuration word.
  dlg->Image().data[0] = 0x00;
  dlg->Image().config[0] = 0x0000;
  // Three failing areas and the completion make four messages.
  for (int i = 0; i < 4; ++i) answerer.Ok();
  Click(kVerify);
  EXPECT_EQ(Messages(),
            (std::vector<std::string>{"プログラム領域べりファイ失敗", "データ領域べりファイ失敗",
                                      "コンフィグべりファイ失敗", "べりファイ完了"}));
}

TEST_F(CommandsTest, EraseBlanksTheChipAndLeavesTheViews) {
  Start();
  dlg->Image().program[0] = 0x0123;
  dlg->RefreshAllViews();
  // Puts 0x0123 on the chip first, so that the erase has something to remove.
  answerer.Ok();
  answerer.Ok();
  Click(kProgWrite);
  answerer.Clear();
  answerer.Ok();
  answerer.Ok();
  Click(kErase);
  EXPECT_EQ(Messages(), (std::vector<std::string>{"消去しますがよろしいですか", "消去完了!"}));
  // Eight characters of address and four digits: the view keeps the word that the erase took off
  // the chip.
  EXPECT_EQ(FirstLine(dlg->ProgramViewText()).substr(0, 12), "0000H : 0123");
  answerer.Clear();
  // The image still holds 0x0123, so verify reports the program area before its closing message,
  // and both need an OK.
  answerer.Ok();
  answerer.Ok();
  Click(kVerify);
  EXPECT_EQ(Messages().front(), "プログラム領域べりファイ失敗") << "the chip is blank now";
}
}  // namespace
