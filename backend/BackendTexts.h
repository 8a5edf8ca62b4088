#pragma once

#include "text/Text.h"

// The window's words for a port backend that cannot be had, the hints for the backends' own
// settings, and the simulator's mark. One table per language.
struct BackendTexts {
  // What the window's caption and tesvo-cli's result lines carry while the simulated
  // programmer stands in for the hardware, so that no simulated result passes for a chip's.
  Text simulatorMark;
  Text noBackend;  // {0}: the portBackend value
  Text needsX86;
  Text noSimChip;
  Text unknownSimChip;  // {0}: the part
  Text simChipFailed;   // {0}: the part
  Text traceFailed;     // {0}: the trace file
  Text simPortFailed;   // {0}: the port
  // What a setting expects (after "expected " in tesvo-cli's English).
  Text portAddressHint;
  Text ftdiPinHint;
  Text gpioLineHint;
};

extern const BackendTexts kBackendTextsJapanese;
extern const BackendTexts kBackendTextsEnglish;

// The table of the current language.
const BackendTexts& BackendText();
