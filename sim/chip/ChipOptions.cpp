#include "sim/chip/ChipOptions.h"

#include <charconv>
#include <string>

#include "file/Utf8Path.h"
#include "image/NameMatch.h"

namespace {

std::string_view Trim(std::string_view text) {
  const size_t start = text.find_first_not_of(" \t");
  if (start == std::string_view::npos) return {};
  const size_t end = text.find_last_not_of(" \t");
  return text.substr(start, end - start + 1);
}

// A number in decimal, or in hexadecimal with a leading "0x".
template <typename T>
bool ParseNumber(std::string_view text, T& value) {
  text = Trim(text);
  int base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text.remove_prefix(2);
    base = 16;
  }
  if (text.empty()) return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  return ec == std::errc() && end == text.data() + text.size();
}

bool ParseBool(std::string_view text, bool& value) {
  const std::string lower = LowerAscii(Trim(text));
  if (lower == "1" || lower == "true" || lower == "yes" || lower == "on") {
    value = true;
  } else if (lower == "0" || lower == "false" || lower == "no" || lower == "off") {
    value = false;
  } else {
    return false;
  }
  return true;
}

bool ParseStuckCell(std::string_view text, StuckCell& cell) {
  const size_t colon = text.find(':');
  const size_t equals = text.find('=');
  if (colon == std::string_view::npos || equals == std::string_view::npos || equals < colon) {
    return false;
  }
  const std::string area = LowerAscii(Trim(text.substr(0, colon)));
  if (area == "program") {
    cell.area = ChipArea::kProgram;
  } else if (area == "data") {
    cell.area = ChipArea::kData;
  } else if (area == "config") {
    cell.area = ChipArea::kConfig;
  } else {
    return false;
  }
  return ParseNumber(text.substr(colon + 1, equals - colon - 1), cell.address) &&
         ParseNumber(text.substr(equals + 1), cell.value);
}

bool Fail(std::string* error, std::string_view key, std::string_view value,
          std::string_view expected) {
  if (error) {
    *error = "simulated chip option " + std::string(key) + "=\"" + std::string(value) +
             "\": " + std::string(expected);
  }
  return false;
}

}  // namespace

bool ApplySimChipOption(SimChipOptions& options, std::string_view key, std::string_view value,
                        std::string* error) {
  const std::string name = LowerAscii(Trim(key));
  if (name == "memoryfile") {
    options.memoryFile = PathFromUtf8(Trim(value));
    return true;
  }
  if (name == "codeprotected") {
    bool on = false;
    if (!ParseBool(value, on)) return Fail(error, key, value, "expected 0 or 1");
    options.codeProtected = on;
    return true;
  }
  if (name == "vppstopsprogram") {
    bool on = false;
    if (!ParseBool(value, on)) return Fail(error, key, value, "expected 0 or 1");
    options.vppStopsProgram = on;
    return true;
  }
  if (name == "stuckcell") {
    std::vector<StuckCell> cells;
    std::string_view rest = value;
    while (!Trim(rest).empty()) {
      const size_t sep = rest.find_first_of(",;");
      StuckCell cell;
      if (!ParseStuckCell(rest.substr(0, sep), cell)) {
        return Fail(error, key, value, "expected cells like program:0x10=0x0000");
      }
      cells.push_back(cell);
      rest = sep == std::string_view::npos ? std::string_view() : rest.substr(sep + 1);
    }
    options.stuckCells.insert(options.stuckCells.end(), cells.begin(), cells.end());
    return true;
  }
  if (name == "powerlossatus") {
    int64_t us = 0;
    if (!ParseNumber(value, us) || us < 0 || us > INT64_MAX / 1000) {
      return Fail(error, key, value, "expected a number of microseconds");
    }
    options.powerLossAtNs = us * 1000;
    return true;
  }
  if (name == "powerlossaftercycles") {
    int64_t cycles = 0;
    if (!ParseNumber(value, cycles) || cycles < 0) {
      return Fail(error, key, value, "expected a number of cycles");
    }
    options.powerLossAfterCycles = cycles;
    return true;
  }
  if (name == "revision") {
    uint16_t revision = 0;
    if (!ParseNumber(value, revision)) return Fail(error, key, value, "expected a number");
    options.revision = revision;
    return true;
  }
  if (error) *error = "unknown simulated chip option \"" + std::string(key) + "\"";
  return false;
}
