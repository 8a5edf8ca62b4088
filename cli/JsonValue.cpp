#include "cli/JsonValue.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// The length of the UTF-8 sequence that starts `text` at `at`, or 0 where the bytes there are
// no well-formed sequence (a stray continuation byte, a cut or overlong sequence, a surrogate,
// beyond U+10FFFF).
size_t Utf8Length(std::string_view text, size_t at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const unsigned char lead = byte(0);
  size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the second byte's range
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  if (byte(1) < low || byte(1) > high) return 0;
  for (size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

void WriteString(std::string& out, std::string_view text) {
  out += '"';
  for (size_t i = 0; i < text.size();) {
    const char c = text[i];
    const auto code = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (code < 0x20 || code == 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", code);
      out += escaped;
    } else if (const size_t length = Utf8Length(text, i); length > 0) {
      out.append(text.substr(i, length));
      i += length;
      continue;
    } else {
      out += "\\ufffd";
    }
    ++i;
  }
  out += '"';
}

}  // namespace

JsonValue& JsonValue::Set(std::string_view key, JsonValue value) {
  return (*this)[key] = std::move(value);
}

JsonValue& JsonValue::operator[](std::string_view key) {
  kind_ = Kind::kObject;
  for (auto& [name, member] : members_) {
    if (name == key) return member;
  }
  members_.emplace_back(std::string(key), JsonValue());
  return members_.back().second;
}

JsonValue& JsonValue::Push(JsonValue value) {
  kind_ = Kind::kArray;
  items_.push_back(std::move(value));
  return items_.back();
}

std::string JsonValue::Text() const {
  std::string text;
  Write(text);
  return text;
}

void JsonValue::Write(std::string& text) const {
  switch (kind_) {
    case Kind::kNull:
      text += "null";
      return;
    case Kind::kBool:
      text += bool_ ? "true" : "false";
      return;
    case Kind::kInteger:
      text += std::to_string(integer_);
      return;
    case Kind::kReal: {
      if (!std::isfinite(real_)) {
        text += "null";
        return;
      }
      char digits[32];
      const auto end = std::to_chars(digits, digits + sizeof digits, real_).ptr;
      text.append(digits, end);
      return;
    }
    case Kind::kString:
      WriteString(text, string_);
      return;
    case Kind::kArray: {
      text += '[';
      for (size_t i = 0; i < items_.size(); ++i) {
        if (i > 0) text += ',';
        items_[i].Write(text);
      }
      text += ']';
      return;
    }
    case Kind::kObject: {
      text += '{';
      for (size_t i = 0; i < members_.size(); ++i) {
        if (i > 0) text += ',';
        WriteString(text, members_[i].first);
        text += ':';
        members_[i].second.Write(text);
      }
      text += '}';
      return;
    }
  }
}

std::string JsonString(std::string_view text) {
  std::string out;
  WriteString(out, text);
  return out;
}
