#include "icsp/CommandPosition.h"

#include <cstdio>

const char* PassName(CommandPass pass) {
  switch (pass) {
    case CommandPass::kErase:
      return "erase";
    case CommandPass::kCheck:
      return "read";
    case CommandPass::kWrite:
      return "write";
    case CommandPass::kReadBack:
      return "read-back";
    case CommandPass::kVerify:
      return "verify";
    case CommandPass::kRead:
      return "read";
  }
  return "";
}

CommandPass CommandPosition::PassOf(ProgressArea area, int ordinal, bool pastWritten) const {
  if (area == ProgressArea::Erase) return CommandPass::kErase;
  if (ordinal == 0) return CommandPass::kCheck;
  if (command_ == ChipCommand::kVerify) return CommandPass::kVerify;
  if (command_ == ChipCommand::kRead)
    return ordinal == 1 ? CommandPass::kRead : CommandPass::kReadBack;
  return ordinal == 1 && !pastWritten ? CommandPass::kWrite : CommandPass::kReadBack;
}

void CommandPosition::OnProgress(ProgressArea area, int done, int total) {
  const int size = area == ProgressArea::Program ? programWords_
                   : area == ProgressArea::Data  ? dataBytes_
                                                 : total;
  // A pass of a latched write is followed by the read-back pass in the same count.
  const int written = total > size ? total - size : 0;
  const auto slot = static_cast<size_t>(area);
  if (done == 0 || area != area_) {
    if (area == ProgressArea::Config && Compares() && !checked_) {
      checked_ = true;
    } else {
      ++passesOfArea_[slot];
    }
  }
  const bool pastWritten = written > 0 && done > written;
  area_ = area;
  pass_ = PassOf(area, passesOfArea_[slot], pastWritten);
  index_ = pastWritten ? done - written : done;
  passTotal_ = written > 0 ? (pastWritten ? size : written) : total;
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
