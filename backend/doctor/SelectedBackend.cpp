#include "backend/doctor/SelectedBackend.h"

#include <string>

namespace {

constexpr PortBackendEntry kUnknownBackend = {
    .name = "", .ports = kStandardPortNames, .open = nullptr};

}  // namespace

const PortBackendEntry& SelectedBackend(const DoctorRequest& request, DoctorReport& report) {
  if (const PortBackendEntry* entry = FindPortBackend(request.backend)) return *entry;
  report.Add(FindingLevel::kProblem, "no port backend \"" + request.backend + "\" in this build");
  return kUnknownBackend;
}

bool CheckSelectedBackend(const PortBackendEntry& backend, const DoctorRequest& request,
                          DoctorMachine& machine, DoctorReport& report) {
  if (!backend.ports.answers(request.port)) {
    report.Add(FindingLevel::kProblem,
               "port " + request.port + " is none of " + std::string(backend.ports.listed));
    return false;
  }
  if (backend.doctor.check != nullptr) backend.doctor.check(request, machine, report);
  return true;
}
