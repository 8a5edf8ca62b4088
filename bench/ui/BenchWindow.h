#pragma once

#include <QEvent>
#include <QObject>
#include <QTemporaryDir>
#include <filesystem>
#include <memory>

#include "app/IniFile.h"
#include "backend/SimulatorBackend.h"

// The settings file of the benchmarks: the project's tesvo.ini with the 16F877A (8192 words)
// selected, in a folder of its own.
class BenchSettings {
 public:
  BenchSettings() {
    std::filesystem::copy_file(std::filesystem::path(TESVO_SOURCE_DIR) / "tesvo.ini", Path());
    IniFile(Path()).WriteString("setting", "selectDevice", "17");
  }
  std::filesystem::path Path() const {
    return std::filesystem::path(dir_.path().toStdString()) / "tesvo.ini";
  }

 private:
  QTemporaryDir dir_;
};

inline std::unique_ptr<SimulatorBackend> MakeBenchBackend() {
  SimulatorSettings settings;
  settings.simPart = "PIC16F877A";
  PortBackendError error;
  return SimulatorBackend::Make(settings, error);
}

// Notes the first paint of a window.
class PaintWatch final : public QObject {
 public:
  bool painted = false;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted = true;
    return false;
  }
};
