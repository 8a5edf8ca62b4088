#include "ui/qt/QtFonts.h"

#include <QFontMetrics>
#include <array>
#include <utility>

#include "ui/platform/DialogFonts.h"
#include "ui/qt/QtText.h"

namespace {
// The IPA faces match the templates' faces one to one.
constexpr std::array<std::pair<const char*, const char*>, 2> kFaces = {{
    {kGothicFace, "IPAGothic"},
    {kProportionalGothicFace, "IPAPGothic"},
}};
}  // namespace

QString MapFontFamily(const std::string& templateFace) {
  for (const auto& [face, installed] : kFaces) {
    if (templateFace == face) return QString::fromUtf8(installed);
  }
  return ToQt(templateFace);
}

QFont DialogFont(const std::string& templateFace, int pointSize) {
  QFont font(MapFontFamily(templateFace));
  font.setPointSize(pointSize > 0 ? pointSize : 9);
  // The hex views need the face itself; a fallback face would break the column alignment.
  font.setStyleStrategy(QFont::PreferMatch);
  return font;
}

DialogBaseUnits BaseUnitsOf(const QFont& font) {
  const QFontMetrics metrics(font);
  const int letters = metrics.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  // The platform averages the 52 letters and rounds: (width / 26 + 1) / 2.
  return {(letters / 26 + 1) / 2, metrics.height()};
}
