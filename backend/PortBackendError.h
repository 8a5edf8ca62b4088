#pragma once

#include <string>

enum class PortBackendFailure {
  kSettings,  // a value of tesvo.ini is not understood
  kOpen,      // the settings are understood, but the backend they name cannot be had
};

// Why no backend could be had, in the words of both front ends.
struct PortBackendError {
  PortBackendFailure failure = PortBackendFailure::kOpen;
  std::string text;    // English, as tesvo-cli reports it
  std::string window;  // as the window shows it, in the language of the texts
};
