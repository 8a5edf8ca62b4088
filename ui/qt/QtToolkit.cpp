#include "ui/qt/QtToolkit.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "text/Language.h"

namespace {
// The toolkit's own texts (the file dialog's, the message boxes' buttons) in Japanese while
// the program's language is Japanese; in English the toolkit's own English. The language is
// asked at every text, since it is set after the toolkit, once the settings are read.
class ToolkitTranslator final : public QTranslator {
 public:
  using QTranslator::QTranslator;

  QString translate(const char* context, const char* sourceText, const char* disambiguation,
                    int n) const override {
    if (CurrentLanguage() != Language::kJapanese) return {};
    return QTranslator::translate(context, sourceText, disambiguation, n);
  }
};
}  // namespace

void SetUpToolkit(QApplication& app) {
  // Owned by the application, so it lives as long as the texts it translates.
  auto* translator = new ToolkitTranslator(&app);
  if (translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                       QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  }
  QApplication::setWindowIcon(AppIcon());
}

QIcon AppIcon() {
  QIcon icon;
  icon.addFile(QStringLiteral(":/tesvo/tesvo.png"));
  icon.addFile(QStringLiteral(":/tesvo/tesvo-64.png"));
  return icon;
}
