/*
 * Reads and writes a chip's cells as text, with one table of sections steering both directions.
 * Loading checks the heading, the part name, the sizes, the addresses and the values into local
 * vectors, and touches the chip's memory only when the whole text has passed. Saving builds the
 * complete text first and hands it over in one piece.
 */
#include "sim/chip/MemoryFile.h"

#include <charconv>
#include <cstdio>
#include <sstream>
#include <string_view>
#include <vector>

#include "file/FileRead.h"
#include "file/ReplaceFile.h"
#include "file/Utf8Path.h"

namespace {

constexpr std::string_view kMagic = "tesvo-simchip 1";
constexpr uint32_t kValuesPerLine = 16;

// `base` is the address of the section's first cell, used both for the addresses in the text and
// for access to the memory.
struct Section {
  std::string_view name;
  ChipArea area;
  uint32_t base;
};

constexpr Section kSections[] = {
    {"program", ChipArea::kProgram, 0},
    {"data", ChipArea::kData, 0},
    {"config", ChipArea::kConfig, kConfigSpaceBase},
};

bool Fail(std::string* error, const std::filesystem::path& file, int line,
          const std::string& what) {
  if (error) {
    *error = "memory file " + Utf8OfPath(file) +
             (line > 0 ? " line " + std::to_string(line) : std::string()) + ": " + what;
  }
  return false;
}

// The views point into `line`, which must outlive them. Taking "\r" as a separator lets files with
// CR LF line ends read the same as those with LF.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t pos = 0;
  while (pos < line.size()) {
    const size_t start = line.find_first_not_of(" \t\r", pos);
    if (start == std::string_view::npos) break;
    size_t end = line.find_first_of(" \t\r", start);
    if (end == std::string_view::npos) end = line.size();
    words.push_back(line.substr(start, end - start));
    pos = end;
  }
  return words;
}

// Takes one to four digits and nothing else. The length limit keeps the value within 0xFFFF, and
// the check of `end` refuses text that is only partly a number: "0x10" stops at the "x".
bool ParseHex(std::string_view text, uint32_t& value) {
  if (text.empty() || text.size() > 4) return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  return ec == std::errc() && end == text.data() + text.size();
}

class Reader {
 public:
  // Keeps references to the path and the stream, so both must outlive the reader.
  Reader(const std::filesystem::path& file, std::istream& in, std::string* error)
      : file_(file), in_(in), error_(error) {}

  // Compares word by word, so extra blanks between or around the words do not matter, but case
  // does.
  bool Expect(std::string_view expected) {
    std::string line;
    if (!Next(line))
      return Fail(error_, file_, lineNo_, "ends early, \"" + std::string(expected) + "\" expected");
    if (Words(line) != Words(expected)) {
      return Fail(error_, file_, lineNo_, "\"" + std::string(expected) + "\" expected");
    }
    return true;
  }

  // The size of `cells` decides how many values are read, so the caller must size it first. With
  // no cells, no line is consumed.
  bool ReadSection(const Section& section, std::vector<uint16_t>& cells) {
    const uint16_t limit = ChipMemory::ValueMask(section.area);
    uint32_t filled = 0;
    while (filled < cells.size()) {
      std::string line;
      if (!Next(line)) return Fail(error_, file_, lineNo_, "ends inside " + Name(section));
      const auto words = Words(line);
      uint32_t address = 0;
      // The address must continue exactly where the last line ended: the third line of program
      // memory has to begin with 0020. A lost, repeated or swapped line is caught here.
      if (words.empty() || !ParseHex(words[0], address) || address != section.base + filled) {
        return Fail(error_, file_, lineNo_, "address " + Hex(section.base + filled) + " expected");
      }
      // Only the last line may be shorter: 20 cells take one line of 16 values and one of 4.
      // Insisting on the exact count also keeps the writes below inside `cells`.
      const size_t expected =
          std::min<size_t>(kValuesPerLine, cells.size() - static_cast<size_t>(filled));
      if (words.size() - 1 != expected) {
        return Fail(error_, file_, lineNo_,
                    std::to_string(expected) + " values expected in " + Name(section));
      }
      for (size_t i = 1; i < words.size(); ++i) {
        uint32_t value = 0;
        if (!ParseHex(words[i], value) || value > limit) {
          return Fail(error_, file_, lineNo_,
                      "\"" + std::string(words[i]) + "\" is not a value for " + Name(section));
        }
        cells[filled++] = static_cast<uint16_t>(value);
      }
    }
    return true;
  }

 private:
  static std::string Name(const Section& section) { return std::string(section.name) + " memory"; }
  static std::string Hex(uint32_t value) {
    char text[8];
    std::snprintf(text, sizeof text, "%04X", value);
    return text;
  }
  bool Next(std::string& line) {
    // Counted before reading, so a file that ends early is reported at the line that should have
    // come next.
    ++lineNo_;
    return static_cast<bool>(std::getline(in_, line));
  }

  const std::filesystem::path& file_;
  std::istream& in_;
  std::string* error_;
  int lineNo_ = 0;
};

}  // namespace

MemoryFileLoad LoadMemoryFile(const std::filesystem::path& file, const PartSpec& part,
                              ChipMemory& memory, std::string* error) {
  FileBytes bytes = ReadFileBytes(file);
  if (bytes.fault == ReadFault::kMissing) return MemoryFileLoad::kMissing;
  if (!bytes.ok()) {
    Fail(error, file, 0, bytes.reason);
    return MemoryFileLoad::kFailed;
  }
  std::istringstream in(std::move(*bytes.bytes), std::ios::binary);
  return ReadMemoryFile(in, file, part, memory, error) ? MemoryFileLoad::kLoaded
                                                       : MemoryFileLoad::kFailed;
}

bool ReadMemoryFile(std::istream& in, const std::filesystem::path& file, const PartSpec& part,
                    ChipMemory& memory, std::string* error) {
  Reader reader(file, in, error);
  if (!reader.Expect(kMagic)) return false;
  if (!reader.Expect("part " + std::string(part.name))) {
    if (error) *error += " (the file belongs to another part or is not a chip's memory)";
    return false;
  }
  std::vector<std::vector<uint16_t>> cells;
  for (const Section& section : kSections) {
    // The size comes from the chip's memory and not from the file, so a file with other sizes
    // already fails at its section heading.
    cells.emplace_back(memory.Size(section.area));
    if (!reader.Expect(std::string(section.name) + " " + std::to_string(cells.back().size())) ||
        !reader.ReadSection(section, cells.back())) {
      return false;
    }
  }
  if (!reader.Expect("end")) return false;
  std::string rest;
  // Blank lines after "end" are accepted; any other text refuses the file.
  while (std::getline(in, rest)) {
    if (!Words(rest).empty()) return Fail(error, file, 0, "has text after \"end\"");
  }
  // `cells` was filled in the order of kSections, so index s means the same section in both.
  // Nothing after this point can fail, which keeps a refused file from changing the memory in
  // part.
  for (size_t s = 0; s < std::size(kSections); ++s) {
    for (uint32_t i = 0; i < cells[s].size(); ++i) {
      memory.Set(kSections[s].area, kSections[s].base + i, cells[s][i]);
    }
  }
  return true;
}

bool SaveMemoryFile(const std::filesystem::path& file, const PartSpec& part,
                    const ChipMemory& memory, std::string* error) {
  std::ostringstream out;
  out << kMagic << "\npart " << part.name << "\n";
  for (const Section& section : kSections) {
    const uint32_t size = memory.Size(section.area);
    out << section.name << ' ' << size << '\n';
    const int digits = section.area == ChipArea::kData ? 2 : 4;
    char text[8];
    for (uint32_t i = 0; i < size; ++i) {
      // Each line but the first is closed when the next one starts; the last is closed after the
      // loop.
      if (i % kValuesPerLine == 0) {
        if (i != 0) out << '\n';
        std::snprintf(text, sizeof text, "%04X", section.base + i);
        out << text;
      }
      std::snprintf(text, sizeof text, " %0*X", digits, memory.Get(section.area, section.base + i));
      out << text;
    }
    if (size > 0) out << '\n';  // an area without cells (no data EEPROM) has no value line
  }
  out << "end\n";

  std::string reason;
  if (!ReplaceFile(file, out.view(), &reason)) return Fail(error, file, 0, reason);
  return true;
}
