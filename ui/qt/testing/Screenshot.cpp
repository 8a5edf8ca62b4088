#include "ui/testing/Screenshot.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>
#include <cstdlib>

#include "ui/platform/Dialog.h"
#include "ui/qt/QtText.h"

bool SaveWindowScreenshotIfAsked(void* nativeWindow, const std::string& name) {
  const char* folder = std::getenv("TESVO_SCREENSHOTS");
  auto* widget = static_cast<QWidget*>(nativeWindow);
  if (!folder || !*folder || !widget) return false;
  QDir().mkpath(QString::fromLocal8Bit(folder));
  const QString path =
      QDir(QString::fromLocal8Bit(folder)).filePath(ToQt(name) + QStringLiteral(".png"));
  return widget->grab().save(path, "PNG");
}

bool SaveScreenshotIfAsked(const Dialog& dialog, const std::string& name) {
  return SaveWindowScreenshotIfAsked(dialog.NativeHandle(), name);
}
