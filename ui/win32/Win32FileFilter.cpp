#include "ui/win32/Win32FileFilter.h"

#include <vector>

#include "ui/win32/Win32Text.h"

std::wstring Win32FilterString(std::string_view filter) {
  std::vector<std::string_view> parts;
  for (size_t start = 0; start <= filter.size();) {
    const size_t bar = filter.find('|', start);
    const size_t end = bar == std::string_view::npos ? filter.size() : bar;
    parts.push_back(filter.substr(start, end - start));
    start = end + 1;
  }
  while (!parts.empty() && parts.back().empty()) parts.pop_back();
  std::wstring result;
  for (size_t i = 0; i + 1 < parts.size(); i += 2) {
    // An empty name or pattern would be read as the end of the list.
    if (parts[i].empty() || parts[i + 1].empty()) continue;
    result += Widen(parts[i]);
    result += L'\0';
    result += Widen(parts[i + 1]);
    result += L'\0';
  }
  if (!result.empty()) result += L'\0';
  return result;
}
