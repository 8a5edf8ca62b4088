#include "ui/qt/QtToolkit.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

void SetUpToolkit(QApplication& app) {
  // Owned by the application, so it lives as long as the texts it translates.
  auto* translator = new QTranslator(&app);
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
