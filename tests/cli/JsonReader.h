#pragma once

// A strict reader of JSON text (RFC 8259) for the tests of tesvo-cli's --json reports: it
// takes exactly one value with nothing after it but blanks, rejects what the grammar does not
// allow (raw control characters in strings, bad escapes, lone surrogates, bytes that are no
// UTF-8, trailing commas) and throws JsonError saying where.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct JsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Json {
  enum class Kind { kNull, kBool, kNumber, kString, kArray, kObject };
  Kind kind = Kind::kNull;
  bool boolean = false;
  double number = 0;
  std::string string;
  std::vector<Json> items;
  std::vector<std::pair<std::string, Json>> members;

  bool Has(std::string_view key) const {
    for (const auto& member : members)
      if (member.first == key) return true;
    return false;
  }
  const Json& operator[](std::string_view key) const {
    if (kind != Kind::kObject) throw JsonError("not an object: no member " + std::string(key));
    for (const auto& member : members)
      if (member.first == key) return member.second;
    throw JsonError("no member " + std::string(key));
  }
  const Json& operator[](size_t index) const {
    if (kind != Kind::kArray || index >= items.size()) throw JsonError("no item");
    return items[index];
  }
  bool IsNull() const { return kind == Kind::kNull; }
  int Int() const {
    if (kind != Kind::kNumber) throw JsonError("not a number");
    return static_cast<int>(number);
  }
};

class JsonReader {
 public:
  static Json Parse(std::string_view text) {
    JsonReader reader(text);
    reader.Blanks();
    Json value = reader.Value(0);
    reader.Blanks();
    if (reader.at_ != text.size()) reader.Fail("text after the value");
    return value;
  }

 private:
  explicit JsonReader(std::string_view text) : text_(text) {}

  [[noreturn]] void Fail(const std::string& why) const {
    throw JsonError(why + " at byte " + std::to_string(at_));
  }
  bool More() const { return at_ < text_.size(); }
  char Peek() const { return More() ? text_[at_] : '\0'; }
  void Expect(char c) {
    if (Peek() != c) Fail(std::string("expected '") + c + "'");
    ++at_;
  }
  void Blanks() {
    while (More() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')) ++at_;
  }
  void Word(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) Fail("expected " + std::string(word));
    at_ += word.size();
  }

  Json Value(int depth) {
    if (depth > 64) Fail("nested too deep");
    Json value;
    switch (Peek()) {
      case '{':
        value.kind = Json::Kind::kObject;
        ++at_;
        Blanks();
        if (Peek() == '}') {
          ++at_;
          return value;
        }
        for (;;) {
          Blanks();
          if (Peek() != '"') Fail("expected a member name");
          std::string key = String();
          Blanks();
          Expect(':');
          Blanks();
          value.members.emplace_back(std::move(key), Value(depth + 1));
          Blanks();
          if (Peek() == ',') {
            ++at_;
            continue;
          }
          Expect('}');
          return value;
        }
      case '[':
        value.kind = Json::Kind::kArray;
        ++at_;
        Blanks();
        if (Peek() == ']') {
          ++at_;
          return value;
        }
        for (;;) {
          Blanks();
          value.items.push_back(Value(depth + 1));
          Blanks();
          if (Peek() == ',') {
            ++at_;
            continue;
          }
          Expect(']');
          return value;
        }
      case '"':
        value.kind = Json::Kind::kString;
        value.string = String();
        return value;
      case 't':
        Word("true");
        value.kind = Json::Kind::kBool;
        value.boolean = true;
        return value;
      case 'f':
        Word("false");
        value.kind = Json::Kind::kBool;
        return value;
      case 'n':
        Word("null");
        return value;
      default:
        value.kind = Json::Kind::kNumber;
        value.number = Number();
        return value;
    }
  }

  double Number() {
    const size_t start = at_;
    if (Peek() == '-') ++at_;
    if (Peek() == '0') {
      ++at_;
    } else if (Peek() >= '1' && Peek() <= '9') {
      while (Peek() >= '0' && Peek() <= '9') ++at_;
    } else {
      Fail("expected a value");
    }
    if (Peek() == '.') {
      ++at_;
      if (!(Peek() >= '0' && Peek() <= '9')) Fail("expected a digit");
      while (Peek() >= '0' && Peek() <= '9') ++at_;
    }
    if (Peek() == 'e' || Peek() == 'E') {
      ++at_;
      if (Peek() == '+' || Peek() == '-') ++at_;
      if (!(Peek() >= '0' && Peek() <= '9')) Fail("expected a digit");
      while (Peek() >= '0' && Peek() <= '9') ++at_;
    }
    return std::strtod(std::string(text_.substr(start, at_ - start)).c_str(), nullptr);
  }

  unsigned Hex4() {
    unsigned value = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = Peek();
      const int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
      if (digit < 0) Fail("expected four hexadecimal digits");
      value = value * 16 + static_cast<unsigned>(digit);
      ++at_;
    }
    return value;
  }

  static void PutUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  // One UTF-8 character of the raw text, checked as the standard defines it.
  void Utf8Character(std::string& out) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text_[at_ + i]); };
    const unsigned char lead = byte(0);
    size_t length = 1;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      low = lead == 0xE0 ? 0xA0 : 0x80;
      high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      low = lead == 0xF0 ? 0x90 : 0x80;
      high = lead == 0xF4 ? 0x8F : 0xBF;
    } else if (lead >= 0x80) {
      Fail("a byte that is no UTF-8");
    }
    if (at_ + length > text_.size()) Fail("a cut UTF-8 character");
    if (length > 1 && (byte(1) < low || byte(1) > high)) Fail("a byte that is no UTF-8");
    for (size_t i = 2; i < length; ++i)
      if (byte(i) < 0x80 || byte(i) > 0xBF) Fail("a byte that is no UTF-8");
    out.append(text_.substr(at_, length));
    at_ += length;
  }

  std::string String() {
    Expect('"');
    std::string out;
    for (;;) {
      if (!More()) Fail("a string without its closing quote");
      const char c = Peek();
      if (c == '"') {
        ++at_;
        return out;
      }
      if (static_cast<unsigned char>(c) < 0x20) Fail("a control character inside a string");
      if (c != '\\') {
        Utf8Character(out);
        continue;
      }
      ++at_;
      const char escape = Peek();
      ++at_;
      switch (escape) {
        case '"':
        case '\\':
        case '/':
          out += escape;
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u': {
          unsigned code = Hex4();
          if (code >= 0xDC00 && code <= 0xDFFF) Fail("a lone low surrogate");
          if (code >= 0xD800 && code <= 0xDBFF) {
            Word("\\u");
            const unsigned low = Hex4();
            if (low < 0xDC00 || low > 0xDFFF) Fail("a high surrogate without its low one");
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
          }
          PutUtf8(out, code);
          break;
        }
        default:
          Fail("an unknown escape");
      }
    }
  }

  std::string_view text_;
  size_t at_ = 0;
};
