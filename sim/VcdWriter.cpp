/*
 * Remembers the last level written for each signal and puts out just the differences. The
 * constructor writes the header; OnLines then fixes the time of a sample and sends each signal
 * through Emit, which drops unchanged levels.
 */
#include "sim/VcdWriter.h"

#include <algorithm>

namespace {

struct SignalName {
  char id;
  const char* name;
};

// Emit indexes this table by Signal, so the entries must stand in the order of that enum.
constexpr SignalName kSignals[] = {
    {'c', "clock"}, {'d', "data_out"}, {'i', "data_in"}, {'p', "vpp"}, {'v', "vdd"},
};

char Level(bool high) {
  return high ? '1' : '0';
}

}  // namespace

VcdWriter::VcdWriter(std::ostream& out, int64_t originNs) : out_(out), originNs_(originNs) {
  // No level passed to Emit is 'x', so the first sample of each signal is written.
  levels_.fill('x');
  out_ << "$version Tesvo simulated programmer $end\n"
          "$timescale 1ns $end\n"
          "$scope module programmer $end\n";
  for (const SignalName& signal : kSignals) {
    out_ << "$var wire 1 " << signal.id << ' ' << signal.name << " $end\n";
  }
  out_ << "$upscope $end\n$enddefinitions $end\n";
}

void VcdWriter::OnLines(const LineSample& sample) {
  // The dump's time never goes back, whatever order the samples were stamped in.
  const int64_t ns = std::max<int64_t>(sample.ns - originNs_, std::max<int64_t>(lastNs_, 0));
  Emit(ns, kClock, Level(sample.pins.clock));
  Emit(ns, kDataOut, sample.pins.dataDriven ? Level(sample.pins.data) : 'z');
  if (sample.dataIn) Emit(ns, kDataIn, Level(*sample.dataIn));
  Emit(ns, kVpp, Level(sample.pins.vpp));
  Emit(ns, kVdd, Level(sample.pins.vdd));
}

void VcdWriter::Emit(int64_t ns, Signal signal, char level) {
  if (levels_[signal] == level) return;
  // Changes at the same time share one time stamp. lastNs_ starts at -1, so a first change at 0
  // still writes "#0".
  if (ns != lastNs_) {
    out_ << '#' << ns << '\n';
    lastNs_ = ns;
  }
  levels_[signal] = level;
  out_ << level << kSignals[signal].id << '\n';
}
