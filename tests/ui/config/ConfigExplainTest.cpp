// The core's option tables as tesvo-cli explains a word with them: decoding, warnings, the
// gputils names checked against the processor headers, and the __CONFIG lines assembled by
// gpasm back into the word.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/DeviceDatabase.h"
#include "app/IniFile.h"
#include "image/ConfigExplain.h"
#include "image/FamilyTraits.h"
#include "image/HexFile.h"
#include "tests/support/TestDevices.h"
#include "tests/ui/config/ConfigHeaders.h"

namespace {

using Kind = ConfigWarningKind;

DeviceInfo Row(const char* name, int32_t devType) {
  return MakeDevice(name, 2048, 128, devType);
}

DeviceList ShippedRows() {
  return ReadDeviceRows(IniFile(std::filesystem::path(TESVO_SOURCE_DIR) / "tesvo.ini"));
}

// Converts ASCII letters only, so the result does not depend on the locale.
std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return text;
}

// Drops the leading "PIC", so "PIC16F84A" gives the file name p16f84a.inc. A device name shorter
// than three characters would make substr throw.
std::string HeaderOf(const DeviceInfo& device) {
  return "/usr/share/gputils/header/p" + Lower(device.devName.substr(3)) + ".inc";
}

// The label is compared with the option's label exactly, so a trailing space, as in the
// watchdog's, is part of the key.
struct Shown {
  const char* label;
  const char* item;
};

// The warnings are the complete set expected for the word, unlike the shown options, so an extra
// warning fails a case just as a missing one does.
struct ExplainCase {
  const char* name;
  DeviceInfo device;
  ConfigWords words;
  std::vector<Shown> shown;  // the options to look at (the others unchecked)
  std::set<Kind> warnings;
};

// The digits in brackets in an item are the bits it stands for. In 84Plain, 0x3FF1 has 01 in bits
// 1:0 for XT, 0 in bit 2 for the watchdog off, 0 in bit 3 for the power-up timer on, and 1 in bit
// 4 for no code protection. Some options are therefore enabled by a 0 and others by a 1.
const ExplainCase kCases[] = {
    {"84Plain",
     Row("PIC16F84A", 1),
     {0x3FF1, 0x3FFF},
     {{"オシレータ", "XT(01)"},
      {"ウォッチドック ", "無効(0)"},
      {"Power Up Timer", "有効(0)"},
      {"コードプロテクト", "オフ(1)"}},
     {}},
    {"84Protected",
     Row("PIC16F84A", 1),
     {0x000F, 0x3FFF},
     {{"オシレータ", "RC(11)"}, {"コードプロテクト", "オン(0)"}},
     {Kind::kCodeProtect, Kind::kDataProtect, Kind::kWatchdog}},
    // Any 0 among CP's bits 13:4 protects the chip, though the option reads bit 4 alone.
    {"84OneCpBitProtects",
     Row("PIC16F84A", 1),
     {0x3F72, 0x3FFF},
     {{"オシレータ", "HS(10)"}},
     {Kind::kCodeProtect, Kind::kDataProtect}},
    {"628Pairs",
     Row("PIC16F628", 2),
     {0x17FF, 0x3FFF},
     {{"コードプロテクト", "0200H-07FFH(627:03FFH)(01)"},
      {"Low Voltage Program", "有効(1)"},
      {"オシレータ", "RC(ER) CLKOUT(111)"}},
     {Kind::kCodeProtect, Kind::kLowVoltage, Kind::kWatchdog}},
    {"628AInternalNoMclr",
     Row("PIC16F628A", 3),
     {0x3F50, 0x3FFF},
     {{"オシレータ", "INTOSC(RC) I/O(100)"},
      {"Master Clear Enable", "無効(0)"},
      {"データプロテクト", "オフ(1)"},
      {"コードプロテクト", "オフ(1)"}},
     {Kind::kMasterClearOffInternalOscillator}},
    {"628AExternalNoMclr",
     Row("PIC16F628A", 3),
     {0x3F42, 0x3FFF},
     {{"オシレータ", "HS(010)"}, {"Master Clear Enable", "無効(0)"}},
     {}},
    {"628AUnimplementedBitCleared",
     Row("PIC16F628A", 3),
     {0x3D50, 0x3FFF},
     {},
     {Kind::kMasterClearOffInternalOscillator, Kind::kUnimplementedBits}},
    {"628ADataProtected",
     Row("PIC16F628A", 3),
     {0x3E50, 0x3FFF},
     {{"データプロテクト", "オン(0)"}},
     {Kind::kDataProtect, Kind::kMasterClearOffInternalOscillator}},
    {"877Plain",
     Row("PIC16F877", 4),
     {0x3F72, 0x3FFF},
     {{"オシレータ", "HS(10)"},
      {"Brown Out Detect", "有効(1)"},
      {"Flash Program Write", "有効(1)"},
      {"コードプロテクト", "オフ(11)"}},
     {}},
    {"877HalfProtected",
     Row("PIC16F877", 4),
     {0x1FDF, 0x3FFF},
     {{"コードプロテクト", "Not supported(01)"}},
     {Kind::kCodeProtect, Kind::kLowVoltage, Kind::kWatchdog}},
    {"877APlain",
     Row("PIC16F877A", 6),
     {0x3F3A, 0x3FFF},
     {{"Flash Program Write", "無効(11)"},
      {"Debbuger Mode", "無効(1)"},
      {"Power Up Timer", "無効(1)"}},
     {}},
    {"877ASixteenBits",
     Row("PIC16F877A", 6),
     {0xFF3A, 0x3FFF},
     {{"オシレータ", "HS(10)"}},
     {Kind::kUnimplementedBits}},
    {"88TwoWords",
     Row("PIC16F88", 5),
     {0x2F50, 0x3FFD},
     {{"オシレータ", "INTRC I/O(100)"},
      {"CCP Max Mode", "CCP1 function on RB3(0)"},
      {"IE Switch", "無効(0)"},
      {"Fail Safe Clock Monitor", "有効(1)"}},
     {Kind::kMasterClearOffInternalOscillator}},
    {"88SecondWordUnimplemented",
     Row("PIC16F88", 5),
     {0x3F72, 0x3F03},
     {},
     {Kind::kUnimplementedBits}},
    {"629BandGapIsTheChips",
     Row("PIC12F629", 7),
     {0x0FD4, 0x3FFF},
     {{"オシレータ", "INTOSC I/O(100)"},
      {"Master Clear Enable", "無効(0)"},
      {"コードプロテクト", "オフ(1)"}},
     {Kind::kMasterClearOffInternalOscillator}},
    {"629UnimplementedCleared",
     Row("PIC12F675", 7),
     {0x31D4, 0x3FFF},
     {},
     {Kind::kMasterClearOffInternalOscillator, Kind::kUnimplementedBits}},
    {"690Protected",
     Row("PIC16F690", 8),
     {0x3FBC, 0x3FFF},
     {{"コードプロテクト", "オン(0)"},
      {"Brown Out Detect", "有効(11)"},
      {"ウォッチドック ", "有効(1)"}},
     {Kind::kCodeProtect, Kind::kWatchdog}},
    {"635WakeUpReset",
     Row("PIC12F635", 9),
     {0x2FFF, 0x3FFF},
     {{"Wake-up Reset", "有効(0)"}, {"オシレータ", "RC CLKOUT(111)"}},
     {Kind::kWatchdog}},
    {"886TwoWords",
     Row("PIC16F886", 10),
     {0x2FF4, 0x3EFF},
     {{"Low Voltage Program", "無効(0)"},
      {"BOR電圧", "2.1V(0)"},
      {"Flash Program Write", "無効(11)"},
      {"Debugger Mode", "無効(1)"}},
     {}},
    {"UnknownFamilyHasNoOptions", Row("PIC16F999", 42), {0x0000, 0x3FFF}, {}, {}},
};

// The plain tests further down can share this suite name, because the parameterised ones are
// registered under the prefix Cases/.
class ExplainsWordsTest : public testing::TestWithParam<ExplainCase> {};

TEST_P(ExplainsWordsTest, ItemsAndWarnings) {
  const ExplainCase& c = GetParam();
  const ConfigExplanation explanation = ExplainConfig(c.device, c.words);
  for (const Shown& shown : c.shown) {
    // Without this flag a label that matches no option would skip the comparison and let the case
    // pass.
    bool found = false;
    for (const ExplainedOption& option : explanation.options) {
      if (option.label != shown.label) continue;
      found = true;
      EXPECT_EQ(option.item, shown.item) << shown.label;
    }
    EXPECT_TRUE(found) << shown.label;
  }
  // Collecting into a set ignores the order of the warnings and folds repeats of one kind
  // together.
  std::set<Kind> kinds;
  for (const ConfigWarning& warning : explanation.warnings) {
    kinds.insert(warning.kind);
    EXPECT_FALSE(warning.text.empty());
  }
  EXPECT_EQ(kinds, c.warnings);
  // Only the two protection kinds may make Protects true; a word that merely warns about the
  // watchdog or low-voltage programming must leave it false.
  EXPECT_EQ(explanation.Protects(),
            c.warnings.contains(Kind::kCodeProtect) || c.warnings.contains(Kind::kDataProtect));
}

// Each case name becomes part of a test name, so it must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ExplainsWordsTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Whether a write asks first comes from the family's protection bits: a blank word protects
// nothing, and each of them on its own, cleared, protects, on every shipped row.
TEST(ExplainsWordsTest, EveryProtectionBitOnItsOwnProtects) {
  for (const DeviceInfo& row : ShippedRows()) {
    SCOPED_TRACE(row.devName);
    EXPECT_FALSE(ExplainConfig(row, {0x3FFF, 0x3FFF}).Protects());
    const CodeProtectBits& bits = FamilyTraitsOf(row.devType).protectBits;
    // The data bits count only on a part that has data memory; on a row with dataSize 0, clearing
    // a bit that belongs to data alone must not count as protection.
    const auto protection =
        static_cast<uint16_t>(bits.program | (row.dataSize > 0 ? bits.data : 0));
    // With an empty mask the loop below would expect false for every bit and never try a
    // protecting one.
    EXPECT_NE(protection, 0);
    for (int bit = 0; bit < 14; ++bit) {
      const auto mask = static_cast<uint16_t>(1u << bit);
      // Clears one bit of a blank 14-bit word, for example bit 4 gives 0x3FEF, so the answer
      // depends on that bit alone.
      const auto word = static_cast<uint16_t>(0x3FFF & ~mask);
      EXPECT_EQ(ExplainConfig(row, {word, 0x3FFF}).Protects(), (protection & mask) != 0) << bit;
    }
  }
}

// The option count covers all words of a family together: the 16F88's 13 options are spread over
// its two words. An unknown devType is reported through hasOptions, not as an error.
TEST(ExplainsWordsTest, EveryOptionOfTheFamilyOnceAndTheWordCount) {
  const ConfigExplanation one = ExplainConfig(Row("PIC16F877A", 6), {0x3FFF, 0x3FFF});
  EXPECT_EQ(one.words, 1);
  EXPECT_EQ(one.options.size(), 9u);
  const ConfigExplanation two = ExplainConfig(Row("PIC16F88", 5), {0x3FFF, 0x3FFF});
  EXPECT_EQ(two.words, 2);
  EXPECT_EQ(two.options.size(), 13u);
  const ConfigExplanation none = ExplainConfig(Row("PIC16F999", 42), {0x3FFF, 0x3FFF});
  EXPECT_FALSE(none.hasOptions);
  EXPECT_TRUE(none.options.empty());
}

// Every item of every shipped part: the name it gives for the part is in the part's header
// with the value the option's bits give (every other bit set), and a name a part goes without
// is indeed missing from its header.
TEST(GputilsNamesTest, AgreeWithEveryShippedPartsHeader) {
  const DeviceList rows = ShippedRows();
  ASSERT_FALSE(rows.empty());
  for (const DeviceInfo& row : rows) {
    const FamilyOptions family = ConfigOptionsOf(row.devType);
    if (family.options.empty()) continue;
    SCOPED_TRACE(row.devName);
    const std::map<std::string, uint16_t> constants = ReadConfigConstants(HeaderOf(row));
    // A header that cannot be opened reads as an empty map. The skip ends the whole test at the
    // first such part, not just this pass of the loop.
    if (constants.empty()) GTEST_SKIP() << "gputils headers are not installed";
    for (const ConfigOption& option : family.options) {
      for (size_t i = 0; i < option.items.size(); ++i) {
        const std::string name = GputilsNameOn(row.devName, option.items[i]);
        // An empty name means the part goes without this item, so the item's general gputils name
        // has to be absent from the header as well.
        if (name.empty()) {
          EXPECT_FALSE(constants.contains(option.items[i].gputils)) << option.items[i].gputils;
          continue;
        }
        // Stops here when the name is missing, since the call to at below would throw.
        ASSERT_TRUE(constants.contains(name)) << option.label << ": " << name;
        // Clears the option's own bits in a blank word and puts the item's index there. Item 1 of
        // a field in bits 1:0 gives 0x3FFC | 1 = 0x3FFD, so the items must be listed in the order
        // of their bit values.
        const auto expected = static_cast<uint16_t>((0x3FFF & ~OptionMask(option.bits)) |
                                                    EncodeOption(option.bits, static_cast<int>(i)));
        EXPECT_EQ(constants.at(name), expected) << option.label << ": " << name;
      }
    }
  }
}

// Assembles `lines` for the part with gpasm and reads the configuration words back.
std::optional<ConfigWords> Assemble(const DeviceInfo& device, const std::vector<std::string>& lines,
                                    const std::filesystem::path& folder) {
  const std::string part = Lower(device.devName.substr(3));
  {
    // The inner block closes the stream, so the source is flushed to disk before gpasm opens it.
    std::ofstream source(folder / "config.asm");
    source << "\tlist p=" << part << "\n#include <p" << part << ".inc>\n";
    for (const std::string& line : lines) source << line << '\n';
    source << "\tend\n";
  }
  // TESVO_GPASM is a string literal joined in by the preprocessor. The folder is quoted for the
  // shell, and everything gpasm prints goes to gpasm.log, which the caller shows when a part
  // fails.
  const std::string command = "cd '" + folder.string() +
                              "' && " TESVO_GPASM
                              " -q -a inhx32 -o config.hex config.asm >gpasm.log 2>&1";
  if (std::system(command.c_str()) != 0) return std::nullopt;
  MemoryImage image;
  image.AddDevice(device);
  image.SetCurrentDevice(0);
  HexFile hex;
  // An unreadable hex file gives the same empty result as a failed assembly, so the log tells the
  // two apart only if gpasm itself complained.
  if (hex.ReadHexFile(folder / "config.hex", image) != HexResult::kOk) return std::nullopt;
  return ConfigWords{image.config[0], image.config[1]};
}

// Goes the full way round for each part: word to __CONFIG lines, lines through gpasm to a hex
// file, and the hex file back to a word. Any name that stands for the wrong bits shows up as a
// different word.
TEST(GpasmLinesTest, AssembleBackIntoTheSameWordsOnEveryShippedPart) {
  // The process id keeps test processes that run at the same time out of each other's files.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("tesvo-gpasm-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  // Blank, everything cleared, the usual kinds of word, alternating bits, the two code-protect
  // groups of the 16F87x disagreeing, and a partial 16F84 protection no single name gives.
  const uint16_t firstWords[] = {0x3FFF, 0x0000, 0x3F72, 0x1555, 0x2AAA, 0x3FCF, 0x3FEF};
  for (const DeviceInfo& row : ShippedRows()) {
    SCOPED_TRACE(row.devName);
    for (const uint16_t first : firstWords) {
      // The second word repeats the first, except that a blank first word is paired with 0x3FFC.
      // On the 16F88 that clears bits 0 and 1, the clock monitor and the IE switch, while the
      // first word stays blank.
      const ConfigWords words = {first, static_cast<uint16_t>(first == 0x3FFF ? 0x3FFC : first)};
      const std::vector<std::string> lines = GpasmConfigLines(row, words);
      const std::optional<ConfigWords> assembled = Assemble(row, lines, folder);
      // The lambda reads the log only when the assertion fails, because the streamed message is
      // not evaluated otherwise.
      ASSERT_TRUE(assembled) << lines.front() << "\n"
                             << [&] {
                                  std::ifstream log(folder / "gpasm.log");
                                  return std::string(std::istreambuf_iterator<char>(log), {});
                                }();
      EXPECT_EQ((*assembled)[0], words[0]) << lines.front();
      // A one-word family has no line for a second word, so there is nothing to compare. The line
      // count is asserted first so that back() really is the second word's line.
      if (ConfigOptionsOf(row.devType).words == 2) {
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ((*assembled)[1], words[1]) << lines.back();
      }
    }
  }
  std::filesystem::remove_all(folder);
}

// Names can be joined with & because each constant has every bit outside its own option set. In
// 0x3F72, bits 1:0 are 10 for _HS_OSC, bit 2 is 0 for _WDT_OFF and bit 3 is 0 for _PWRTE_ON. Where
// an option has no name on the part, the whole word is added as a number: H'1FDF' clears the
// missing bits and leaves those the names already gave unchanged.
TEST(GpasmLinesTest, NamesOnlyWhereTheyGiveTheWord) {
  EXPECT_EQ(GpasmConfigLines(Row("PIC16F877A", 6), {0x3F72, 0x3FFF}),
            std::vector<std::string>{"\t__CONFIG _HS_OSC & _WDT_OFF & _PWRTE_ON & _BOREN_ON & "
                                     "_LVP_OFF & _WRT_OFF & _DEBUG_OFF & _CPD_OFF & _CP_OFF"});
  // The 16F870 has no name for half protection.
  EXPECT_EQ(GpasmConfigLines(Row("PIC16F870", 4), {0x1FDF, 0x3FFF}).front(),
            "\t__CONFIG _RC_OSC & _WDT_ON & _PWRTE_OFF & _BOREN_ON & _LVP_ON & _WRT_ENABLE_ON & "
            "_CPD_OFF & H'1FDF'");
  // With no options there are no names to use, so the line holds the bare number.
  EXPECT_EQ(GpasmConfigLines(Row("PIC16F999", 42), {0x3F72, 0x3FFF}),
            std::vector<std::string>{"\t__CONFIG H'3F72'"});
}

}  // namespace
