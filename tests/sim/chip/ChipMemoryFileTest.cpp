/*
 * Covers the text file that keeps a simulated chip's memory from one run to the next. A chip loads
 * the file when it is made, or creates it blank, and writes it when programming mode is left, when
 * power is lost, on Save() and when the chip is destroyed. Many tests therefore end a chip's life
 * on purpose, with a block or a temporary, before they read the file or make the next chip. Others
 * check that damaged files, other parts' files and special files are refused and left as they
 * were. The fixture gives each test its own folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <thread>

#include "sim/chip/MemoryFile.h"
#include "sim/chip/PartTable.h"
#include "tests/sim/chip/ChipTestSupport.h"
#include "tests/support/NonRegularFiles.h"

namespace {

using namespace simchip_test;
namespace fs = std::filesystem;

class MemoryFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process ID and the test name keep parallel runs apart. The folder is emptied first,
    // because a process that was killed may have left one behind and its ID can come back.
    dir_ = fs::temp_directory_path() /
           ("tesvo-simchip-" + std::to_string(getpid()) + "-" + info->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    file_ = dir_ / "chip.txt";
  }
  void TearDown() override { fs::remove_all(dir_); }

  SimChipOptions Options() const {
    SimChipOptions options;
    options.memoryFile = file_;
    return options;
  }
  std::string Text() const {
    // If the file cannot be opened this returns an empty text, so a missing file shows up as a
    // failed comparison and not as an exception.
    std::ifstream in(file_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Replaces the whole file. The stream is a temporary that closes at the end of the statement, so
  // the text is complete before a chip loads it.
  void WriteText(const std::string& text) const { std::ofstream(file_) << text; }

  fs::path dir_;
  fs::path file_;
};

TEST_F(MemoryFileTest, AMissingFileIsCreatedBlank) {
  auto chip = Make("16F84A", Options());
  ASSERT_TRUE(fs::exists(file_));
  const std::string text = Text();
  // The sizes are decimal, while the addresses and values in the rows are hexadecimal. Nothing has
  // been programmed yet, so the file comes from making the chip.
  EXPECT_TRUE(text.starts_with("tesvo-simchip 1\npart 16F84A\nprogram 1024\n0000 3FFF 3FFF"));
  EXPECT_NE(text.find("\ndata 64\n0000 FF FF"), std::string::npos);
  EXPECT_NE(text.find("\nconfig 16\n2000 3FFF"), std::string::npos);
  EXPECT_TRUE(text.ends_with("end\n"));
}

TEST_F(MemoryFileTest, WhatOneRunWritesTheNextRunReads) {
  {
    auto chip = Make("16F628A", Options());
    TestProgrammer p(*chip);
    p.EnterVppFirst();
    p.LoadProgram(0x2805);
    p.Command(kBeginEraseProgram);
    p.WaitMs(4);
    p.LoadData(0x42);
    p.Command(kBeginEraseProgram);
    p.WaitMs(6);
    // Loading the configuration moves the program counter to 0x2000, so 0x0007 goes into the first
    // ID word and not into the configuration word.
    p.LoadConfig(0x0007);
    p.Command(kBeginEraseProgram);
    p.WaitMs(4);
    p.LeaveVppLow();  // saved here
    EXPECT_NE(Text().find("0000 2805 3FFF"), std::string::npos);
    EXPECT_EQ(chip->LastSaveError(), "");
  }
  // The first chip is gone by now, so what this one holds can only come from the file.
  auto again = Make("16F628A", Options());
  TestProgrammer p(*again);
  p.EnterVppFirst();
  EXPECT_EQ(p.ReadProgram(), 0x2805);
  EXPECT_EQ(p.ReadData(), 0x42);
  // Used only to move the program counter to 0x2000. No Begin command follows, so the loaded value
  // is never written.
  p.LoadConfig(0x3FFF);
  EXPECT_EQ(p.ReadProgram(), 0x0007);
}

TEST_F(MemoryFileTest, ChangesMadeThroughTheInspectionInterfaceAreSavedWhenTheChipGoes) {
  {
    // Memory() changes cells without a programming cycle and without leaving programming mode, so
    // the destructor is what saves this one.
    auto chip = Make("16F88", Options());
    chip->Memory().Set(ChipArea::kConfig, 0x2008, 0x3FFC);
  }
  auto again = Make("16F88", Options());
  EXPECT_EQ(again->Memory().Get(ChipArea::kConfig, 0x2008), 0x3FFC);
}

TEST_F(MemoryFileTest, APowerLossSavesTheHalfWrittenCell) {
  SimChipOptions options = Options();
  options.powerLossAfterCycles = 0;
  auto chip = Make("16F877", options);
  TestProgrammer p(*chip);
  p.EnterVddFirst();
  p.LoadProgram(0x0F0F);
  p.Command(kBeginProgramOnly);
  // The chip still exists and has not left programming mode, so the loss itself triggered the
  // save. The low seven bits of 0x0F0F, 0x0F, got in and the upper seven stayed 1, which gives
  // 0x3F8F.
  EXPECT_NE(Text().find("0000 3F8F"), std::string::npos);
}

TEST_F(MemoryFileTest, AFileOfAnotherPartIsRefusedAndKept) {
  // The returned chip is dropped at once, which leaves a finished file. The 16F876A has the same
  // memory sizes, so only the part name in the file can tell the two apart.
  Make("16F877A", Options());
  const std::string before = Text();
  std::string error;
  EXPECT_EQ(MakeSimChip("16F876A", Options(), &error), nullptr);
  EXPECT_NE(error.find("another part"), std::string::npos) << error;
  EXPECT_NE(error.find(file_.string()), std::string::npos) << error;
  EXPECT_EQ(Text(), before);
}

TEST_F(MemoryFileTest, DamagedFilesAreRefusedWithTheLineAndNeverOverwritten) {
  Make("16F84A", Options());
  const std::string good = Text();
  // Changes the first occurrence. The text sought has to be in the good file, since replace throws
  // when find returns npos.
  auto replace = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  // Each row pairs a damaged text with words that its message must contain. The two cuts near the
  // middle differ: one ends after a whole row, the other inside a row. Dropping four characters
  // removes the final "end" line. 4000 is one more than a 14-bit word can hold and 100 one more
  // than a byte.
  const std::pair<std::string, const char*> damaged[] = {
      {"", "ends early"},
      {"garbage\n", "tesvo-simchip 1"},
      {good.substr(0, good.rfind('\n', good.size() / 2) + 1), "ends inside"},
      {good.substr(0, good.size() / 2), "values expected"},
      {good.substr(0, good.size() - 4), "\"end\" expected"},
      {replace("program 1024", "program 2048"), "program 1024"},
      {replace("0000 3FFF", "0000 4000"), "not a value"},
      {replace("0000 3FFF", "0000 3FFG"), "not a value"},
      {replace("0010 3FFF", "0011 3FFF"), "address 0010"},
      {replace("0000 FF FF", "0000 FF 100"), "not a value"},
      {replace("0000 FF FF", "0000 FF"), "16 values"},
      {good + "more\n", "after \"end\""},
  };
  for (const auto& [text, message] : damaged) {
    WriteText(text);
    std::string error;
    EXPECT_EQ(MakeSimChip("16F84A", Options(), &error), nullptr) << message;
    EXPECT_NE(error.find(message), std::string::npos) << error;
    EXPECT_EQ(Text(), text) << "the damaged file stays as it was";
  }
}

TEST_F(MemoryFileTest, AFileThatCannotBeCreatedIsReported) {
  SimChipOptions options;
  // The parent folder does not exist and is not created, so making the chip fails instead of going
  // on without a file.
  options.memoryFile = dir_ / "no-such-folder" / "chip.txt";
  std::string error;
  EXPECT_EQ(MakeSimChip("16F84A", options, &error), nullptr);
  EXPECT_NE(error.find("could not be written"), std::string::npos) << error;
}

TEST_F(MemoryFileTest, AFailedSaveKeepsThePreviousFileAndIsReported) {
  auto chip = Make("16F84A", Options());
  const std::string before = Text();
  chip->Memory().Set(ChipArea::kProgram, 0, 0);
  std::string error;
  {
    // Every temporary name taken: the save cannot even begin.
    const OpenObserverScope crowd(
        [](FileOpen, const fs::path& path) { std::ofstream(path) << "taken"; });
    EXPECT_FALSE(chip->Save(&error));
    EXPECT_NE(error.find(file_.string()), std::string::npos) << error;
    EXPECT_EQ(Text(), before);
    TestProgrammer p(*chip);
    p.EnterVddFirst();
    // Leaving programming mode saves too, but has no way to return an error, so the failure is
    // kept for LastSaveError().
    p.LeaveVppLow();
    EXPECT_NE(chip->LastSaveError(), "");
  }
  // The observer is gone with its scope, and the same chip can save again: a failed save does not
  // lose the change in memory.
  EXPECT_TRUE(chip->Save(&error)) << error;
  EXPECT_NE(Text().find("0000 0000 3FFF"), std::string::npos);
}

TEST_F(MemoryFileTest, OnlyARegularFileServesAsMemoryFile) {
  const struct {
    const char* what;
    std::function<std::shared_ptr<void>(const fs::path&)> make;
  } cases[] = {
      {"a directory",
       [](const fs::path& file) {
         fs::create_directory(file);
         return nullptr;
       }},
      {"a FIFO",
       [](const fs::path& file) {
         MakeFifo(file);
         return nullptr;
       }},
      {"a FIFO whose writer never writes",
       [](const fs::path& file) -> std::shared_ptr<void> {
         return std::make_shared<StalledFifo>(file);
       }},
      {"a socket",
       [](const fs::path& file) -> std::shared_ptr<void> {
         return std::make_shared<LocalSocket>(file);
       }},
      {"a link to /dev/zero",
       [](const fs::path& file) {
         fs::create_symlink("/dev/zero", file);
         return nullptr;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Holds the stalled writer or the socket open during the case. It is null where the file
    // system entry alone is enough.
    const std::shared_ptr<void> keep = c.make(file_);
    // symlink_status does not follow links, so the link to /dev/zero is seen as a link both times.
    const fs::file_type before = fs::symlink_status(file_).type();
    std::string error;
    // Opening or reading a FIFO can block, and /dev/zero never ends. The time limit turns such a
    // hang into a failure.
    const auto chip =
        WithinMinutes(c.what, [&] { return MakeSimChip("16F84A", Options(), &error); });
    EXPECT_EQ(chip, nullptr);
    EXPECT_NE(error.find(file_.string() + ": is "), std::string::npos) << error;
    EXPECT_NE(error.find(", not a regular file"), std::string::npos) << error;
    EXPECT_EQ(fs::symlink_status(file_).type(), before);
    fs::remove_all(file_);
  }

  // A link to a memory file is followed, and stays a link.
  fs::create_symlink("real.txt", file_);
  // The chip is a temporary: it changes the word and is destroyed at the end of the statement,
  // which saves it through the link.
  Make("16F84A", Options())->Memory().Set(ChipArea::kProgram, 0, 0x0123);
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file_)));
  EXPECT_NE(Text().find("0000 0123 3FFF"), std::string::npos);
}

// Two simulator runs on one memory file, saving as often as they can while a third run
// loads it: every load finds a whole file, written by one of the two.
TEST_F(MemoryFileTest, RunsSharingOneFileNeverSeeAHalfWrittenFile) {
  auto first = Make("16F84A", Options());
  auto second = Make("16F84A", Options());
  std::atomic<bool> saving{true};
  std::atomic<int> failedSaves{0};
  auto keepSaving = [&](PicChip& chip, uint16_t value) {
    for (int i = 0; i < 200; ++i) {
      chip.Memory().Set(ChipArea::kProgram, 0, value);
      std::string error;
      // Failures are counted in an atomic and compared after the joins, as both threads run this
      // code.
      if (!chip.Save(&error)) ++failedSaves;
    }
  };
  std::thread a(keepSaving, std::ref(*first), uint16_t{0x1111});
  std::thread b(keepSaving, std::ref(*second), uint16_t{0x2222});
  std::thread watcher([&] {
    const PartSpec& part = *FindPart("16F84A");
    while (saving) {
      // A new memory for each load, so the word checked below cannot be left over from the round
      // before.
      ChipMemory memory(part.programWords, part.dataBytes);
      std::string error;
      ASSERT_EQ(LoadMemoryFile(file_, part, memory, &error), MemoryFileLoad::kLoaded) << error;
      const uint16_t word = memory.Get(ChipArea::kProgram, 0);
      // 0x3FFF is valid as well: it is the blank file from before the first save.
      ASSERT_TRUE(word == 0x3FFF || word == 0x1111 || word == 0x2222) << word;
    }
  });
  a.join();
  b.join();
  // Cleared only after both writers have finished, so the watcher keeps loading during all their
  // saves. Joining it before this would wait forever.
  saving = false;
  watcher.join();
  EXPECT_EQ(failedSaves, 0);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1)
      << "no temporary file is left";
}

TEST_F(MemoryFileTest, StuckCellsAndProtectionApplyOnTopOfTheFile) {
  {
    auto chip = Make("16F877", Options());
    chip->Memory().Set(ChipArea::kProgram, 4, 0x1234);
  }
  SimChipOptions options = Options();
  options.stuckCells = {{ChipArea::kProgram, 5, 0x0000}};
  options.codeProtected = true;
  auto chip = Make("16F877", options);
  EXPECT_EQ(chip->Memory().Get(ChipArea::kProgram, 4), 0x1234);
  EXPECT_EQ(chip->Memory().Get(ChipArea::kProgram, 5), 0x0000);
  // The file left this word blank, so the option alone clears the bits: 0x3FFF without 0x3030 and
  // 0x0100 is 0x0ECF.
  EXPECT_EQ(chip->Memory().Get(ChipArea::kConfig, 0x2007), 0x3FFF & ~0x3030 & ~0x0100);
}

}  // namespace
