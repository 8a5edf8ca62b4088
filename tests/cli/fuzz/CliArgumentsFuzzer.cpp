// Any command line into tesvo-cli, run in a scratch folder on the simulated programmer: it must
// not crash, and a write or verify may end with status 0 only when the simulated chip holds the
// HEX file it was given.
//
// Input: the arguments, separated by NUL bytes. Arguments that could reach outside the scratch
// folder or the simulator are left out: a path separator, another settings file, doctor (it
// looks at the machine's own ports).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/DeviceDatabase.h"
#include "app/IniFile.h"
#include "cli/CliContext.h"
#include "cli/TesvoCli.h"
#include "icsp/DeviceDetection.h"
#include "image/HexFile.h"
#include "image/NameMatch.h"
#include "sim/chip/ChipFactory.h"
#include "sim/chip/MemoryFile.h"
#include "sim/chip/PartTable.h"
#include "sim/chip/PicChip.h"
#include "tests/support/ChipHoldsImage.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t kMaxArguments = 16;
constexpr size_t kMaxArgumentLength = 64;
constexpr std::string_view kSocketPart = "16F84A";
constexpr const char* kChipFile = "chip.txt";

// The files every run starts from, by name.
struct Fixture {
  const char* name;
  std::string text;
};

std::string Written(const MemoryImage& image) {
  std::ostringstream out(std::ios::binary);
  HexFile().WriteHex(out, image);
  return out.str();
}

DeviceInfo ShippedRow(std::string_view name) {
  const IniFile shipped(TESVO_SHIPPED_INI);
  const DeviceList rows = ReadDeviceRows(shipped);
  for (const DeviceInfo& row : rows)
    if (CanonicalPartName(row.devName) == name) return row;
  std::abort();
}

// A full file of the part in the socket, which the chip holds at the start of every run.
MemoryImage SocketImage() {
  MemoryImage image;
  image.AddDevice(ShippedRow(kSocketPart));
  image.SetCurrentDevice(0);
  for (int i = 0; i < image.ProgramWords(); ++i)
    image.program[size_t(i)] = static_cast<uint16_t>((i * 0x0123 + 0x2800) & 0x3FFF);
  for (int i = 0; i < image.DataBytes(); ++i) image.data[size_t(i)] = static_cast<uint16_t>(i);
  for (int i = 0; i < MemoryImage::kUserIdCount; ++i) image.userId[size_t(i)] = uint16_t(i + 1);
  return image;
}

const std::vector<Fixture>& Fixtures() {
  static const std::vector<Fixture> fixtures = {
      {"a.hex", Written(SocketImage())},
      {"b.hex", ":0400000005280000CF\n:0242000041007B\n:02400E00F13F80\n:00000001FF\n"},
      {"w.hex", ":10000000FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF00\n:00000001FF\n"},
      {"e.hex", ":05421000556611223388\n:01427F00C37B\n:00000001FF\n"},
      {"x.hex", ":0300000030552800000050\n:00000001FF\n"},
      {"big.hex", ":020000000000FE\n:022000000000DE\n:00000001FF\n"},
  };
  return fixtures;
}

std::string SettingsText() {
  std::ifstream shipped(TESVO_SHIPPED_INI, std::ios::binary);
  std::ostringstream text;
  std::string section;
  for (std::string line; std::getline(shipped, line);) {
    if (!line.empty() && line[0] == '[') section = line.substr(0, line.find(']') + 1);
    if (section == "[simulator]") continue;
    text << line << '\n';
  }
  // Long steps of the virtual clock: the waits pass in few reads.
  text << "\n[simulator]\npart=" << kSocketPart << "\nport=LPT1\nmemoryFile=" << kChipFile
       << "\nreadStepNs=100000\n";
  return text.str();
}

// The scratch folder beside where the fuzzer starts, the current folder of every run: emptied
// and filled with the settings, the chip and the fixtures before each.
const fs::path& Scratch() {
  static const fs::path folder = [] {
    const fs::path scratch = fs::absolute("cli-arguments-fuzzer-scratch");
    fs::create_directories(scratch);
    fs::current_path(scratch);
    return scratch;
  }();
  return folder;
}

std::string ChipFileText() {
  std::unique_ptr<PicChip> chip = MakePicChip(kSocketPart, {}, nullptr);
  const MemoryImage image = SocketImage();
  ChipMemory& memory = chip->Memory();
  for (int i = 0; i < image.ProgramWords(); ++i)
    memory.Set(ChipArea::kProgram, uint32_t(i), image.program[size_t(i)]);
  for (int i = 0; i < image.DataBytes(); ++i)
    memory.Set(ChipArea::kData, uint32_t(i), image.data[size_t(i)]);
  for (int i = 0; i < MemoryImage::kUserIdCount; ++i)
    memory.Set(ChipArea::kConfig, kConfigSpaceBase + uint32_t(i), image.userId[size_t(i)]);
  const fs::path file = Scratch() / kChipFile;
  std::string error;
  if (!SaveMemoryFile(file, *FindPart(kSocketPart), memory, &error)) std::abort();
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void Put(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

void PrepareScratch() {
  static const std::string settings = SettingsText();
  static const std::string chip = ChipFileText();
  const fs::path& folder = Scratch();
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(folder, ignored))
    fs::remove_all(entry.path(), ignored);
  Put(folder / "tesvo.ini", settings);
  Put(folder / kChipFile, chip);
  for (const Fixture& fixture : Fixtures()) Put(folder / fixture.name, fixture.text);
}

bool Allowed(const std::string& argument) {
  if (argument.find('/') != std::string::npos || argument.find('\\') != std::string::npos)
    return false;
  return argument.rfind("--ini", 0) != 0 && argument != "doctor";
}

bool SameNameNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

std::string_view WithoutPic(std::string_view name) {
  return name.size() >= 3 && SameNameNoCase(name.substr(0, 3), "pic") ? name.substr(3) : name;
}

// What a chip command that parsed was given. The parser refuses an option given twice.
struct ChipArguments {
  std::string command;
  std::optional<std::string> file;
  std::string device = "auto";
  std::string simPart{kSocketPart};
  std::string simFile = kChipFile;
  std::string only;
  bool help = false;
};

ChipArguments Parse(const std::vector<std::string>& arguments) {
  ChipArguments parsed;
  // The parser looks for help before anything else, in an option's place or past "--" too;
  // -h opens a group of short flags ("-hx"), and it knows no other.
  parsed.help = std::any_of(arguments.begin(), arguments.end(), [](const std::string& argument) {
    return argument.rfind("-h", 0) == 0 || argument.rfind("--help", 0) == 0;
  });
  bool positionalOnly = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (!positionalOnly && argument == "--") {
      positionalOnly = true;
      continue;
    }
    if (!positionalOnly && argument.rfind("-", 0) == 0) {
      const size_t equals = argument.find('=');
      const std::string name = argument.substr(0, equals);
      std::string* value = name == "--device"     ? &parsed.device
                           : name == "--sim"      ? &parsed.simPart
                           : name == "--sim-file" ? &parsed.simFile
                           : name == "--only"     ? &parsed.only
                                                  : nullptr;
      const bool takesValue = value != nullptr || name == "--port";
      std::string text;
      if (equals != std::string::npos) {
        text = argument.substr(equals + 1);
      } else if (takesValue && i + 1 < arguments.size()) {
        text = arguments[++i];
      }
      if (value != nullptr) *value = text;
      continue;
    }
    if (parsed.command.empty()) {
      parsed.command = argument;
    } else if (!parsed.file) {
      parsed.file = argument;
    }
  }
  return parsed;
}

// The row the command worked with: the named one, or the one the chip's ID matches.
std::optional<DeviceInfo> RowUsed(const ChipArguments& parsed, const PartSpec& part) {
  const IniFile settings(Scratch() / "tesvo.ini");
  const DeviceList rows = ReadDeviceRows(settings);
  if (SameNameNoCase(parsed.device, "auto")) {
    const auto index =
        MatchDeviceId(rows, static_cast<uint16_t>(part.deviceId >> part.revisionBits));
    if (!index) return std::nullopt;
    return rows[size_t(*index)];
  }
  for (const DeviceInfo& row : rows)
    if (SameNameNoCase(WithoutPic(row.devName), WithoutPic(parsed.device))) return row;
  return std::nullopt;
}

void Trap(const std::string& what, const std::vector<std::string>& arguments,
          const std::string& err) {
  std::fprintf(stderr, "%s\n  command line:", what.c_str());
  for (const std::string& argument : arguments) std::fprintf(stderr, " [%s]", argument.c_str());
  std::fprintf(stderr, "\n  stderr: %s\n", err.c_str());
  std::abort();
}

// A write or verify that ended with status 0: the chip must hold the file it was given.
void CheckChipHoldsTheFile(const std::vector<std::string>& arguments, const std::string& err) {
  const ChipArguments parsed = Parse(arguments);
  const bool write = parsed.command == "write";
  if ((!write && parsed.command != "verify") || parsed.help || !parsed.file) return;
  const PartSpec* part = FindPart(parsed.simPart);
  if (part == nullptr) Trap("success with a part the simulator does not know", arguments, err);
  std::unique_ptr<PicChip> fresh = MakePicChip(part->name, {}, nullptr);
  ChipMemory chip = fresh->Memory();
  std::string error;
  if (LoadMemoryFile(Scratch() / parsed.simFile, *part, chip, &error) != MemoryFileLoad::kLoaded)
    Trap("success, but the chip's memory file does not load: " + error, arguments, err);
  const std::optional<DeviceInfo> row = RowUsed(parsed, *part);
  if (!row) Trap("success without a device row", arguments, err);
  MemoryImage file;
  file.AddDevice(*row);
  file.SetCurrentDevice(0);
  if (HexFile().ReadHexFile(Scratch() / *parsed.file, file) != HexResult::kOk)
    Trap("success with a file that does not load whole", arguments, err);
  AnsweredAreas areas{.program = true, .data = true, .config = true};
  if (write && !parsed.only.empty()) {
    areas = {.program = parsed.only == "program",
             .data = parsed.only == "data",
             .config = parsed.only == "config"};
  }
  if (const auto where = FirstCellNotHeld(*part, chip, file, areas))
    Trap("status 0, but the chip does not hold the file at " + *where, arguments, err);
}

}  // namespace

// The runs work in the scratch folder: the corpus and the findings keep the paths they were
// given from where the fuzzer started.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static std::vector<std::string> arguments;
  static std::vector<char*> pointers;
  bool artifactPrefix = false;
  for (int i = 0; i < *argc; ++i) {
    std::string argument = (*argv)[i];
    if (i > 0 && !argument.empty() && argument[0] != '-')
      argument = fs::absolute(argument).string();
    artifactPrefix = artifactPrefix || argument.rfind("-artifact_prefix=", 0) == 0;
    arguments.push_back(std::move(argument));
  }
  if (!artifactPrefix)
    arguments.push_back("-artifact_prefix=" + (fs::current_path() / "").string());
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  *argc = static_cast<int>(arguments.size());
  *argv = pointers.data();
  Scratch();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> arguments;
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  while (!rest.empty() && arguments.size() < kMaxArguments) {
    const size_t end = rest.find('\0');
    std::string argument(rest.substr(0, std::min(end, kMaxArgumentLength)));
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (Allowed(argument)) arguments.push_back(std::move(argument));
  }
  PrepareScratch();
  std::vector<const char*> argv = {"tesvo-cli", "--ini", "tesvo.ini"};
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  std::ostringstream out;
  std::ostringstream err;
  const int status = RunTesvoCli(static_cast<int>(argv.size()), argv.data(), out, err);
  if (status < 0 || status > CliExit::kUsage)
    Trap("an exit status out of range", arguments, err.str());
  if (status == 0) CheckChipHoldsTheFile(arguments, err.str());
  return 0;
}
