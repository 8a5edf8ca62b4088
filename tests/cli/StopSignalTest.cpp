// tesvo-cli stopped by SIGINT, SIGTERM and SIGHUP at many points of a write: it stops at once,
// leaves the lines at rest, says what it left unfinished and exits 128 + the signal.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/IniFile.h"
#include "tests/support/RunCli.h"
#include "tests/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

// One register access of the trace.
struct Access {
  char kind = 0;  // 'W' or 'R'
  unsigned address = 0;
  unsigned value = 0;
};

// What a traced run left: its exit status, its error output, how many accesses it traced
// and the last of them.
struct TracedRun {
  int status = -1;
  std::string err;
  int64_t accesses = 0;
  std::deque<Access> last;
};

constexpr size_t kKeptAccesses = 64;

// Runs tesvo-cli with its trace written into a FIFO that this reads access by access, and
// sends `signal` once `stopAt` accesses have come through (never for a signal of 0). The
// program cannot run further ahead of the reader than the pipe and its own buffer hold, so
// the point it stops at does not depend on how fast either side runs.
TracedRun RunTraced(const std::vector<std::string>& args, const fs::path& folder,
                    const fs::path& fifo, int signal, int64_t stopAt) {
  TracedRun run;
  const int trace = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  if (trace < 0) {
    ADD_FAILURE() << "cannot open " << fifo << ": " << std::strerror(errno);
    return run;
  }
  const fs::path err = folder / "stderr.txt";
  const pid_t child = fork();
  if (child == 0) {
    const int in = open("/dev/null", O_RDONLY);
    const int out = open((folder / "stdout.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int errFile = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(in, STDIN_FILENO);
    dup2(out, STDOUT_FILENO);
    dup2(errFile, STDERR_FILENO);
    if (chdir(folder.c_str()) != 0) _exit(127);
    std::vector<char*> argv{const_cast<char*>(TESVO_CLI)};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    UseCliLanguage(CliLanguage::kEnglish);
    execv(TESVO_CLI, argv.data());
    _exit(127);
  }
  std::string pending;
  std::deque<std::string> lastLines;
  bool signalled = signal == 0;
  bool ended = false;
  int waitStatus = 0;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = read(trace, buffer, sizeof buffer);
    if (got > 0) {
      pending.append(buffer, static_cast<size_t>(got));
      size_t start = 0;
      for (size_t end; (end = pending.find('\n', start)) != std::string::npos; start = end + 1) {
        if (pending[start] == '#') continue;  // the head line
        ++run.accesses;
        lastLines.emplace_back(pending, start, end - start);
        if (lastLines.size() > kKeptAccesses) lastLines.pop_front();
        if (!signalled && run.accesses >= stopAt) {
          kill(child, signal);
          signalled = true;
        }
      }
      pending.erase(0, start);
      continue;
    }
    // Nothing to read: the program has not opened the trace yet, is busy, or has ended.
    if (ended) break;
    if (waitpid(child, &waitStatus, WNOHANG) == child) {
      ended = true;  // read what it left in the pipe, then stop
      continue;
    }
    pollfd wake{.fd = trace, .events = POLLIN, .revents = 0};
    poll(&wake, 1, 20);
  }
  for (const std::string& text : lastLines) {
    std::istringstream line(text);
    long long ns = 0;
    Access access;
    if (line >> ns >> access.kind >> std::hex >> access.address >> access.value) {
      run.last.push_back(access);
    }
  }
  close(trace);
  run.status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
  run.err = ReadAll(err);
  return run;
}

// The last write to `address` among the kept accesses.
std::optional<unsigned> LastWrite(const TracedRun& run, unsigned address) {
  for (auto access = run.last.rbegin(); access != run.last.rend(); ++access) {
    if (access->kind == 'W' && access->address == address) return access->value;
  }
  return std::nullopt;
}

// Whether `err` ends on the line that names the signal and what the write left unfinished:
// the area, with the address where the area has one.
bool SaysWhereItStopped(const std::string& err, const std::string& signal) {
  const std::string head = "tesvo-cli: stopped by " + signal + " ";
  const std::string tail = ": the write is unfinished; VPP and VDD are off\n";
  const size_t at = err.rfind(head);
  if (at == std::string::npos || !err.ends_with(tail)) return false;
  const std::string where =
      err.substr(at + head.size(), err.size() - tail.size() - at - head.size());
  for (const char* whole :
       {"before any area was reached", "in the erase", "in the configuration and user ID"}) {
    if (where == whole) return true;
  }
  for (const std::string area : {"in program memory at address ", "in data EEPROM at address "}) {
    if (!where.starts_with(area) || where.size() != area.size() + 5 || where.back() != 'H')
      continue;
    const std::string digits = where.substr(area.size(), 4);
    return digits.find_first_not_of("0123456789abcdef") == std::string::npos;
  }
  return false;
}

struct PortCase {
  const char* name;
  unsigned base;
  bool parallel;
};

class StopSignalTest : public testing::TestWithParam<PortCase> {
 protected:
  void SetUp() override {
    fifo = folder.Path() / "port.trace";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0) << std::strerror(errno);
    ini = folder.Path() / "tesvo.ini";
    fs::copy_file(fs::path(TESVO_CLI).parent_path() / "tesvo.ini", ini);
    ASSERT_TRUE(IniFile(ini).WriteString("simulator", "traceFile", fifo.string()));
  }

  std::vector<std::string> Write() const {
    return {"--ini",  ini.string(),    "write",      std::string(TESVO_CLI_HEX) + "/filled877a.hex",
            "--sim",  "16F877A",       "--device",   "16F877A",
            "--port", GetParam().name, "--sim-file", (folder.Path() / "chip.mem").string()};
  }

  ScratchFolder folder;
  fs::path fifo;
  fs::path ini;
};

TEST_P(StopSignalTest, AtEveryPointOfAWriteTheLinesComeToRest) {
  const PortCase& port = GetParam();
  const TracedRun whole = RunTraced(Write(), folder.Path(), fifo, 0, 0);
  ASSERT_EQ(whole.status, 0) << whole.err;
  // Well short of the end: the program may be a pipe's worth of accesses ahead of the reader.
  constexpr int64_t kAheadAtMost = 50000;
  ASSERT_GT(whole.accesses, 10 * kAheadAtMost);
  const int64_t span = whole.accesses - kAheadAtMost;

  struct Stop {
    int signal;
    const char* name;
  };
  const Stop stops[] = {{SIGINT, "SIGINT"}, {SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}};
  const double points[] = {0.0, 0.002, 0.05, 0.2, 0.35, 0.5, 0.65, 0.8, 0.9, 0.97, 1.0};
  int k = 0;
  for (const double point : points) {
    const Stop& stop = stops[k++ % std::size(stops)];
    const auto at = static_cast<int64_t>(point * static_cast<double>(span)) + 1;
    SCOPED_TRACE(std::string(stop.name) + " after " + std::to_string(at) + " accesses");
    const TracedRun run = RunTraced(Write(), folder.Path(), fifo, stop.signal, at);
    EXPECT_EQ(run.status, 128 + stop.signal) << run.err;
    EXPECT_LT(run.accesses, whole.accesses) << "stopped before the end";
    EXPECT_NE(run.err.find(std::string("tesvo-cli: stopped by ") + stop.name), std::string::npos)
        << run.err;
    EXPECT_TRUE(SaysWhereItStopped(run.err, stop.name)) << run.err;
    ASSERT_FALSE(run.last.empty());
    EXPECT_EQ(run.last.back().kind, 'W') << "the trace ends on the rest pattern";
    if (port.parallel) {
      EXPECT_EQ(LastWrite(run, port.base), 0x34u) << "VPP and VDD off, MCLR at ground";
      EXPECT_EQ(run.last.back().address, port.base);
    } else {
      const std::optional<unsigned> lineControl = LastWrite(run, port.base + 3);
      ASSERT_TRUE(lineControl.has_value());
      EXPECT_EQ(*lineControl & 0x40, 0u) << "VPP off";
      EXPECT_EQ(LastWrite(run, port.base + 4), 0x08u) << "DTR and RTS low";
      EXPECT_EQ(run.last.back().address, port.base + 4);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Ports, StopSignalTest,
                         testing::Values(PortCase{"LPT1", 0x378, true},
                                         PortCase{"COM1", 0x3F8, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
