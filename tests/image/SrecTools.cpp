#include "tests/image/SrecTools.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

std::string Quoted(const std::filesystem::path& path) {
  return "'" + path.string() + "'";
}

// The exit status of a shell command and what it wrote to its standard output.
int Run(const std::string& command, std::string& output) {
  output.clear();
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) throw std::runtime_error("cannot run " + command);
  char buffer[4096];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  const int status = pclose(pipe);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Lines of the form "00004200: 00 00 01 00        #...": an address, then sixteen slots of
// three characters, blank where the file has no byte.
std::map<uint32_t, uint8_t> ParseDumpText(const std::string& text) {
  std::map<uint32_t, uint8_t> bytes;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.size() < 10 || line[8] != ':') continue;
    const auto base = static_cast<uint32_t>(std::stoul(line.substr(0, 8), nullptr, 16));
    for (uint32_t slot = 0; slot < 16; ++slot) {
      const size_t pos = 10 + 3 * slot;
      if (pos + 2 > line.size() || line[pos] == '#') break;
      if (line[pos] == ' ') continue;
      bytes[base + slot] = static_cast<uint8_t>(std::stoul(line.substr(pos, 2), nullptr, 16));
    }
  }
  return bytes;
}

}  // namespace

std::map<uint32_t, uint8_t> SrecBytes(const std::filesystem::path& hexFile) {
  std::string output;
  if (Run(TESVO_SREC_CAT " " + Quoted(hexFile) + " -intel -o - -hex_dump 2>/dev/null", output) != 0)
    throw std::runtime_error("srec_cat rejected " + hexFile.string() + ": " + output);
  return ParseDumpText(output);
}

std::map<uint32_t, uint8_t> ParseSrecDump(const std::filesystem::path& dumpFile) {
  std::ifstream in(dumpFile);
  if (!in) throw std::runtime_error("cannot open " + dumpFile.string());
  std::ostringstream text;
  text << in.rdbuf();
  return ParseDumpText(text.str());
}

int SrecInfo(const std::filesystem::path& hexFile, std::string& output) {
  return Run(TESVO_SREC_INFO " " + Quoted(hexFile) + " -intel 2>&1", output);
}
