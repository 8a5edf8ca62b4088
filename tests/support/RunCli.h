#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/CliLanguage.h"

// What a run of the built tesvo-cli gave.
struct CliRun {
  int status = -1;
  std::string out;
  std::string err;
};

inline std::string ShellQuoted(const std::string& arg) {
  std::string quoted = "'";
  for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

inline std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the built tesvo-cli with `args` in `folder`, `environment` (words such as "env LANG=C ")
// before it, and collects its exit status and output. With a time limit, a run that has not
// ended by then is stopped and its status is 124. The standard input is `input`, /dev/null
// unless given.
inline CliRun RunCliWith(const std::string& environment, const std::vector<std::string>& args,
                         const std::filesystem::path& folder, int timeLimitSeconds = 0,
                         const std::filesystem::path& input = "/dev/null") {
  const std::filesystem::path out = folder / "cli-stdout.txt";
  const std::filesystem::path err = folder / "cli-stderr.txt";
  std::string command = "cd " + ShellQuoted(folder.string()) + " && " + environment;
  if (timeLimitSeconds > 0) command += "timeout -k 1 " + std::to_string(timeLimitSeconds) + " ";
  command += ShellQuoted(TESVO_CLI);
  for (const std::string& arg : args) command += " " + ShellQuoted(arg);
  command += " >" + ShellQuoted(out.string()) + " 2>" + ShellQuoted(err.string()) + " <" +
             ShellQuoted(input.string());
  const int raw = std::system(command.c_str());
  CliRun run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = ReadAll(out);
  run.err = ReadAll(err);
  std::filesystem::remove(out);
  std::filesystem::remove(err);
  return run;
}

// The same in `language`, English unless told otherwise.
inline CliRun RunCli(const std::vector<std::string>& args, const std::filesystem::path& folder,
                     int timeLimitSeconds = 0, const std::filesystem::path& input = "/dev/null",
                     CliLanguage language = CliLanguage::kEnglish) {
  return RunCliWith(CliLanguagePrefix(language), args, folder, timeLimitSeconds, input);
}
