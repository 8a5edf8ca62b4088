#include "cli/NearestCommand.h"

#include <algorithm>
#include <vector>

int EditDistance(std::string_view a, std::string_view b) {
  const size_t columns = b.size() + 1;
  std::vector<int> d((a.size() + 1) * columns);
  const auto at = [&](size_t i, size_t j) -> int& { return d[i * columns + j]; };
  for (size_t i = 0; i <= a.size(); ++i) at(i, 0) = static_cast<int>(i);
  for (size_t j = 0; j <= b.size(); ++j) at(0, j) = static_cast<int>(j);
  for (size_t i = 1; i <= a.size(); ++i) {
    for (size_t j = 1; j <= b.size(); ++j) {
      const int change = a[i - 1] == b[j - 1] ? 0 : 1;
      at(i, j) = std::min({at(i - 1, j) + 1, at(i, j - 1) + 1, at(i - 1, j - 1) + change});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        at(i, j) = std::min(at(i, j), at(i - 2, j - 2) + 1);
    }
  }
  return at(a.size(), b.size());
}

std::optional<std::string> NearestCommand(std::string_view typed,
                                          std::span<const std::string> names) {
  std::optional<std::string> nearest;
  int best = 0;
  for (const std::string& name : names) {
    const int distance = EditDistance(typed, name);
    // Two edits are a likely slip in a word of five letters or more; in shorter words, where
    // two edits leave little of the name, only one.
    const int allowed = std::max(typed.size(), name.size()) >= 5 ? 2 : 1;
    if (distance > allowed || distance == 0) continue;
    if (!nearest || distance < best) {
      nearest = name;
      best = distance;
    }
  }
  return nearest;
}
