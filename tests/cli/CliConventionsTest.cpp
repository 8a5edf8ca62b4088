// tesvo-cli as scripts and shells expect a command-line tool to behave: mistyped commands
// named, ports that cannot be had explained.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/app/ScratchFolder.h"
#include "tests/cli/RunCli.h"

namespace fs = std::filesystem;

namespace {

class CliConventionsTest : public testing::Test {
 protected:
  CliRun Run(const std::vector<std::string>& args) { return RunCli(args, folder.Path()); }
  fs::path Write(const std::string& name, const std::string& text) {
    ScratchFolder::Write(folder / name, text);
    return folder / name;
  }

  ScratchFolder folder;
};

TEST_F(CliConventionsTest, AMistypedCommandIsNamedWithTheNearestOne) {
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
    EXPECT_NE(run.err.find(missing.string() + ": open failed: No such file or directory; "
                                              "tesvo-cli doctor --port COM2 tells what stands "
                                              "in the way\n"),
              std::string::npos)
        << run.err;
    EXPECT_FALSE(fs::exists(missing));
  }
}

}  // namespace
