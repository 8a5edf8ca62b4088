#include "sim/VcdWriter.h"

#include <algorithm>

namespace {

struct SignalName {
  char id;
  const char* name;
};

constexpr SignalName kSignals[] = {
    {'c', "clock"}, {'d', "data_out"}, {'i', "data_in"}, {'p', "vpp"}, {'v', "vdd"},
};

char Level(bool high) {
  return high ? '1' : '0';
}

}  // namespace

VcdWriter::VcdWriter(std::ostream& out) : out_(out) {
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
  if (!started_) {
    started_ = true;
    originNs_ = sample.ns;
  }
  // The real clock can hand two samples the same time; the dump's time never goes back.
  const int64_t ns = std::max(sample.ns - originNs_, lastNs_ < 0 ? 0 : lastNs_);
  Emit(ns, kClock, Level(sample.pins.clock));
  Emit(ns, kDataOut, sample.pins.dataDriven ? Level(sample.pins.data) : 'z');
  if (sample.dataIn) Emit(ns, kDataIn, Level(*sample.dataIn));
  Emit(ns, kVpp, Level(sample.pins.vpp));
  Emit(ns, kVdd, Level(sample.pins.vdd));
}

void VcdWriter::Emit(int64_t ns, Signal signal, char level) {
  if (levels_[signal] == level) return;
  if (ns != lastNs_) {
    out_ << '#' << ns << '\n';
    lastNs_ = ns;
  }
  levels_[signal] = level;
  out_ << level << kSignals[signal].id << '\n';
}
