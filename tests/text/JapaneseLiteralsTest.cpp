// Every Japanese text of the program sits in a Japanese table, where its English stands
// beside it: no string literal of a production source holds a Japanese character elsewhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/TextTables.h"

namespace {

namespace fs = std::filesystem;

// The folders the programs are built from.
constexpr std::string_view kProductionFolders[] = {
    "text", "file", "app", "image", "port", "sim", "backend", "icsp", "cli", "ui", "driver"};

// Files that keep a Japanese literal outside the tables, each with its reason.
const std::map<std::string, std::string_view> kAllowed = {
    {"port/PortTable.h",
     "the row of no port is named \"失敗\", a name the port layer compares; the window labels "
     "that row in its own language"},
    {"ui/platform/DialogFonts.h",
     "the dialog fonts' face names, which Windows knows by their Japanese names"},
};

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, and so no literals.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One literal as the source spells it, with its quotes and with escapes left undecoded; `line`
// counts from 1 and is where the literal starts.
struct Literal {
  int line;
  std::string text;
};

// The string literals of C++ source, comments and character literals left out; a raw string
// is taken whole.
std::vector<Literal> StringLiterals(std::string_view source) {
  // A single pass from left to right. Each comment or literal is consumed whole, so a quote inside
  // a comment opens no string and a "//" inside a string opens no comment.
  std::vector<Literal> literals;
  int line = 1;
  size_t at = 0;
  auto advance = [&](size_t to) {
    // Counts the newlines between the old position and the new one, so it must come before `at`
    // moves. This keeps the line right after block comments and raw strings that span several
    // lines.
    line += static_cast<int>(std::count(source.begin() + static_cast<std::ptrdiff_t>(at),
                                        source.begin() + static_cast<std::ptrdiff_t>(to), '\n'));
    at = to;
  };
  while (at < source.size()) {
    const char c = source[at];
    if (source.substr(at, 2) == "//") {
      // The newline itself is left for the last branch to count. On a last line without one, find
      // gives npos and min turns that into the end of the source.
      advance(std::min(source.find('\n', at), source.size()));
    } else if (source.substr(at, 2) == "/*") {
      const size_t end = source.find("*/", at + 2);
      advance(end == std::string_view::npos ? source.size() : end + 2);
    } else if (c == 'R' && source.substr(at + 1, 1) == "\"") {
      // The text between the quote and the parenthesis is the delimiter, and only the same one
      // closes the string: for R"x(...)x" the scan looks for )x" and passes over plain quotes and
      // backslashes.
      const size_t open = source.find('(', at + 2);
      if (open == std::string_view::npos) break;
      const std::string close = ")" + std::string(source.substr(at + 2, open - at - 2)) + "\"";
      const size_t end = source.find(close, open);
      const size_t stop = end == std::string_view::npos ? source.size() : end + close.size();
      // Stored before advance, while `line` is still that of the opening quote; the same order
      // holds for ordinary strings below.
      literals.push_back({line, std::string(source.substr(at, stop - at))});
      advance(stop);
    } else if (c == '"' || c == '\'') {
      size_t end = at + 1;
      // A newline also ends the scan, so an unpaired quote does not run on into the lines below.
      while (end < source.size() && source[end] != c && source[end] != '\n') {
        // A backslash takes the next character with it, so \" does not close the string. This can
        // step past the end of the source, which the min below brings back.
        end += source[end] == '\\' ? 2 : 1;
      }
      const size_t stop = std::min(end + 1, source.size());
      // Character literals are consumed too, though not kept: the quote in '"' would otherwise
      // open a string.
      if (c == '"') literals.push_back({line, std::string(source.substr(at, stop - at))});
      advance(stop);
    } else {
      if (c == '\n') ++line;
      ++at;
    }
  }
  return literals;
}

TEST(JapaneseLiteralsTest, TheScanFindsLiteralsAndSkipsComments) {
  const std::vector<Literal> found =
      StringLiterals("// \"コメント\"\n/* \"注\" */ f(\"a\\\"b\", '\"');\nR\"x(生)x\" \"end\"");
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0].text, "\"a\\\"b\"");
  EXPECT_EQ(found[1].line, 3);
  EXPECT_EQ(found[1].text, "R\"x(生)x\"");
  EXPECT_EQ(found[2].text, "\"end\"");
}

TEST(JapaneseLiteralsTest, JapaneseLiteralsSitInTheJapaneseTablesOnly) {
  const fs::path root(TESVO_SOURCE_DIR);
  std::vector<std::string> found;
  std::vector<std::string> allowedSeen;
  for (std::string_view folder : kProductionFolders) {
    // A listed folder that does not exist makes the iterator throw, which fails the test instead
    // of passing over it.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
      const fs::path& path = entry.path();
      if (!entry.is_regular_file()) continue;
      if (path.extension() != ".cpp" && path.extension() != ".h") continue;
      if (path.stem().string().ends_with("Japanese")) continue;
      // Generic form has forward slashes on every platform, as the keys of kAllowed do.
      const std::string relative = fs::relative(path, root).generic_string();
      bool any = false;
      for (const Literal& literal : StringLiterals(ReadAll(path))) {
        if (text_checks::FirstCjkAt(literal.text) < 0) continue;
        any = true;
        if (!kAllowed.contains(relative)) {
          found.push_back(relative + ":" + std::to_string(literal.line) + ": " + literal.text);
        }
      }
      // Noted once per file, however many literals it holds, for the check of the list at the end.
      if (any && kAllowed.contains(relative)) allowedSeen.push_back(relative);
    }
  }
  // The lambda is only called when the expectation fails, and lists every offender as path:line:
  // literal in one message.
  EXPECT_TRUE(found.empty()) << [&] {
    std::string list;
    for (const std::string& line : found) list += line + "\n";
    return list;
  }();
  // A file that no longer needs its exception leaves the list.
  for (const auto& [file, reason] : kAllowed) {
    EXPECT_NE(std::find(allowedSeen.begin(), allowedSeen.end(), file), allowedSeen.end())
        << file << " holds no Japanese literal now: drop it from the list (" << reason << ")";
  }
}

}  // namespace
