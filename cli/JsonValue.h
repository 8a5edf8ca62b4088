#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A JSON value for tesvo-cli's --json reports: null, a boolean, a number, a string, an array
// or an object whose members keep the order they were set in. Text() writes it on one line;
// strings are escaped as JSON requires, and bytes that are no UTF-8 (a file name of another
// encoding) become U+FFFD, so that the text is always valid JSON.
class JsonValue {
 public:
  JsonValue() = default;  // null
  JsonValue(bool value) : kind_(Kind::kBool), bool_(value) {}
  JsonValue(int value) : kind_(Kind::kInteger), integer_(value) {}
  JsonValue(int64_t value) : kind_(Kind::kInteger), integer_(value) {}
  JsonValue(double value) : kind_(Kind::kReal), real_(value) {}
  JsonValue(std::string value) : kind_(Kind::kString), string_(std::move(value)) {}
  JsonValue(std::string_view value) : JsonValue(std::string(value)) {}
  JsonValue(const char* value) : JsonValue(std::string(value)) {}
  template <typename T>
  JsonValue(const std::optional<T>& value) {
    if (value) *this = JsonValue(*value);
  }

  static JsonValue Array() { return JsonValue(Kind::kArray); }
  static JsonValue Object() { return JsonValue(Kind::kObject); }

  // An object's member `key`, set to `value` in its place, or added at the end.
  JsonValue& Set(std::string_view key, JsonValue value);
  // An object's member `key`; a null member is added when there is none.
  JsonValue& operator[](std::string_view key);
  // Adds `value` at the end of an array.
  JsonValue& Push(JsonValue value);

  bool IsNull() const { return kind_ == Kind::kNull; }
  std::string Text() const;

 private:
  enum class Kind { kNull, kBool, kInteger, kReal, kString, kArray, kObject };
  explicit JsonValue(Kind kind) : kind_(kind) {}
  void Write(std::string& text) const;

  Kind kind_ = Kind::kNull;
  bool bool_ = false;
  int64_t integer_ = 0;
  double real_ = 0;
  std::string string_;
  std::vector<JsonValue> items_;
  std::vector<std::pair<std::string, JsonValue>> members_;
};

// `text` as a JSON string, quotes included.
std::string JsonString(std::string_view text);
