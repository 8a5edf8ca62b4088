#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/Version.h"
#include "tests/support/NonRegularFiles.h"
#include "tests/support/RunCli.h"
#include "tests/support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

const fs::path kHex = TESVO_CLI_HEX;
// A run that waits on its input never ends; `timeout` ends it with 124 after this long, which
// a busy machine's slowest real run stays far below.
constexpr int kWaitsOnTheInput = 120;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class CliTest : public testing::Test {
 protected:
  CliRun Run(const std::vector<std::string>& args) { return RunCli(args, folder.Path()); }
  fs::path Hex(const std::string& name) const { return kHex / (name + ".hex"); }
  fs::path Write(const std::string& name, const std::string& text) {
    ScratchFolder::Write(folder / name, text);
    return folder / name;
  }

  ScratchFolder folder;
};

TEST_F(CliTest, DevicesListsEveryRowOfTheShippedFileFromAnyFolder) {
  const CliRun run = Run({"devices"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 53u);
  EXPECT_EQ(lines[0], " 0  PIC16F84     devid=0    progSize=1024  dataSize=64   devType=1");
  EXPECT_EQ(lines[17], "17  PIC16F877A   devid=113  progSize=8192  dataSize=256  devType=6");
}

TEST_F(CliTest, VersionIsTheProgramsOne) {
  const CliRun run = Run({"--version"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "tesvo-cli " + std::string(kTesvoVersion) + "\n");
  EXPECT_EQ(run.err, "");
}

TEST_F(CliTest, DevicesReadsTheFileNamedByIni) {
  const fs::path ini = Write("mine.ini",
                             "[device0]\ndevName=Alpha\ndevid=7\nprogSize=9000\n"
                             "[device1]\ndevName=Beta\ndevType=5\n[device3]\ndevName=Lost\n");
  const CliRun run = Run({"devices", "--ini", ini.string()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            " 0  Alpha        devid=7    progSize=8192  dataSize=0    devType=0\n"
            " 1  Beta         devid=0    progSize=0     dataSize=0    devType=5\n");
}

TEST_F(CliTest, SettingsFileWithoutDevicesIsAFileFailure) {
  for (const std::string& ini :
       {std::string("missing.ini"), Write("empty.ini", "[device0]\n").string()}) {
    const CliRun run = Run({"--ini", ini, "devices"});
    EXPECT_EQ(run.status, 2) << ini;
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(ini), std::string::npos) << run.err;

    const CliRun dump =
        Run({"dump", Hex("filled877a").string(), "--device", "16F877A", "--ini", ini});
    EXPECT_EQ(dump.status, 2) << dump.err;
  }
}

TEST_F(CliTest, DumpPrintsTheFourViewsAsTheWindowShowsThem) {
  const CliRun run = Run({"dump", Hex("filled877a").string(), "--device", "16F877A"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> lines = Lines(run.out);
  // 8192 program words in 1024 lines, 256 data bytes in 32 lines, with titles, headings and
  // blank lines between the views.
  ASSERT_EQ(lines.size(), 2 + 1024 + 1 + 2 + 32 + 1 + 2 + 1 + 1 + 1 + 1u);
  EXPECT_EQ(lines[0], "Program memory");
  EXPECT_EQ(lines[1], "         +00  +01  +02  +03  +04  +05  +06  +07  ASCII");
  EXPECT_EQ(lines[2], "0000H : 3041 00A0 2802 3FFF 3FFF 3FFF 3FFF 3FFF  0A..(.?.?.?.?.?.");
  EXPECT_EQ(lines[2 + 21], "00a8H : 3FFF 3FFF 3FFF 3FFF 3FFF 3FFF 3FFF 3FFF  ?.?.?.?.?.?.?.?.");
  EXPECT_EQ(lines[2 + 1023], "1ff8H : 3FFF 3FFF 3FFF 3FFF 3FFF 3FFF 3FFF 3FFF  ?.?.?.?.?.?.?.?.");
  EXPECT_EQ(lines[1027], "Data EEPROM");
  EXPECT_EQ(lines[1028], "        +0 +1 +2 +3 +4 +5 +6 +7  ASCII");
  EXPECT_EQ(lines[1029], "0000H : 41 42 07 FF FF FF FF FF  AB......");
  EXPECT_EQ(lines[1062], "User ID");
  EXPECT_EQ(lines[1063], "         +00  +01  +02  +03  ASCII");
  EXPECT_EQ(lines[1064], "2000H : 0001 0002 0003 0004  ........");
  EXPECT_EQ(lines[1066], "Config word");
  EXPECT_EQ(lines[1067], "3F72H");
}

TEST_F(CliTest, DumpShowsTwoConfigurationWordsForFamilyFive) {
  const CliRun run = Run({"dump", Hex("twoconfig88").string(), "--device", "PIC16F88"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Lines(run.out).back(), "3F10 3FFCH");
}

// The parts with calibration: the 12F629 file's own OSCCAL word and band-gap bits, and the
// 16F887's second configuration word, are shown and saved as the file has them.
TEST_F(CliTest, CalibratedPartsDumpAndSaveTheirWords) {
  struct Case {
    const char* fixture;
    const char* device;
    const char* programLine;  // the view line of the last program words
    const char* configLine;
  };
  const Case cases[] = {
      {"12f629", "12F629", "03f8H : 3FFF 3FFF 3FFF 3FFF 3FFF 3FFF 3FFF 3480", "3F84H"},
      {"16f887", "16F887", "1ff8H : 3FFF 3FFF 3FFF 3FFF 3FFF 3FFF 3FFF 3FFF", "20C4 3EFFH"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    const std::string hex =
        std::string(TESVO_SOURCE_DIR) + "/tests/icsp/data/" + c.fixture + ".hex";
    const CliRun dump = Run({"dump", hex, "--device", c.device});
    EXPECT_EQ(dump.status, 0) << dump.err;
    EXPECT_EQ(Lines(dump.out).back(), c.configLine);
    EXPECT_NE(dump.out.find(c.programLine), std::string::npos) << dump.out;
    const CliRun convert = Run({"convert", hex, "out.hex", "--device", c.device});
    EXPECT_EQ(convert.status, 0) << convert.err;
    EXPECT_EQ(Run({"dump", (folder / "out.hex").string(), "--device", c.device}).out, dump.out);
  }
}

TEST_F(CliTest, ConfigExplainsTheWordOfAFileOrOfTheCommandLine) {
  const std::vector<std::string> expected = {
      "PIC16F877A configuration",
      "word 1 (0x2007): 3F72",
      "  Oscillator: HS(10)  _HS_OSC",
      "  Watchdog: Disabled(0)  _WDT_OFF",
      "  Power Up Timer: Enabled(0)  _PWRTE_ON",
      "  Brown Out Detect: Enabled(1)  _BOREN_ON",
      "  Low Voltage Program: Disabled(0)  _LVP_OFF",
      "  Flash Program Write: Disabled(11)  _WRT_OFF",
      "  Debbuger Mode: Disabled(1)  _DEBUG_OFF",
      "  Data Protect: Off(1)  _CPD_OFF",
      "  Code Protect: Off(1)  _CP_OFF",
  };
  // The shipped file selects the 16F877A.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"config", Hex("filled877a").string(), "--device", "16F877A"},
        std::vector<std::string>{"config", Hex("filled877a").string()},
        std::vector<std::string>{"config", "--word", "3f72", "--device", "pic16f877a"},
        std::vector<std::string>{"config", "--word", "0x3F72"}}) {
    const CliRun run = Run(args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(Lines(run.out), expected) << args.back();
  }

  const CliRun two = Run({"config", Hex("twoconfig88").string(), "--device", "16F88"});
  EXPECT_EQ(two.status, 0) << two.err;
  const std::vector<std::string> lines = Lines(two.out);
  ASSERT_EQ(lines.size(), 17u) << two.out;
  EXPECT_EQ(lines[1], "word 1 (0x2007): 3F10");
  EXPECT_EQ(lines[2], "  Oscillator: INTRC I/O(100)  _INTRC_IO");
  EXPECT_EQ(lines[13], "word 2 (0x2008): 3FFC");
  EXPECT_EQ(lines[14], "  IE Switch: Disabled(0)  _IESO_OFF");
  EXPECT_EQ(lines[16].rfind("warning: MCLR is off and the internal oscillator", 0), 0u);
}

TEST_F(CliTest, ConfigWarnsAndGivesGpasmLines) {
  CliRun run = Run({"config", "--word", "1E50", "--device", "16F628A"});
  EXPECT_EQ(run.status, 0) << run.err;
  for (const char* warning : {"warning: code protection is on (On(0))",
                              "warning: data protection is on", "warning: MCLR is off"}) {
    EXPECT_NE(run.out.find(std::string("\n") + warning), std::string::npos) << run.out;
  }

  run = Run({"config", "--word", "1E50", "--device", "16F628A", "--gpasm"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "\t__CONFIG _INTRC_OSC_NOCLKOUT & _WDT_OFF & _PWRTE_ON & _MCLRE_OFF & _BOREN_ON & "
            "_LVP_OFF & _CPD_ON & _CP_ON\n");
  EXPECT_NE(run.err.find("tesvo-cli: warning: code protection is on"), std::string::npos);

  run = Run({"config", "--word", "3FFF", "--word", "3FFC", "--device", "16F88", "--gpasm"});
  EXPECT_EQ(run.out,
            "\t__CONFIG _CONFIG1, _EXTRC_CLKOUT & _WDT_ON & _PWRTE_OFF & _MCLRE_ON & _BOREN_ON & "
            "_LVP_ON & _CPD_OFF & _CP_OFF & _WRT_OFF & _DEBUG_OFF & _CCPMX_RB0\n"
            "\t__CONFIG _CONFIG2, _IESO_OFF & _FCMEN_OFF\n");
}

TEST_F(CliTest, ConfigRefusesWrongWordsAndTwoSources) {
  const struct {
    std::vector<std::string> args;
    const char* why;
  } cases[] = {
      {{"config", "--word", "3G72", "--device", "16F877A"}, "not a hexadecimal word"},
      {{"config", "--word", "13F72", "--device", "16F877A"}, "not a hexadecimal word"},
      {{"config", "--word", "", "--device", "16F877A"}, "not a hexadecimal word"},
      {{"config", Hex("filled877a").string(), "--word", "3F72"}, "not both"},
      {{"config"}, "not both"},
      {{"config", "--word", "1", "--word", "2", "--word", "3"}, "once per configuration word"},
  };
  for (const auto& c : cases) {
    const CliRun run = Run(c.args);
    EXPECT_EQ(run.status, 64) << c.args.back();
    EXPECT_NE(run.err.find(c.why), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
  }
  EXPECT_EQ(Run({"config", "--word", "3F72", "--device", "18F452"}).status, 64);
}

TEST_F(CliTest, DeviceNamesIgnoreCaseAndTheLeadingPic) {
  for (const char* name : {"16F877A", "16f877a", "PIC16F877A", "pic16F877a"}) {
    const CliRun run = Run({"dump", Hex("filled877a").string(), "--device", name});
    EXPECT_EQ(run.status, 0) << name << ": " << run.err;
  }
  for (const char* name : {"PIC", "", "F877A", "16F877AX", "18F452"}) {
    const CliRun run = Run({"dump", Hex("filled877a").string(), "--device", name});
    EXPECT_EQ(run.status, 64) << name;
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("no device"), std::string::npos) << run.err;
  }
}

TEST_F(CliTest, WordsOutsideTheDeviceGiveTheSizeWarning) {
  const CliRun run = Run({"dump", Hex("beyond84a").string(), "--device", "16F84A"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("line 2"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("0x400"), std::string::npos) << run.err;
  EXPECT_EQ(Lines(run.out)[2], "0000H : 0000 3FFF 3FFF 3FFF 3FFF 3FFF 3FFF 3FFF  ..?.?.?.?.?.?.?.");
}

TEST_F(CliTest, FaultyFilesSayWhereAndWhyReadingStopped) {
  const struct {
    const char* text;
    const char* where;
    const char* why;
  } cases[] = {
      {":020000000000FE\n:02000000ff3f00\n:00000001FF\n", "line 2, column 10", "hexadecimal"},
      {":020000000000FE\n:020000000000FF\n:00000001FF\n", "line 2", "checksum"},
      {":020000000000FE\n", "line 2", "end record"},
      {":020000000000FE\n\n:00000001FF\n", "line 2", "record mark"},
      {":0200000000", "line 1", "ends inside"},
  };
  for (const auto& c : cases) {
    const fs::path hex = Write("faulty.hex", c.text);
    const CliRun run = Run({"dump", hex.string(), "--device", "16F84A"});
    EXPECT_EQ(run.status, 2) << c.text;
    EXPECT_EQ(run.out, "") << c.text;
    EXPECT_NE(run.err.find("faulty.hex: " + std::string(c.where)), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(c.why), std::string::npos) << run.err;
  }
  const CliRun missing = Run({"dump", "absent.hex", "--device", "16F84A"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("absent.hex"), std::string::npos) << missing.err;
}

TEST_F(CliTest, WordsAbove14BitsLoadAs14BitsWithOneWarningAndWriteAndVerify) {
  // Eight program words of 0xFFFF, as a fill writes them, and the configuration word 0x3FF1.
  const fs::path hex = Write("filled.hex",
                             ":10000000FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF00\n:02400E00F13F80\n"
                             ":00000001FF\n");
  const std::vector<std::string> sim = {"--sim",    "16F84A",   "--sim-file",
                                        "chip.txt", "--device", "16F84A"};
  for (const char* command : {"write", "verify"}) {
    std::vector<std::string> args = {command, hex.string()};
    args.insert(args.end(), sim.begin(), sim.end());
    // In the reader's own language, which its notes have always spoken.
    const CliRun run = RunCli(args, folder.Path(), 0, "/dev/null", CliLanguage::kJapanese);
    EXPECT_EQ(run.status, 0) << command << ": " << run.err;
    const std::string warning = "filled.hex: 14ビットを超える語を14ビットで読み込みました（8語）";
    const size_t at = run.err.find(warning);
    EXPECT_NE(at, std::string::npos) << command << ": " << run.err;
    EXPECT_EQ(run.err.find(warning, at + 1), std::string::npos) << "one warning for the file";
  }
  const CliRun convert = Run({"convert", hex.string(), "out.hex", "--device", "16F84A"});
  EXPECT_EQ(convert.status, 0) << convert.err;
  EXPECT_EQ(Lines(ScratchFolder::Read(folder / "out.hex"))[0],
            ":10000000FF3FFF3FFF3FFF3FFF3FFF3FFF3FFF3F00\r");
}

TEST_F(CliTest, AnInhx16FileIsNamedAsSuch) {
  const fs::path hex = Write("inhx16.hex", ":0300000030552800000050\n:00000001FF\n");
  const CliRun run = Run({"dump", hex.string(), "--device", "16F84A"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("inhx16.hex: line 1: the record is laid out as INHX16"), std::string::npos)
      << run.err;
  EXPECT_EQ(run.err.find("checksum"), std::string::npos) << run.err;
}

TEST_F(CliTest, ConvertSavesAsTheWindowSaves) {
  // A program word 0xFFFF loads as its 14 bits and is saved as 3FFF.
  const fs::path in = Write("in.hex", ":02000000FFFF00\r\n:02400E00723FFF\n:00000001FF\n");
  const CliRun run = Run({"convert", in.string(), "out.hex", "--device", "PIC16F84A"});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string saved = ScratchFolder::Read(folder / "out.hex");
  const std::vector<std::string> lines = Lines(saved);
  ASSERT_EQ(lines.size(), 128 + 8 + 1 + 1 + 1u);
  EXPECT_EQ(lines[0], ":10000000FF3FFF3FFF3FFF3FFF3FFF3FFF3FFF3F00\r");
  EXPECT_EQ(lines[128], ":10420000FF00FF00FF00FF00FF00FF00FF00FF00B6\r");
  EXPECT_EQ(lines[136], ":02400E00723FFF\r");
  EXPECT_EQ(lines[137], ":084000007F007F007F007F00BC\r");
  EXPECT_EQ(lines[138], ":00000001FF\r");

  // What the window saved, it opens and saves again unchanged.
  const CliRun again = Run({"convert", "out.hex", "again.hex", "--device", "16F84A"});
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(ScratchFolder::Read(folder / "again.hex"), saved);
}

TEST_F(CliTest, ConvertWritesDespiteTheSizeWarning) {
  const CliRun run = Run({"convert", Hex("beyond84a").string(), "out.hex", "--device", "16F84A"});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(fs::exists(folder / "out.hex"));
}

TEST_F(CliTest, FailedConvertLeavesTheOutputAsItWas) {
  const fs::path out = Write("out.hex", "keep me");
  const fs::path bad = Write("bad.hex", ":00000001ff\n");
  CliRun run = Run({"convert", bad.string(), out.string(), "--device", "16F84A"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(ScratchFolder::Read(out), "keep me");

  run =
      Run({"convert", Hex("filled877a").string(), "no/such/folder/out.hex", "--device", "16F877A"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("could not be written"), std::string::npos) << run.err;

  fs::create_directory(folder / "taken.hex");
  run = Run({"convert", Hex("filled877a").string(), "taken.hex", "--device", "16F877A"});
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(fs::is_directory(folder / "taken.hex"));
}

// Every command that reads a HEX file, with "IN" where the file goes.
const std::vector<std::vector<std::string>> kReadingCommands = {
    {"dump", "IN", "--device", "16F84A"},
    {"convert", "IN", "out.hex", "--device", "16F84A"},
    {"write", "IN", "--sim", "16F84A", "--sim-file", "chip.txt", "--device", "16F84A"},
    {"verify", "IN", "--sim", "16F84A", "--sim-file", "chip.txt", "--device", "16F84A"},
};

TEST_F(CliTest, InputsThatAreNoReadableFileFailAtOnceWithTheReason) {
  const struct {
    const char* what;
    std::function<std::shared_ptr<void>(const fs::path&)> make;
    const char* reason;
  } inputs[] = {
      {"a directory",
       [](const fs::path& in) {
         fs::create_directory(in);
         return nullptr;
       },
       "is a directory, not a regular file"},
      {"a FIFO without a writer",
       [](const fs::path& in) {
         MakeFifo(in);
         return nullptr;
       },
       "is a FIFO (named pipe), not a regular file"},
      {"a FIFO whose writer never writes",
       [](const fs::path& in) -> std::shared_ptr<void> {
         return std::make_shared<StalledFifo>(in);
       },
       "is a FIFO (named pipe), not a regular file"},
      {"a socket",
       [](const fs::path& in) -> std::shared_ptr<void> {
         return std::make_shared<LocalSocket>(in);
       },
       "is a socket, not a regular file"},
      {"/dev/zero",
       [](const fs::path& in) {
         fs::create_symlink("/dev/zero", in);
         return nullptr;
       },
       "is a device, not a regular file"},
      {"a file that vanished",
       [](const fs::path& in) {
         fs::create_symlink("removed.hex", in);
         return nullptr;
       },
       "does not exist"},
      {"a gigabyte, sparse",
       [](const fs::path& in) {
         ScratchFolder::Write(in, ":00000001FF\n");
         fs::resize_file(in, std::uintmax_t{1} << 30);
         return nullptr;
       },
       "is too large (1073741824 bytes; files of up to 4194304 bytes are read)"},
      {"an unreadable file",
       [](const fs::path& in) -> std::shared_ptr<void> {
         if (IsSuperuser()) return nullptr;  // the superuser reads it all the same
         ScratchFolder::Write(in, ":00000001FF\n");
         fs::permissions(in, fs::perms::none);
         return std::make_shared<int>(0);
       },
       "cannot be opened: Permission denied"},
  };
  for (const auto& input : inputs) {
    const fs::path in = folder / "in.hex";
    const std::shared_ptr<void> keep = input.make(in);
    if (!fs::exists(fs::symlink_status(in))) continue;
    for (std::vector<std::string> args : kReadingCommands) {
      SCOPED_TRACE(std::string(input.what) + ": " + args[0]);
      args[1] = in.string();
      const CliRun run = RunCli(args, folder.Path(), kWaitsOnTheInput);
      EXPECT_EQ(run.status, 2) << "124: it waited on the input; 134: it aborted\n" << run.err;
      EXPECT_EQ(run.out, "");
      EXPECT_NE(run.err.find("in.hex: " + std::string(input.reason) + "; nothing was loaded"),
                std::string::npos)
          << run.err;
      EXPECT_FALSE(fs::exists(folder / "out.hex"));
    }
    fs::remove_all(in);
  }
}

// A settings file that cannot be read is the one reason given, whatever the command: no
// command goes on to meet the defaults it would read as ("no device rows", "the simulator
// knows no part \"\"").
TEST_F(CliTest, SettingsFilesThatCannotBeReadAreNamedAndNothingElseIsBlamed) {
  const struct {
    const char* what;
    std::function<std::shared_ptr<void>(const fs::path&)> make;
    const char* reason;
  } settings[] = {
      {"a directory",
       [](const fs::path& ini) {
         fs::create_directory(ini);
         return nullptr;
       },
       "is a directory, not a regular file"},
      {"a FIFO whose writer never writes",
       [](const fs::path& ini) -> std::shared_ptr<void> {
         return std::make_shared<StalledFifo>(ini);
       },
       "is a FIFO (named pipe), not a regular file"},
      {"a socket",
       [](const fs::path& ini) -> std::shared_ptr<void> {
         return std::make_shared<LocalSocket>(ini);
       },
       "is a socket, not a regular file"},
      {"a link to /dev/null",
       [](const fs::path& ini) {
         fs::create_symlink("/dev/null", ini);
         return nullptr;
       },
       "is a device, not a regular file"},
      {"a gigabyte, sparse",
       [](const fs::path& ini) {
         ScratchFolder::Write(ini, "[device0]\ndevName=PIC16F84A\n");
         fs::resize_file(ini, std::uintmax_t{1} << 30);
         return nullptr;
       },
       "is too large (1073741824 bytes; files of up to 4194304 bytes are read)"},
  };
  const std::vector<std::vector<std::string>> commands = {
      {"devices"},
      {"dump", Hex("filled877a").string(), "--device", "16F877A"},
      {"id"},
      {"id", "--sim", "16F877A", "--sim-file", "chip.txt"},
      {"write", Hex("filled877a").string(), "--sim", "16F877A", "--sim-file", "chip.txt",
       "--device", "16F877A"},
      {"doctor"},
      {"config", "--word", "3FFF"},
  };
  const fs::path ini = folder / "tesvo.ini";
  for (const auto& setting : settings) {
    const std::shared_ptr<void> keep = setting.make(ini);
    for (std::vector<std::string> args : commands) {
      SCOPED_TRACE(std::string(setting.what) + ": " + args[0]);
      args.insert(args.begin(), {"--ini", ini.string()});
      const CliRun run = RunCli(args, folder.Path(), 10);
      EXPECT_EQ(run.status, 2) << "124: it waited on the file\n" << run.err;
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(run.err, "tesvo-cli: " + ini.string() + ": " + setting.reason +
                             "; no setting can be read\n");
      EXPECT_FALSE(fs::exists(folder / "chip.txt"));
    }
    fs::remove_all(ini);
  }
}

// A device row's wait that is no time is named, with its row, before any command uses the row:
// a chip programmed with a guessed wait may keep half-written words.
TEST_F(CliTest, AWaitThatIsNoTimeStopsEveryCommandWithItsRow) {
  const fs::path ini = Write("tesvo.ini",
                             "[setting]\nportBackend=simulator\n[device0]\ndevName=PIC16F84A\n"
                             "devid=43\nprogSize=1024\ndataSize=64\ndevType=1\nwaitTERA=10\n"
                             "waitTPROG=8ms\nwaittDPROG=8\n");
  for (std::vector<std::string> args : std::vector<std::vector<std::string>>{
           {"devices"},
           {"write", Hex("filled877a").string(), "--sim", "16F84A", "--sim-file", "chip.txt",
            "--device", "16F84A"}}) {
    SCOPED_TRACE(args[0]);
    args.insert(args.begin(), {"--ini", ini.string()});
    const CliRun run = RunCli(args, folder.Path(), 10);
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_EQ(run.err,
              "tesvo-cli: tesvo.ini [device0] waitTPROG=8ms: expected milliseconds from 0 to "
              "60000, whole or in tenths (e.g. 2.5)\n");
    EXPECT_FALSE(fs::exists(folder / "chip.txt"));
  }
}

// The simulated chip's memory file is read whole as well: one far too large is refused
// before it is read, and left as it is.
TEST_F(CliTest, AMemoryFileOverTheSizeLimitIsRefusedUnread) {
  const fs::path chip = Write("chip.txt", "tesvo-simchip 1\n");
  fs::resize_file(chip, std::uintmax_t{1} << 30);
  const CliRun run = Run({"id", "--sim", "16F877A", "--sim-file", chip.string()});
  EXPECT_EQ(run.status, 3) << run.err;
  EXPECT_NE(run.err.find("chip.txt: is too large (1073741824 bytes; files of up to 4194304 "
                         "bytes are read)"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(fs::file_size(chip), std::uintmax_t{1} << 30);
}

TEST_F(CliTest, SavesGoThroughLinksAndNeverOntoNonRegularFilesOrPlantedTemporaries) {
  const fs::path in = Hex("filled877a");
  const auto convert = [&](const std::string& out) {
    return Run({"convert", in.string(), out, "--device", "16F877A"});
  };
  const CliRun reference = convert("reference.hex");
  ASSERT_EQ(reference.status, 0) << reference.err;
  const std::string saved = ScratchFolder::Read(folder / "reference.hex");

  fs::create_symlink("named.hex", folder / "dangling.hex");
  CliRun run = convert("dangling.hex");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / "dangling.hex")));
  EXPECT_EQ(ScratchFolder::Read(folder / "named.hex"), saved);

  Write("real.hex", "old");
  fs::create_symlink("real.hex", folder / "link.hex");
  run = convert("link.hex");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / "link.hex")));
  EXPECT_EQ(ScratchFolder::Read(folder / "real.hex"), saved);

  // A device node (a FIFO without the superuser) is refused and stays what it is.
  const bool device = MakeNullDeviceNode(folder / "node.hex");
  if (!device) MakeFifo(folder / "node.hex");
  run = RunCli({"convert", in.string(), "node.hex", "--device", "16F877A"}, folder.Path(),
               kWaitsOnTheInput);
  EXPECT_EQ(run.status, 2) << run.err;
  EXPECT_NE(run.err.find("node.hex: is a"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("not a regular file; the file is as it was"), std::string::npos)
      << run.err;
  EXPECT_EQ(fs::symlink_status(folder / "node.hex").type(),
            device ? fs::file_type::character : fs::file_type::fifo);

  // Links planted under the names temporaries had, one dangling, and a crowd of stale ones.
  Write("victim", "the victim's file");
  fs::create_symlink("victim", folder / "out.hex.tesvo-tmp");
  fs::create_symlink("elsewhere.hex", folder / "out.hex.tesvo-tmp1");
  for (int i = 2; i < 200; ++i) Write("out.hex.tesvo-tmp" + std::to_string(i), "stale");
  run = convert("out.hex");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ScratchFolder::Read(folder / "out.hex"), saved);
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / "out.hex")));
  EXPECT_EQ(ScratchFolder::Read(folder / "victim"), "the victim's file");
  EXPECT_FALSE(fs::exists(folder / "elsewhere.hex"));
}

TEST_F(CliTest, WrongUsageGives64AndHelpGivesZero) {
  const std::vector<std::vector<std::string>> wrong = {
      {},
      {"frobnicate"},
      {"dump"},
      {"dump", "x.hex"},
      {"dump", "--device", "16F84A"},
      {"convert", "x.hex", "--device", "16F84A"},
      {"devices", "--bogus"},
      {"devices", "extra"},
      {"--ini"},
  };
  for (const auto& args : wrong) {
    const CliRun run = Run(args);
    EXPECT_EQ(run.status, 64) << testing::PrintToString(args);
    EXPECT_FALSE(run.err.empty());
  }
  for (const auto& args : std::vector<std::vector<std::string>>{{"--help"}, {"dump", "--help"}}) {
    const CliRun run = Run(args);
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("Usage"), std::string::npos) << run.out;
  }
}

}  // namespace

namespace {

TEST_F(CliTest, DoctorProbesTheSimulatedProgrammerAndExitsThreeOnABrokenLine) {
  const std::string head =
      "[setting]\nportBackend=simulator\nport=LPT1\n[simulator]\npart=16F877A\nnoChip=1\n";
  const fs::path sound = Write("sound.ini", head);
  const CliRun fine = Run({"doctor", "--probe", "--ini", sound.string()});
  EXPECT_EQ(fine.status, 0) << fine.out << fine.err;
  EXPECT_NE(fine.out.find("\nok: line test on LPT1: released reads 1, driven 0 reads 0, driven 1 "
                          "reads 1: the programmer's data line answers\n"),
            std::string::npos)
      << fine.out;
  EXPECT_NE(fine.out.find("\nverdict: LPT1 with portBackend=simulator can be used\n"),
            std::string::npos)
      << fine.out;

  const fs::path broken = Write("broken.ini", head + "brokenLine=datain\n");
  const CliRun run = Run({"doctor", "--probe", "--ini", broken.string()});
  EXPECT_EQ(run.status, 3) << run.out << run.err;
  EXPECT_NE(run.out.find("\nproblem: line test on LPT1: released reads 1, driven 0 reads 1, "
                         "driven 1 reads 1: PGD reads 1 whatever is driven"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("\nverdict: LPT1 with portBackend=simulator cannot be used"),
            std::string::npos)
      << run.out;

  // Without --probe nothing is switched, so nothing is found wrong.
  EXPECT_EQ(Run({"doctor", "--ini", broken.string()}).status, 0);
}

TEST_F(CliTest, DoctorRefusesAMappedFileThatIsNoDeviceWithoutOpeningIt) {
  const fs::path notADevice = Write("not-a-port", "");
  const fs::path ini = Write(
      "device.ini",
      "[setting]\nportBackend=device\nport=LPT2\n[ports]\nLPT2=" + notADevice.string() + "\n");
  const CliRun run = Run({"doctor", "--probe", "--ini", ini.string()});
  EXPECT_EQ(run.status, 3) << run.out << run.err;
  EXPECT_EQ(Lines(run.out).front(), "settings: " + ini.string());
  EXPECT_NE(run.out.find("\nproblem: LPT2 = " + notADevice.string() + " is not a device file"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("\nnote: line test skipped: the port cannot be used\n"), std::string::npos)
      << run.out;
  EXPECT_EQ(ReadAll(notADevice), "");
}

}  // namespace
