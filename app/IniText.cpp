#include "app/IniText.h"

namespace {

// Stray CRs at the ends of a line (a text that ends in a lone CR) count as blanks.
constexpr std::string_view kBlanks = " \t\r";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view s) {
  const size_t first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const size_t last = s.find_last_not_of(kBlanks);
  return s.substr(first, last - first + 1);
}

char LowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

bool HasLineBreak(std::string_view s) {
  return s.find_first_of("\r\n") != std::string_view::npos;
}

enum class LineKind { kIgnored, kSection, kKey };

// One line of the text; offsets are into the whole text.
struct IniLine {
  size_t begin = 0;  // first character (after the byte-order mark on the first line)
  size_t end = 0;    // end of the content, before the line end
  size_t next = 0;   // start of the next line; equals end when the text ends unbroken
  LineKind kind = LineKind::kIgnored;
  std::string_view name;  // section or key name, trimmed
  size_t valueBegin = 0;  // key lines: first character after the blanks that follow '='
};

IniLine ClassifyLine(std::string_view text, size_t begin, size_t end, size_t next) {
  IniLine line{begin, end, next, LineKind::kIgnored, {}, 0};
  const std::string_view content = Trim(text.substr(begin, end - begin));
  if (content.empty() || content.front() == ';') return line;
  if (content.front() == '[') {
    // A section line without its closing bracket still opens the section it names, so a
    // slip of the hand does not hand its keys to the section above.
    const size_t close = content.find(']');
    line.kind = LineKind::kSection;
    line.name = Trim(content.substr(1, close == std::string_view::npos ? close : close - 1));
    return line;
  }
  const size_t equals = content.find('=');
  if (equals == std::string_view::npos) return line;
  line.name = Trim(content.substr(0, equals));
  if (line.name.empty()) return line;
  line.kind = LineKind::kKey;
  const size_t afterEquals = static_cast<size_t>(content.data() - text.data()) + equals + 1;
  const size_t valueStart = text.substr(afterEquals, end - afterEquals).find_first_not_of(kBlanks);
  line.valueBegin = valueStart == std::string_view::npos ? end : afterEquals + valueStart;
  return line;
}

// Walks the lines of a text in order.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : text_(text) {
    if (text_.starts_with(kByteOrderMark)) pos_ = kByteOrderMark.size();
  }

  bool Next(IniLine& line) {
    if (pos_ >= text_.size()) return false;
    const size_t begin = pos_;
    const size_t lf = text_.find('\n', begin);
    size_t end = lf == std::string_view::npos ? text_.size() : lf;
    const size_t next = lf == std::string_view::npos ? text_.size() : lf + 1;
    if (lf != std::string_view::npos && end > begin && text_[end - 1] == '\r') --end;
    pos_ = next;
    line = ClassifyLine(text_, begin, end, next);
    return true;
  }

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

// Where a key stands in the text, as far as it was found.
struct KeyLocation {
  bool sectionFound = false;
  IniLine lastOfSection;  // the section line or its last key line
  bool keyFound = false;
  IniLine keyLine;
};

KeyLocation Locate(std::string_view text, std::string_view section, std::string_view key) {
  KeyLocation where;
  bool inSection = false;
  LineReader reader(text);
  IniLine line;
  while (reader.Next(line)) {
    if (line.kind == LineKind::kSection) {
      // Only the first section of a name counts; a repeated one is never read or written.
      if (inSection) break;
      if (!where.sectionFound && EqualsNoCase(line.name, section)) {
        where.sectionFound = true;
        where.lastOfSection = line;
        inSection = true;
      }
    } else if (inSection && line.kind == LineKind::kKey) {
      where.lastOfSection = line;
      if (EqualsNoCase(line.name, key)) {
        where.keyFound = true;
        where.keyLine = line;
        break;
      }
    }
  }
  return where;
}

std::string_view Unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// The longest prefix of at most maxLength bytes that does not end inside a UTF-8 sequence.
std::string_view CutUtf8(std::string_view s, size_t maxLength) {
  if (s.size() <= maxLength) return s;
  size_t cut = maxLength;
  while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;
  return s.substr(0, cut);
}

// The value as it must stand in the file to read back unchanged.
std::string EncodeValue(std::string_view value) {
  const bool needsQuotes =
      Trim(value).size() != value.size() || Unquote(value).size() != value.size();
  if (!needsQuotes) return std::string(value);
  return "\"" + std::string(value) + "\"";
}

bool IsStorableSection(std::string_view section) {
  return !section.empty() && Trim(section).size() == section.size() && !HasLineBreak(section) &&
         section.find(']') == std::string_view::npos;
}

bool IsStorableKey(std::string_view key) {
  return !key.empty() && Trim(key).size() == key.size() && !HasLineBreak(key) &&
         key.find('=') == std::string_view::npos && key.front() != ';' && key.front() != '[';
}

std::string_view LineEndStyle(std::string_view text) {
  const size_t lf = text.find('\n');
  if (lf != std::string_view::npos && (lf == 0 || text[lf - 1] != '\r')) return "\n";
  return "\r\n";
}

bool EndsWithBlankLine(std::string_view text) {
  if (text.empty() || text.back() != '\n') return false;
  text.remove_suffix(1);
  if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
  const size_t lf = text.find_last_of('\n');
  const std::string_view lastLine = lf == std::string_view::npos ? text : text.substr(lf + 1);
  return Trim(lastLine).empty() || lastLine == kByteOrderMark;
}

}  // namespace

std::optional<std::string> FindIniValue(std::string_view text, std::string_view section,
                                        std::string_view key, size_t maxLength) {
  const KeyLocation where = Locate(text, section, key);
  if (!where.keyFound) return std::nullopt;
  const IniLine& line = where.keyLine;
  const std::string_view raw = Trim(text.substr(line.valueBegin, line.end - line.valueBegin));
  return std::string(CutUtf8(Unquote(raw), maxLength));
}

std::string_view FindIniSection(std::string_view text, std::string_view section) {
  LineReader reader(text);
  IniLine line;
  while (reader.Next(line)) {
    if (line.kind != LineKind::kSection || !EqualsNoCase(line.name, section)) continue;
    const size_t begin = line.begin;
    size_t end = text.size();
    while (reader.Next(line)) {
      if (line.kind == LineKind::kSection) {
        end = line.begin;
        break;
      }
    }
    return text.substr(begin, end - begin);
  }
  return {};
}

std::optional<std::string> SetIniValue(std::string_view text, std::string_view section,
                                       std::string_view key, std::string_view value,
                                       size_t maxLength) {
  if (!IsStorableSection(section) || !IsStorableKey(key) || HasLineBreak(value) ||
      value.size() > maxLength) {
    return std::nullopt;
  }
  const std::string_view eol = LineEndStyle(text);
  const std::string keyLine = std::string(key) + "=" + EncodeValue(value);
  const KeyLocation where = Locate(text, section, key);
  std::string out;
  out.reserve(text.size() + keyLine.size() + section.size() + 8);

  if (where.keyFound) {
    const IniLine& line = where.keyLine;
    out.append(text.substr(0, line.valueBegin));
    out.append(EncodeValue(value));
    out.append(text.substr(line.end));
    return out;
  }
  if (where.sectionFound) {
    const IniLine& after = where.lastOfSection;
    out.append(text.substr(0, after.next));
    if (after.next == after.end) out.append(eol);  // the section's last line ended the text
    out.append(keyLine).append(eol);
    out.append(text.substr(after.next));
    return out;
  }
  out.append(text);
  if (!text.empty() && text != kByteOrderMark) {
    if (out.back() != '\n') out.append(eol);
    if (!EndsWithBlankLine(out)) out.append(eol);  // a blank line sets the new section apart
  }
  out.append("[").append(section).append("]").append(eol);
  out.append(keyLine).append(eol);
  return out;
}
