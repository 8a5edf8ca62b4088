#pragma once

#include <cstdint>

// A wire of the programmer's data line that does not connect.
enum class BrokenLine {
  kNone,
  kDataOut,  // the programmer's drive never reaches PGD: the line keeps its undriven level
  kDataIn,   // the input bit is cut off from PGD and reads what an open input reads
};

// Faults of the programmer's lines, for tests and demonstrations.
struct LineFaults {
  bool chipAbsent = false;   // the socket is empty, whatever chip was made for it
  bool undrivenHigh = true;  // PGD level while nobody drives it: high with a pull-up fitted
  double flipRate = 0.0;     // chance that a sample of the data input reads inverted
  uint32_t seed = 1;         // of the flips, so that a noisy run repeats exactly
  BrokenLine brokenLine = BrokenLine::kNone;
};
