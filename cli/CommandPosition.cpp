#include "cli/CommandPosition.h"

#include <cstdio>

void CommandPosition::OnProgress(ProgressArea area, int done, int total) {
  const int size = area == ProgressArea::Program ? programWords_
                   : area == ProgressArea::Data  ? dataBytes_
                                                 : total;
  // A pass of a latched write is followed by the read-back pass in the same count.
  const int written = total > size ? total - size : 0;
  area_ = area;
  index_ = done > written ? done - written : done;
  if (next_ != nullptr) next_->OnProgress(area, done, total);
}

std::string CommandPosition::Unfinished() const {
  if (!area_) return "before any area was reached";
  char address[32];
  std::snprintf(address, sizeof address, " at address %04xH", static_cast<unsigned>(index_));
  switch (*area_) {
    case ProgressArea::Erase:
      return "in the erase";
    case ProgressArea::Program:
      return std::string("in program memory") + address;
    case ProgressArea::Data:
      return std::string("in data EEPROM") + address;
    case ProgressArea::Config:
      return "in the configuration and user ID";
  }
  return {};
}
