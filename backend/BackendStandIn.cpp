#include "backend/BackendStandIn.h"

#include <map>
#include <string>
#include <utility>

#include "image/NameMatch.h"

namespace {

std::map<std::string, BackendStandIn>& StandIns() {
  static std::map<std::string, BackendStandIn> standIns;
  return standIns;
}

}  // namespace

BackendStandIn SetBackendStandIn(std::string_view row, BackendStandIn standIn) {
  BackendStandIn& slot = StandIns()[std::string(row)];
  BackendStandIn before = std::move(slot);
  slot = std::move(standIn);
  return before;
}

const BackendStandIn* BackendStandInOf(std::string_view row) {
  for (const auto& [name, standIn] : StandIns()) {
    if (standIn && SameIgnoringCase(name, row)) return &standIn;
  }
  return nullptr;
}
