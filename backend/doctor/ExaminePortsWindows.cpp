// The port doctor on NT-family Windows: the port instructions come from the iogate driver,
// so what matters is whether its service is installed and running, whether its device opens
// and whether the program runs as an administrator, who alone may install and open it.
#include <windows.h>

#include <string>

#include "backend/doctor/ExaminePorts.h"
#include "backend/doctor/SelectedBackend.h"

namespace {

bool RunsAsAdministrator() {
  SID_IDENTIFIER_AUTHORITY authority = SECURITY_NT_AUTHORITY;
  PSID administrators = nullptr;
  if (!AllocateAndInitializeSid(&authority, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS,
                                0, 0, 0, 0, 0, 0, &administrators)) {
    return false;
  }
  BOOL member = FALSE;
  if (!CheckTokenMembership(nullptr, administrators, &member)) member = FALSE;
  FreeSid(administrators);
  return member != FALSE;
}

enum class ServiceState { kMissing, kStopped, kRunning, kUnknown };

ServiceState IogateService() {
  SC_HANDLE manager = OpenSCManagerA(nullptr, nullptr, SC_MANAGER_CONNECT);
  if (manager == nullptr) return ServiceState::kUnknown;
  SC_HANDLE service = OpenServiceA(manager, "IOGATE", SERVICE_QUERY_STATUS);
  ServiceState state = ServiceState::kMissing;
  if (service != nullptr) {
    SERVICE_STATUS status{};
    state = !QueryServiceStatus(service, &status)      ? ServiceState::kUnknown
            : status.dwCurrentState == SERVICE_RUNNING ? ServiceState::kRunning
                                                       : ServiceState::kStopped;
    CloseServiceHandle(service);
  } else if (GetLastError() != ERROR_SERVICE_DOES_NOT_EXIST) {
    state = ServiceState::kUnknown;
  }
  CloseServiceHandle(manager);
  return state;
}

// Opening the device is what grants the port instructions; the grant lasts the process,
// which ends right after the doctor.
bool IogateOpens() {
  HANDLE device = CreateFileA("\\\\.\\IOGATE", GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (device == INVALID_HANDLE_VALUE) return false;
  CloseHandle(device);
  return true;
}

}  // namespace

DoctorReport ExaminePorts(const DoctorRequest& request) {
  DoctorReport report;
  report.subject = request.port + " with portBackend=" + request.backend;
  const PortBackendEntry& backend = SelectedBackend(request, report);
  DoctorMachine machine;
  CheckSelectedBackend(backend, request, machine, report);
  const FindingLevel missing =
      backend.doctor.needsPortGrant ? FindingLevel::kProblem : FindingLevel::kNote;
  const bool administrator = RunsAsAdministrator();
  report.Add(administrator ? FindingLevel::kOk : missing,
             administrator ? "the program runs as an administrator"
                           : "the program does not run as an administrator, who alone may "
                             "install and open iogate: start it with \"Run as administrator\"");
  switch (IogateService()) {
    case ServiceState::kRunning:
      report.Add(FindingLevel::kOk, "the iogate service is installed and running");
      break;
    case ServiceState::kStopped:
      report.Add(FindingLevel::kNote,
                 "the iogate service is installed but stopped; Tesvo starts it at start-up");
      break;
    case ServiceState::kMissing:
      report.Add(FindingLevel::kNote,
                 "the iogate service is not installed; Tesvo installs it from iogate.sys beside "
                 "the program at start-up");
      break;
    case ServiceState::kUnknown:
      report.Add(FindingLevel::kNote,
                 "the service manager does not tell whether iogate is "
                 "installed");
      break;
  }
  const bool opens = IogateOpens();
  report.Add(opens ? FindingLevel::kOk : FindingLevel::kNote,
             opens ? "the iogate device opens: the port instructions are granted"
                   : "the iogate device does not open (yet): the port instructions are not "
                     "granted until Tesvo has installed and started the driver");
  report.Close();
  return report;
}
