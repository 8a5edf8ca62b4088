// tesvo-cli's --json reports, read by a strict JSON reader: one object on the output for
// every command that has one, whatever the outcome.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/cli/JsonReader.h"
#include "tests/support/RunCli.h"
#include "tests/support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

const fs::path kHex = TESVO_CLI_HEX;

// Report() runs a command and checks what the reports share; the tests then look at the fields of
// the one command. Runs within a test share the folder, so the order of chip commands matters: a
// verify after a write reads the chip file which that write left.
class CliJsonTest : public testing::Test {
 protected:
  // The run's report, which must be the whole output: one JSON object on one line.
  Json Report(const std::vector<std::string>& args, int status) {
    const CliRun run = RunCli(args, folder.Path());
    // These checks are non-fatal because gtest's ASSERT macros return without a value and cannot
    // be used in a function that returns one. After a failure the test goes on with what could be
    // parsed.
    EXPECT_EQ(run.status, status) << testing::PrintToString(args) << "\n" << run.err;
    // The first newline must also be the last character, which rules out a second line. The test
    // for empty comes first, since back() on an empty string is undefined.
    EXPECT_TRUE(!run.out.empty() && run.out.back() == '\n' &&
                run.out.find('\n') == run.out.size() - 1)
        << run.out;
    Json report;
    try {
      report = JsonReader::Parse(run.out);
    } catch (const JsonError& error) {
      ADD_FAILURE() << error.what() << "\n" << run.out;
      return report;
    }
    // Callers must put the command at index 0: with --ini or --json in front, this comparison
    // would look for the option's name.
    EXPECT_EQ(report["command"].string, args[0]);
    EXPECT_EQ(report["status"].Int(), status);
    EXPECT_EQ(report["ok"].boolean, status == 0);
    return report;
  }
  std::vector<std::string> Sim(std::vector<std::string> args, const char* part = "16F877A") {
    // The chip file is named after the part, 16F877A.txt or 12F629.txt, so a test that uses two
    // parts does not present one part's memory as the other's.
    const std::string chip = (folder / (std::string(part) + ".txt")).string();
    args.insert(args.end(),
                {"--sim", part, "--sim-file", chip, "--device", part, "--json", "--quiet"});
    return args;
  }
  static bool MessageHas(const Json& report, const std::string& text) {
    for (const Json& message : report["messages"].items)
      if (message.string.find(text) != std::string::npos) return true;
    return false;
  }

  ScratchFolder folder;
};

TEST_F(CliJsonTest, DevicesGivesEveryRowWithAllItsFields) {
  const Json report = Report({"devices", "--json"}, 0);
  const Json& rows = report["devices"];
  ASSERT_EQ(rows.items.size(), 53u);
  const Json& row = rows[17];
  EXPECT_EQ(row["index"].Int(), 17);
  EXPECT_EQ(row["devName"].string, "PIC16F877A");
  EXPECT_EQ(row["devid"].Int(), 113);
  EXPECT_EQ(row["progSize"].Int(), 8192);
  EXPECT_EQ(row["configBase"].Int(), 0x2007);
  for (const char* key : {"dataSize", "userIdBase", "dataBase", "devType", "waitTERA", "waitTPROG",
                          "waittDPROG", "waitConfig", "waitDataProgram"}) {
    EXPECT_TRUE(row.Has(key)) << key;
  }
  // A wait in tenths stays one: the 12F629's 2.5 ms word and 5.5 ms byte.
  const Json& tenths = rows[20];
  EXPECT_EQ(tenths["devName"].string, "PIC12F629");
  // 2.5 and 5.5 are exact in binary floating point, so comparing for equality holds without a
  // tolerance.
  EXPECT_EQ(tenths["waitTPROG"].number, 2.5);
  EXPECT_EQ(tenths["waittDPROG"].number, 5.5);
  EXPECT_EQ(tenths["waitConfig"].Int(), 3);
  EXPECT_EQ(report["messages"].items.size(), 0u);
}

TEST_F(CliJsonTest, ChipCommandsReportTheirAreasOutcomeAndCalibration) {
  const std::string hex = (kHex / "filled877a.hex").string();

  // A fresh chip holds nothing of the file: each area fails at its first location.
  const Json failed = Report(Sim({"verify", hex}), 5);
  EXPECT_EQ(failed["part"].string, "PIC16F877A");
  EXPECT_TRUE(failed["simulated"].boolean);
  EXPECT_EQ(failed["file"].string, hex);
  EXPECT_EQ(failed["failedArea"].string, "program");
  EXPECT_EQ(failed["firstFailingAddress"].Int(), 0);
  ASSERT_EQ(failed["areas"].items.size(), 3u);
  EXPECT_EQ(failed["areas"][0]["area"].string, "program");
  EXPECT_FALSE(failed["areas"][0]["ok"].boolean);
  EXPECT_EQ(failed["areas"][0]["firstFailingAddress"].Int(), 0);
  EXPECT_EQ(failed["areas"][2]["area"].string, "config");
  EXPECT_TRUE(failed["areas"][2]["firstFailingAddress"].IsNull());
  EXPECT_FALSE(failed.Has("result")) << "no completion for a failed verify";
  EXPECT_TRUE(MessageHas(failed, "Address: 0000H")) << "the error lines, as stderr has them";

  // From here the chip file holds the HEX file's content, which the verify below depends on; the
  // erase must come after it.
  const Json written = Report(Sim({"write", hex}), 0);
  EXPECT_EQ(written["fault"].string, "none");
  EXPECT_TRUE(written["failedArea"].IsNull());
  EXPECT_GT(written["seconds"].number, 0);
  for (const Json& area : written["areas"].items) EXPECT_TRUE(area["ok"].boolean);
  // rfind with start 0 can match only at the beginning, so this is a prefix test; the completion
  // line may go on after it.
  EXPECT_EQ(written["result"].string.rfind("Write complete!", 0), 0u) << written["result"].string;

  const Json verified = Report(Sim({"verify", hex}), 0);
  EXPECT_EQ(verified["areas"].items.size(), 3u);

  const Json erased = Report(Sim({"erase"}), 0);
  EXPECT_EQ(erased["result"].string, "Erase complete!");

  // The 12F629's OSCCAL and band-gap bits, from id and from read.
  const Json id = Report({"id", "--sim", "12F629", "--json"}, 0);
  EXPECT_EQ(id["devid"].Int(), 124);
  EXPECT_EQ(id["part"].string, "PIC12F629");
  ASSERT_EQ(id["parts"].items.size(), 1u);
  const Json read = Report(Sim({"read", (folder / "read.hex").string()}, "12F629"), 0);
  for (const Json* report : {&id, &read}) {
    // The mask drops the low eight bits, the literal that RETLW carries: 0x3480 & 0x3F00 gives
    // 0x3400. The calibration value itself may vary.
    EXPECT_EQ((*report)["calibration"]["osccal"].Int() & 0x3F00, 0x3400) << "a RETLW";
    EXPECT_FALSE((*report)["calibration"]["bandGap"].IsNull());
  }
  EXPECT_TRUE(fs::exists(folder / "read.hex"));
}

TEST_F(CliJsonTest, ConfigAndDoctorReportWhatTheyPrint) {
  const Json config = Report({"config", "--word", "1E50", "--device", "16F628A", "--json"}, 0);
  EXPECT_EQ(config["part"].string, "PIC16F628A");
  EXPECT_EQ(config["words"][0]["address"].Int(), 0x2007);
  EXPECT_EQ(config["words"][0]["value"].Int(), 0x1E50);
  EXPECT_TRUE(config["hasOptions"].boolean);
  EXPECT_EQ(config["options"][0]["word"].Int(), 1);
  EXPECT_EQ(config["options"][0]["gputils"].string, "_INTRC_OSC_NOCLKOUT");
  EXPECT_EQ(config["warnings"][0].string.rfind("code protection is on", 0), 0u);
  EXPECT_EQ(config["gpasm"][0].string.rfind("\t__CONFIG _INTRC_OSC_NOCLKOUT", 0), 0u);

  const fs::path ini = folder / "sim.ini";
  ScratchFolder::Write(ini,
                       "[setting]\nportBackend=simulator\nport=LPT1\n[simulator]\npart=16F877A\n"
                       "noChip=1\nbrokenLine=datain\n");
  // brokenLine=datain makes the probe fail, so the run ends with 3; the report must be complete
  // all the same, with usable false beside a verdict.
  const Json doctor = Report({"doctor", "--probe", "--ini", ini.string(), "--json"}, 3);
  EXPECT_EQ(doctor["settings"].string, ini.string());
  EXPECT_EQ(doctor["backend"].string, "simulator");
  EXPECT_EQ(doctor["port"].string, "LPT1");
  EXPECT_FALSE(doctor["usable"].boolean);
  EXPECT_EQ(doctor["verdict"].string.rfind("LPT1 with portBackend=simulator cannot be used", 0),
            0u);
  // The finding is searched for rather than indexed, so its place in the list may change; level
  // and text must match in the same entry.
  bool lineTest = false;
  for (const Json& finding : doctor["findings"].items)
    lineTest = lineTest || (finding["level"].string == "problem" &&
                            finding["text"].string.rfind("line test on LPT1", 0) == 0);
  EXPECT_TRUE(lineTest);
}

// Refusals before anything ran are reports too; names with every character JSON must escape
// come back as they were given.
TEST_F(CliJsonTest, FailuresBeforeTheCommandAndOddNamesAreReportedAsWell) {
  const Json port = Report({"id", "--sim", "16F877A", "--port", "COM5", "--json"}, 64);
  EXPECT_TRUE(MessageHas(port, "--port COM5"));

  fs::create_directory(folder / "tesvo.ini");
  const Json settings = Report({"devices", "--ini", (folder / "tesvo.ini").string(), "--json"}, 2);
  EXPECT_TRUE(MessageHas(settings, "is a directory, not a regular file"));

  // The name carries quotes, a backslash, a real tab and the control character 1. The escape \x01
  // ends at the dot, which is no hexadecimal digit.
  const std::string odd = (folder / "a \"quoted\" \\ back\tslash\x01.hex").string();
  const Json missing = Report(Sim({"write", odd}), 2);
  EXPECT_EQ(missing["file"].string, odd);
  EXPECT_TRUE(MessageHas(missing, odd + ": does not exist"));

  // read to "-" and --json would both claim the standard output, so the combination is refused;
  // the refusal itself still comes as a report.
  const Json dash = Report({"read", "-", "--sim", "16F84A", "--json"}, 64);
  EXPECT_TRUE(MessageHas(dash, "--json"));

  // Commands whose output is the data itself have no report.
  const CliRun dump = RunCli(
      {"dump", (kHex / "filled877a.hex").string(), "--device", "16F877A", "--json"}, folder.Path());
  // RunCli is called directly because Report() would demand a JSON line, and here the output must
  // be empty.
  EXPECT_EQ(dump.status, 64);
  EXPECT_EQ(dump.out, "");
}

}  // namespace
