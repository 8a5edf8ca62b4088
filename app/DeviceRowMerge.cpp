#include "app/DeviceRowMerge.h"

#include <algorithm>
#include <cstddef>
#include <optional>

std::vector<SourcedRow> MergeDeviceRows(const DeviceList& shipped, const DeviceList& user) {
  std::vector<SourcedRow> merged;
  if (shipped.empty()) {
    for (const DeviceInfo& row : user) merged.push_back({row, RowSource::kUserAdded});
    return merged;
  }
  for (const DeviceInfo& row : shipped) merged.push_back({row, RowSource::kShipped});
  // The first user's row of a shipped devName decides it, as the first of a key given twice.
  std::vector<bool> decided(shipped.size(), false);
  for (const DeviceInfo& row : user) {
    const auto same = std::find_if(shipped.begin(), shipped.end(), [&](const DeviceInfo& entry) {
      return entry.devName == row.devName;
    });
    if (same == shipped.end()) {
      merged.push_back({row, RowSource::kUserAdded});
      continue;
    }
    const auto index = static_cast<size_t>(same - shipped.begin());
    if (decided[index]) continue;
    decided[index] = true;
    if (*same != row) merged[index] = {row, RowSource::kUserEdited};
  }
  return merged;
}

namespace {

std::string_view Trimmed(std::string_view line) {
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  while (!line.empty() &&
         (line.back() == ' ' || line.back() == '\t' || line.back() == '\r' || line.back() == '\n'))
    line.remove_suffix(1);
  return line;
}

// The name of the section a line opens, or nothing for any other line.
std::optional<std::string_view> SectionOf(std::string_view line) {
  line = Trimmed(line);
  if (line.size() < 2 || line.front() != '[') return std::nullopt;
  const size_t end = line.find(']');
  if (end == std::string_view::npos) return std::nullopt;
  return Trimmed(line.substr(1, end - 1));
}

bool IsDeviceSection(std::string_view name) {
  constexpr std::string_view kPrefix = "device";
  if (name.size() <= kPrefix.size()) return false;
  for (size_t i = 0; i < kPrefix.size(); ++i) {
    const char c = name[i];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != kPrefix[i]) return false;
  }
  return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(kPrefix.size()), name.end(),
                     [](char c) { return c >= '0' && c <= '9'; });
}

constexpr std::string_view kUserCopyNote[] = {
    "; Device rows: the shipped tesvo.ini (beside the program or in its share/tesvo) gives",
    "; them, so that the rows an update brings reach this copy's user. A [deviceN] section",
    "; here with the devName of a shipped row (compared exactly) replaces that row in its",
    "; place; one with another devName is added after the shipped rows. Number them from",
    "; [device0] on.",
};

}  // namespace

std::string UserCopyText(std::string_view shipped) {
  const std::string_view end = shipped.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
  std::vector<std::string_view> kept;
  bool inDevice = false;
  for (size_t start = 0; start < shipped.size();) {
    const size_t next = shipped.find('\n', start);
    const size_t stop = next == std::string_view::npos ? shipped.size() : next + 1;
    const std::string_view line = shipped.substr(start, stop - start);
    start = stop;
    if (const std::optional<std::string_view> section = SectionOf(line)) {
      inDevice = IsDeviceSection(*section);
      if (inDevice) {
        // The row's own comment goes with it.
        while (!kept.empty() && Trimmed(kept.back()).starts_with(';')) kept.pop_back();
      }
    }
    if (!inDevice) kept.push_back(line);
  }
  while (!kept.empty() && Trimmed(kept.back()).empty()) kept.pop_back();
  std::string text;
  for (const std::string_view line : kept) text += line;
  if (!text.empty() && text.back() != '\n') text += end;
  if (!text.empty()) text += end;
  for (const std::string_view line : kUserCopyNote) {
    text += line;
    text += end;
  }
  return text;
}

std::string_view RowSourceName(RowSource source) {
  switch (source) {
    case RowSource::kSettingsFile:
      return "settings";
    case RowSource::kShipped:
      return "shipped";
    case RowSource::kUserEdited:
      return "user (edited)";
    case RowSource::kUserAdded:
      return "user (added)";
  }
  return "";
}
