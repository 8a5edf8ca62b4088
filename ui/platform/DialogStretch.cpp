#include "ui/platform/DialogStretch.h"

#include <algorithm>

namespace {
int MostLostPixels(const StretchLine& line, DialogBaseUnits base) {
  return DialogUnitsToPixelsY(line.mostLost, base);
}

// Shares `amount` (>= 0) among the lines `open` by their shares, the rounding left to the last.
void ShareOut(const std::vector<StretchLine>& lines, const std::vector<bool>& open, int amount,
              std::vector<int>& parts) {
  int total = 0;
  size_t last = lines.size();
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!open[i]) continue;
    total += std::max(0, lines[i].share);
    last = i;
  }
  if (last == lines.size()) return;
  int given = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!open[i]) continue;
    const int part = i == last   ? amount - given
                     : total > 0 ? amount * std::max(0, lines[i].share) / total
                                 : 0;
    parts[i] += part;
    given += part;
  }
}
}  // namespace

DialogStretch::DialogStretch(const DialogTemplate& dialogTemplate, DialogBaseUnits base,
                             int clientHeight)
    : template_(dialogTemplate) {
  const std::vector<StretchLine>& lines = dialogTemplate.stretchLines;
  taken_.assign(lines.size(), 0);
  const int extra = clientHeight - DialogUnitsToPixelsY(dialogTemplate.height, base);
  if (lines.empty() || extra == 0) return;
  if (extra > 0) {
    ShareOut(lines, std::vector<bool>(lines.size(), true), extra, taken_);
    return;
  }
  // Losing height: each round shares what is still to lose among the lines that can give
  // more, and a line asked for more than it can give gives its most and drops out.
  std::vector<int> lost(lines.size(), 0);
  std::vector<bool> open(lines.size(), true);
  const int templateHeight = DialogUnitsToPixelsY(dialogTemplate.height, base);
  int toLose = std::min(-extra, templateHeight - SmallestClientHeight(dialogTemplate, base));
  while (toLose > 0 && std::find(open.begin(), open.end(), true) != open.end()) {
    std::vector<int> asked(lines.size(), 0);
    ShareOut(lines, open, toLose, asked);
    bool capped = false;
    for (size_t i = 0; i < lines.size(); ++i) {
      if (!open[i]) continue;
      const int room = MostLostPixels(lines[i], base) - lost[i];
      if (asked[i] >= room) {
        lost[i] += room;
        toLose -= room;
        open[i] = false;
        capped = true;
      }
    }
    if (capped) continue;
    for (size_t i = 0; i < lines.size(); ++i) lost[i] += asked[i];
    toLose = 0;
  }
  for (size_t i = 0; i < lines.size(); ++i) taken_[i] = -lost[i];
}

namespace {
bool Across(const ControlTemplate& item, const StretchLine& line) {
  return item.kind != ControlKind::DropList && item.y < line.y && item.y + item.height > line.y;
}
}  // namespace

bool DialogStretch::Grows(const ControlTemplate& item) const {
  return std::any_of(template_.stretchLines.begin(), template_.stretchLines.end(),
                     [&](const StretchLine& line) { return Across(item, line); });
}

PixelRect DialogStretch::Place(const ControlTemplate& item, PixelRect shown) const {
  const std::vector<StretchLine>& lines = template_.stretchLines;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (item.y >= lines[i].y) {
      shown.y += taken_[i];
    } else if (Across(item, lines[i])) {
      shown.height += taken_[i];
    }
  }
  shown.height = std::max(0, shown.height);
  return shown;
}

int SmallestClientHeight(const DialogTemplate& dialogTemplate, DialogBaseUnits base) {
  int height = DialogUnitsToPixelsY(dialogTemplate.height, base);
  for (const StretchLine& line : dialogTemplate.stretchLines) {
    height -= MostLostPixels(line, base);
  }
  return std::max(0, height);
}
