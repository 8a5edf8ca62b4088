/*
 * Formats each register access as a line of text and writes it straight to the caller's stream.
 */
#include "sim/TextTraceWriter.h"

#include <cstdio>

TextTraceWriter::TextTraceWriter(std::ostream& out, int64_t originNs)
    : out_(out), originNs_(originNs) {
  out_ << "# time_ns access address value\n";
}

void TextTraceWriter::OnAccess(const RegisterAccess& access) {
  // The longest line takes 31 characters (20 for the time, 4 for the address), so nothing is cut
  // off.
  char line[48];
  const int length = std::snprintf(line, sizeof line, "%lld %c %03X %02X\n",
                                   static_cast<long long>(access.ns - originNs_),
                                   access.write ? 'W' : 'R', access.address, access.value);
  out_.write(line, length);
}
