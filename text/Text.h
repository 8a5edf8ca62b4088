#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "text/Language.h"

// One shown text of a table, fixed when the program is built. A table is a struct of named
// Text fields, one constant of it per language; Text has no default, so a table that leaves a
// field out does not compile, and every key has its text in every language.
class Text {
 public:
  Text() = delete;
  consteval Text(const char* text) : text_(text), size_(std::char_traits<char>::length(text)) {}

  constexpr std::string_view view() const { return {text_, size_}; }
  constexpr operator std::string_view() const { return view(); }

 private:
  const char* text_;
  std::size_t size_;
};

// The table of the current language.
template <class Table>
const Table& ForLanguage(const Table& japanese, const Table& english) {
  return CurrentLanguage() == Language::kEnglish ? english : japanese;
}

namespace text_detail {
// Converts to a Text and to nothing else, so that brace-initialising a table with these finds
// out whether every field is a Text.
struct OnlyText {
  template <class T>
  requires std::is_same_v<T, Text>
  operator T() const;
};

template <class Table, std::size_t... Fields>
constexpr bool EveryFieldIsText(std::index_sequence<Fields...>) {
  return requires {
    Table{(static_cast<void>(Fields), OnlyText{})...};
  };
}
}  // namespace text_detail

// Every text of a table, in the order of its fields, for the checks that hold the languages'
// tables to each other.
template <class Table>
std::array<Text, sizeof(Table) / sizeof(Text)> TextsOf(const Table& table) {
  constexpr std::size_t kCount = sizeof(Table) / sizeof(Text);
  static_assert(sizeof(Table) == kCount * sizeof(Text) && alignof(Table) == alignof(Text) &&
                    std::is_trivially_copyable_v<Table> &&
                    text_detail::EveryFieldIsText<Table>(std::make_index_sequence<kCount>()),
                "a table holds Text fields only");
  return std::bit_cast<std::array<Text, kCount>>(table);
}

// `pattern` with {0}, {1}, ... replaced by the values of that index, so that each language
// puts the parts where its sentence needs them. A brace that opens no such index stays.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values);
