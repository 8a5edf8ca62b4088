#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/IniFile.h"
#include "backend/DirectBackend.h"
#include "backend/PortBackendTable.h"
#include "backend/SimulatorBackend.h"
#include "file/Utf8Path.h"
#include "sim/chip/PicChip.h"
#include "tests/backend/BackendFixture.h"

namespace {

class BackendFactoryTest : public BackendFixture {
 protected:
  // The simulator the settings make, or null.
  std::unique_ptr<SimulatorBackend> MakeSimulator(const std::string& text,
                                                  PortBackendOverrides overrides = {}) {
    std::unique_ptr<PortBackend> backend = Open(text, overrides);
    if (backend != nullptr && dynamic_cast<SimulatorBackend*>(backend.get()) == nullptr) {
      ADD_FAILURE() << "not the simulator";
      return nullptr;
    }
    return std::unique_ptr<SimulatorBackend>(static_cast<SimulatorBackend*>(backend.release()));
  }
};

TEST_F(BackendFactoryTest, ANewUserGetsTheSimulatorWithTheSelectedPartOnTheSetPort) {
  auto backend = MakeSimulator(std::string("[setting]\nport=COM2\nselectDevice=1\n") + kDevices);
  ASSERT_NE(backend, nullptr) << error.text;
  EXPECT_EQ(&backend->Io(), &backend->Port());
  EXPECT_TRUE(backend->Simulated());
  ASSERT_NE(backend->Clock(), nullptr);
  EXPECT_EQ(&backend->Time(), backend->Clock());
  EXPECT_EQ(backend->Port().ProgrammerPort()->name, "COM2");
  auto* chip = dynamic_cast<PicChip*>(backend->Chip());
  ASSERT_NE(chip, nullptr);
  EXPECT_EQ(chip->Part().name, "16F877A");

  // Each access costs the default microsecond of virtual time.
  const int64_t before = backend->Clock()->Now();
  backend->Io().Out(0x2FC, 0x08);
  EXPECT_EQ(backend->Clock()->Now() - before, 1000);
}

TEST_F(BackendFactoryTest, SimulatorSettingsAreTakenFromTheirSection) {
  auto backend = MakeSimulator(std::string("[setting]\nport=lpt1\nsimClock=REAL\n") + kDevices +
                               "[simulator]\npart=16F628A\nundriven=low\n");
  ASSERT_NE(backend, nullptr) << error.text;
  EXPECT_EQ(backend->Clock(), nullptr);  // the real clock
  EXPECT_EQ(backend->Time().Frequency(), SystemTimeSource().Frequency());
  // A port setting that names no port leaves the programmer on LPT1.
  EXPECT_EQ(backend->Port().ProgrammerPort()->name, "LPT1");
  EXPECT_EQ(dynamic_cast<PicChip*>(backend->Chip())->Part().name, "16F628A");
}

TEST_F(BackendFactoryTest, AnEmptySocketNeedsNoPart) {
  auto backend = MakeSimulator("[simulator]\nnoChip=1\nport=COM3\nundriven=low\n");
  ASSERT_NE(backend, nullptr) << error.text;
  EXPECT_EQ(backend->Chip(), nullptr);
  PortIo& io = backend->Io();
  ASSERT_TRUE(io.Claim("COM3", 0x3E8));
  io.Out(0x3EC, 0x09);
  EXPECT_EQ(io.In(0x3EE) & 0x10, 0);  // floats low
}

TEST_F(BackendFactoryTest, OtherBackendsUseTheRealClockAndNoSimulator) {
  struct Case {
    const char* value;
    bool direct;
    bool needsGrant;
  };
  for (const Case& c : {Case{"device", false, false}, Case{"Direct", true, true}}) {
    SCOPED_TRACE(c.value);
    if (FindPortBackend(c.value) == nullptr) continue;  // the device files are Linux's
    auto backend = Open(std::string("[setting]\nportBackend=") + c.value + "\n");
    if (c.direct && !DirectPortIo::kAvailable) continue;
    ASSERT_NE(backend, nullptr) << error.text;
    EXPECT_EQ(dynamic_cast<DirectBackend*>(backend.get()) != nullptr, c.direct);
    EXPECT_EQ(backend->Io().NeedsPortGrant(), c.needsGrant);
    EXPECT_EQ(dynamic_cast<SimulatorBackend*>(backend.get()), nullptr);
    EXPECT_FALSE(backend->Simulated()) << "results of real ports carry no simulator mark";
    EXPECT_EQ(dynamic_cast<VirtualClock*>(&backend->Time()), nullptr);
    EXPECT_FALSE(backend->Io().Claimed());  // nothing is opened before the port layer asks
  }
}

TEST_F(BackendFactoryTest, CommandLineOverridesPutTheSimulatorInPlace) {
  const std::string ini = std::string("[setting]\nportBackend=direct\n") + kDevices;
  auto byPart = MakeSimulator(ini, {.simulator = {.simPart = "pic16f88"}});
  ASSERT_NE(byPart, nullptr) << error.text;
  EXPECT_EQ(dynamic_cast<PicChip*>(byPart->Chip())->Part().name, "16F88");

  const std::filesystem::path memory = dir / "chip.mem";
  auto byFile =
      MakeSimulator(ini + "[simulator]\npart=16F84A\n", {.simulator = {.simFile = memory}});
  ASSERT_NE(byFile, nullptr) << error.text;
}

TEST_F(BackendFactoryTest, ValuesThatAreNotUnderstoodAreRefusedWithTheirKey) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"[setting]\nportBackend=usb\n", "[setting] portBackend=usb: expected direct | "},
      {"[setting]\nsimClock=fast\n", "simClock=fast"},
      {"[simulator]\npart=16F84A\nport=LPT4\n", "port=LPT4: expected LPT1-LPT3 or COM1-COM4"},
      {"[simulator]\npart=16F84A\naccessNs=-1\n", "accessNs=-1"},
      {"[simulator]\npart=16F84A\naccessNs=1us\n", "accessNs=1us"},
      {"[simulator]\npart=16F84A\nreadStepNs=0\n", "readStepNs=0: expected a whole number from 1"},
      {"[simulator]\npart=16F84A\naccessNs=1000000001\n", "accessNs=1000000001"},
      {"[simulator]\npart=16F84A\nnoiseSeed=4294967296\n", "noiseSeed=4294967296"},
      {"[simulator]\npart=16F84A\nnoChip=maybe\n", "noChip=maybe"},
      {"[simulator]\npart=16F84A\nundriven=middle\n", "undriven=middle"},
      {"[simulator]\npart=16F84A\nnoiseRate=1.5\n", "noiseRate=1.5: expected a number from 0 to 1"},
      {"[simulator]\npart=16F84A\nnoiseRate=0.1x\n", "noiseRate=0.1x"},
      {"[simulator]\npart=16F84A\nstuckCell=nowhere\n", "stuckCell=nowhere"},
      {"[simulator]\npart=18F452\n", "simulated chip \"18F452\""},
      {"[setting]\nselectDevice=5\n", "simulated chip \"\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Open(c.text), nullptr);
    EXPECT_NE(error.text.find(c.message), std::string::npos) << error.text;
  }
}

TEST_F(BackendFactoryTest, ChipFaultsAreHandedToTheChip) {
  auto settings = ReadPortBackendSettings(
      Ini("[simulator]\npart=16F877A\ncodeProtected=yes\nstuckCell=program:0x10=0x0000\n"
          "powerLossAfterCycles=3\nnoiseRate=0.25\nnoiseSeed=42\naccessNs=500\n"
          "vppStopsProgram=1\n"),
      {}, &error);
  ASSERT_TRUE(settings) << error.text;
  const SimulatorSettings& simulator = settings->own.Get<SimulatorSettings>();
  EXPECT_TRUE(simulator.chip.codeProtected);
  ASSERT_EQ(simulator.chip.stuckCells.size(), 1u);
  EXPECT_EQ(simulator.chip.stuckCells[0].address, 0x10u);
  EXPECT_EQ(simulator.chip.powerLossAfterCycles, 3);
  EXPECT_TRUE(simulator.chip.vppStopsProgram);
  EXPECT_DOUBLE_EQ(simulator.faults.flipRate, 0.25);
  EXPECT_EQ(simulator.faults.seed, 42u);
  EXPECT_EQ(simulator.accessNs, 500);
}

TEST_F(BackendFactoryTest, TraceFilesRecordTheRun) {
  const std::filesystem::path text = dir / "port.trace";
  const std::filesystem::path vcd = dir / "lines.vcd";
  {
    auto backend = Open("[simulator]\npart=16F84A\ntraceFile=" + text.string() +
                        "\nvcdFile=" + vcd.string() + "\n");
    ASSERT_NE(backend, nullptr) << error.text;
    backend->Io().Out(0x378, 0x34);
    backend->Io().Out(0x378, 0x08);
  }
  std::ifstream textIn(text);
  std::stringstream textContent;
  textContent << textIn.rdbuf();
  EXPECT_EQ(textContent.str(), "# time_ns access address value\n0 W 378 34\n1000 W 378 08\n");
  std::ifstream vcdIn(vcd);
  std::stringstream vcdContent;
  vcdContent << vcdIn.rdbuf();
  EXPECT_NE(vcdContent.str().find("$enddefinitions $end\n#0\n"), std::string::npos);
  EXPECT_NE(vcdContent.str().find("#1000\n"), std::string::npos);

  EXPECT_EQ(Open("[simulator]\npart=16F84A\ntraceFile=" + (dir / "missing" / "t").string() + "\n"),
            nullptr);
  EXPECT_NE(error.text.find("cannot create trace file"), std::string::npos) << error.text;
}

using BackendSettingsPathsTest = BackendFixture;

TEST_F(BackendSettingsPathsTest, FilesNamedInTheSettingsLieBesideThemAndCommandLineFilesAsGiven) {
  const std::filesystem::path elsewhere = std::filesystem::temp_directory_path() / "t.trace";
  const IniFile ini = Ini(
      "[simulator]\npart=16F84A\nmemoryFile=chip.mem\ntraceFile=" + Utf8OfPath(elsewhere) + "\n");

  auto settings = ReadPortBackendSettings(ini, {}, &error);
  ASSERT_TRUE(settings) << error.text;
  EXPECT_EQ(settings->own.Get<SimulatorSettings>().chip.memoryFile, dir / "chip.mem");
  EXPECT_EQ(settings->own.Get<SimulatorSettings>().traceFile, elsewhere);

  auto overridden = ReadPortBackendSettings(ini, {.simFile = "here.mem"}, &error);
  ASSERT_TRUE(overridden) << error.text;
  EXPECT_EQ(overridden->own.Get<SimulatorSettings>().chip.memoryFile,
            std::filesystem::path("here.mem"));

  auto freshChip = ReadPortBackendSettings(ini, {.simPart = "16F88"}, &error);
  ASSERT_TRUE(freshChip) << error.text;
  EXPECT_TRUE(freshChip->own.Get<SimulatorSettings>().chip.memoryFile.empty());
}

}  // namespace
