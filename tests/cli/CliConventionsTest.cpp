// tesvo-cli as scripts and shells expect a command-line tool to behave: mistyped commands
// named, ports that cannot be had explained.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/RunCli.h"
#include "tests/support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

// The build must define TESVO_CLI_HEX as the folder that holds the HEX fixtures, or the test does
// not compile.
const fs::path kHex = TESVO_CLI_HEX;

// gtest builds a new fixture object for each test, so each test starts with a folder of its own.
// The folder is also the working directory of the runs: a relative output such as saved.hex is
// looked for at folder / "saved.hex" afterwards.
class CliConventionsTest : public testing::Test {
 protected:
  CliRun Run(const std::vector<std::string>& args) { return RunCli(args, folder.Path()); }
  // The 0 fills the place of the time limit so that the file for the standard input can be given
  // as the fourth argument.
  CliRun RunOn(const fs::path& input, const std::vector<std::string>& args) {
    return RunCli(args, folder.Path(), 0, input);
  }
  // The arguments come in by value and the simulator options go behind them, so the command stays
  // first. The chip file is the same path on each call within a test, which is how a verify in one
  // process sees what a write in another left there.
  std::vector<std::string> Sim(std::vector<std::string> args) const {
    args.insert(args.end(), {"--sim", "16F877A", "--sim-file", (folder / "chip.txt").string(),
                             "--device", "16F877A", "--quiet"});
    return args;
  }
  fs::path Write(const std::string& name, const std::string& text) {
    ScratchFolder::Write(folder / name, text);
    return folder / name;
  }

  ScratchFolder folder;
};

TEST_F(CliConventionsTest, AMistypedCommandIsNamedWithTheNearestOne) {
  // The message leaves out the "tesvo-cli: " in front and the newline behind; the loop adds both
  // and compares the whole error output. The rows with --quiet and --ini tesvo.ini show that
  // options and their values before the command are not taken for the command, and tesvo.ini need
  // not exist for the misspelling to be reported. "Erase" fails on case alone yet still gets its
  // suggestion.
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"wirte", "x.hex"}, "unknown command 'wirte'; did you mean 'write'?"},
      {{"veryfy"}, "unknown command 'veryfy'; did you mean 'verify'?"},
      {{"--quiet", "raed", "out.hex"}, "unknown command 'raed'; did you mean 'read'?"},
      {{"--ini", "tesvo.ini", "devics"}, "unknown command 'devics'; did you mean 'devices'?"},
      {{"docter"}, "unknown command 'docter'; did you mean 'doctor'?"},
      {{"Erase"}, "unknown command 'Erase'; did you mean 'erase'?"},
      {{"frobnicate"}, "unknown command 'frobnicate'; tesvo-cli --help lists the commands"},
      {{"x"}, "unknown command 'x'; tesvo-cli --help lists the commands"},
  };
  for (const auto& c : cases) {
    const CliRun run = Run(c.args);
    EXPECT_EQ(run.status, 64) << c.message;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "tesvo-cli: " + std::string(c.message) + "\n");
  }
  // No command at all is still CLI11's own usage error.
  const CliRun none = Run({});
  EXPECT_EQ(none.status, 64);
  EXPECT_EQ(none.err.find("unknown command"), std::string::npos) << none.err;
}

TEST_F(CliConventionsTest, APortThatCannotBeOpenedNamesTheFileTheReasonAndTheDoctor) {
  const fs::path missing = folder / "ttyUSB7";
  const fs::path ini = Write(
      "device.ini", "[setting]\nportBackend=device\nport=COM2\n[ports]\nCOM2=" + missing.string() +
                        "\n[device0]\ndevName=PIC16F84A\n");
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"id"}, std::vector<std::string>{"erase", "--device", "16F84A"}}) {
    std::vector<std::string> full = args;
    full.insert(full.end(), {"--ini", ini.string()});
    const CliRun run = Run(full);
    EXPECT_EQ(run.status, 3) << run.err;
    // The failed path comes first, but the suggested doctor command takes COM2, the name from the
    // settings, not the path that [ports] gives it.
    EXPECT_NE(run.err.find(missing.string() + ": open failed: No such file or directory; "
                                              "tesvo-cli doctor --port COM2 tells what stands "
                                              "in the way\n"),
              std::string::npos)
        << run.err;
    // An open that creates what it does not find would leave a regular file here and turn the next
    // run's failure into a different one.
    EXPECT_FALSE(fs::exists(missing));
  }
}

// --port takes the names the backend's row answers to and, where the backend reaches ports
// through device files, a device file's path; anything else is wrong usage, found before any
// port is opened. Paths stand in scratch files here, never a real port.
TEST_F(CliConventionsTest, APortIsANameOfTheBackendOrWithDeviceFilesAPath) {
  const fs::path adapter = folder / "ttyUSB9";  // a serial adapter's name, not plugged in
  const fs::path parallel = folder / "parport7";
  // [ports] maps LPT2 alone while port= selects COM1, so a path given with --port can either match
  // the mapping, as parallel does, or stand unmapped, as adapter does.
  const fs::path device = Write(
      "device.ini", "[setting]\nportBackend=device\nport=COM1\n[ports]\nLPT2=" + parallel.string() +
                        "\n[device0]\ndevName=PIC16F84A\n");
  const std::string simulatorNames = "portBackend=simulator takes LPT1-LPT3 and COM1-COM4";
  const std::string deviceNames =
      "portBackend=device takes LPT1-LPT3 and COM1-COM4, or a device file such as /dev/ttyUSB0";
  // err is looked for as a part of the error output, not compared whole. In the row with status 0
  // it is empty, and find("") returns 0 on any string, so that row checks the status alone.
  const struct {
    std::vector<std::string> args;
    int status;
    std::string err;
  } cases[] = {
      {{"id", "--sim", "16F877A", "--port", "LPT2"}, 0, ""},
      {{"id", "--sim", "16F877A", "--port", "COM5"}, 64, "--port COM5: " + simulatorNames},
      {{"id", "--sim", "16F877A", "--port", "LPT9"}, 64, "--port LPT9: " + simulatorNames},
      {{"id", "--sim", "16F877A", "--port", "com1"}, 64, "--port com1: " + simulatorNames},
      {{"id", "--sim", "16F877A", "--port", "/dev/ttyUSB0"},
       64,
       "--port /dev/ttyUSB0: " + simulatorNames},
      {{"doctor", "--port", "COM5"}, 64, "--port COM5: " + simulatorNames},
      {{"id", "--ini", device.string(), "--port", "COM5"}, 64, "--port COM5: " + deviceNames},
      {{"id", "--ini", device.string(), "--port", "com1"}, 64, "--port com1: " + deviceNames},
      {{"doctor", "--ini", device.string(), "--port", "LPT9"}, 64, "--port LPT9: " + deviceNames},
      {{"id", "--ini", device.string(), "--port", "ttyUSB9"}, 64, "--port ttyUSB9: " + deviceNames},
      {{"id", "--ini", device.string(), "--port", (folder / "programmer").string()},
       64,
       "neither a parallel port (/dev/parportN) nor a serial one"},
      // A path is taken: the serial adapter's file cannot be opened, and says so.
      {{"id", "--ini", device.string(), "--port", adapter.string()},
       3,
       adapter.string() + ": open failed: No such file or directory; tesvo-cli doctor --port " +
           adapter.string() + " tells what stands in the way"},
      // The path [ports] gives LPT2 is LPT2.
      {{"erase", "--ini", device.string(), "--device", "16F84A", "--port", parallel.string()},
       3,
       parallel.string() + ": open failed"},
  };
  for (const auto& c : cases) {
    const CliRun run = Run(c.args);
    SCOPED_TRACE(testing::PrintToString(c.args));
    EXPECT_EQ(run.status, c.status) << run.out << run.err;
    EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    if (c.status == 64) {
      EXPECT_EQ(run.out, "");
    }
  }
  // Doctor reports on the same unplugged path in its own listing on the standard output and exits
  // 3; there the path stands behind COM1, the port the settings select.
  const CliRun doctor = Run({"doctor", "--ini", device.string(), "--port", adapter.string()});
  EXPECT_EQ(doctor.status, 3);
  EXPECT_NE(doctor.out.find("problem: COM1 = " + adapter.string() + ": no such device file"),
            std::string::npos)
      << doctor.out;
  EXPECT_FALSE(fs::exists(adapter));
  EXPECT_FALSE(fs::exists(parallel));
}

// "-" is the standard input where a command loads a HEX file and the standard output where it
// saves one; the output then carries the file alone, and no file called "-" appears.
TEST_F(CliConventionsTest, ADashIsTheStandardInputOrOutput) {
  const fs::path hex = kHex / "filled877a.hex";

  const CliRun dumped = Run({"dump", hex.string(), "--device", "16F877A"});
  ASSERT_EQ(dumped.status, 0) << dumped.err;
  const CliRun dumpIn = RunOn(hex, {"dump", "-", "--device", "16F877A"});
  EXPECT_EQ(dumpIn.status, 0) << dumpIn.err;
  EXPECT_EQ(dumpIn.out, dumped.out);

  // saved.hex is the reference for both directions of convert: the input through "-" must save an
  // equal file, and the output through "-" must be that file byte for byte, so one extra result
  // line on the output would fail the comparison.
  ASSERT_EQ(Run({"convert", hex.string(), "saved.hex", "--device", "16F877A"}).status, 0);
  const std::string saved = ScratchFolder::Read(folder / "saved.hex");
  const CliRun convertIn = RunOn(hex, {"convert", "-", "in.hex", "--device", "16F877A"});
  EXPECT_EQ(convertIn.status, 0) << convertIn.err;
  EXPECT_EQ(ScratchFolder::Read(folder / "in.hex"), saved);
  const CliRun convertOut = Run({"convert", hex.string(), "-", "--device", "16F877A"});
  EXPECT_EQ(convertOut.status, 0) << convertOut.err;
  EXPECT_EQ(convertOut.out, saved);

  // The write loads from the standard input, then a separate verify against the named file reads
  // the same chip file; it passes only if the piped content reached the simulated chip.
  const CliRun write = RunOn(hex, Sim({"write", "-"}));
  EXPECT_EQ(write.status, 0) << write.err;
  EXPECT_NE(write.out.find("Write complete!"), std::string::npos) << write.out;
  EXPECT_EQ(Run(Sim({"verify", hex.string()})).status, 0);

  ASSERT_EQ(Run(Sim({"read", "read.hex"})).status, 0);
  const CliRun read = Run(Sim({"read", "-"}));
  EXPECT_EQ(read.status, 0) << read.err;
  EXPECT_EQ(read.out, ScratchFolder::Read(folder / "read.hex"));
  // --quiet is among Sim's options, and the result line still has to appear, on the error output.
  EXPECT_NE(read.err.find("Read complete"), std::string::npos) << "the result line moves aside";

  EXPECT_FALSE(fs::exists(folder / "-"));
}

TEST_F(CliConventionsTest, AStandardInputThatIsNoHexFileIsNamedAsSuch) {
  const fs::path empty = Write("empty", "");
  const fs::path text = Write("text", "hello\n");
  // For the empty input, why stops after the line number and leaves the reason open; the text
  // input is pinned to column 1 and its 'h'.
  const struct {
    fs::path input;
    const char* why;
  } cases[] = {
      {empty, "the standard input: line 1: "},
      {text, "the standard input: line 1, column 1: the line begins with 'h'"},
  };
  for (const auto& c : cases) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"dump", "-", "--device", "16F84A"}, Sim({"write", "-"})}) {
      const CliRun run = RunOn(c.input, args);
      EXPECT_EQ(run.status, 2) << args[0] << ": " << run.err;
      EXPECT_NE(run.err.find(c.why), std::string::npos) << run.err;
      EXPECT_NE(run.err.find("; nothing was loaded"), std::string::npos) << run.err;
      EXPECT_EQ(run.out, "");
    }
  }
}

}  // namespace
