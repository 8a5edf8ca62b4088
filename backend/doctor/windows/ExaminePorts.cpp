// The port doctor on NT-family Windows: the parallel and serial ports the system knows, with
// their I/O addresses; the port instructions come from the iogate driver, so what matters
// is whether its service is installed and running, whether its device opens and whether the
// program runs as an administrator, who alone may install and open it.
#include <windows.h>
// After windows.h, which they build on.
#include <cfgmgr32.h>
#include <devguid.h>
#include <setupapi.h>

#include <string>
#include <vector>

#include "backend/doctor/ExaminePorts.h"
#include "backend/doctor/SelectedBackend.h"
#include "backend/doctor/SystemPorts.h"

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

std::string Utf8(const wchar_t* text) {
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (bytes <= 1) return "";
  std::string utf8(static_cast<size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), bytes, nullptr, nullptr);
  utf8.pop_back();
  return utf8;
}

std::string FriendlyName(HDEVINFO devices, SP_DEVINFO_DATA& device) {
  wchar_t name[256] = {};
  if (!SetupDiGetDeviceRegistryPropertyW(devices, &device, SPDRP_FRIENDLYNAME, nullptr,
                                         reinterpret_cast<BYTE*>(name), sizeof name - 2, nullptr))
    return "";
  return Utf8(name);
}

// "LPT1", "COM3": the value PortName of the device's own key.
std::string PortName(HDEVINFO devices, SP_DEVINFO_DATA& device) {
  HKEY key = SetupDiOpenDevRegKey(devices, &device, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_READ);
  if (key == INVALID_HANDLE_VALUE) return "";
  wchar_t name[64] = {};
  DWORD size = sizeof name - 2;
  DWORD type = 0;
  const bool read = RegQueryValueExW(key, L"PortName", nullptr, &type,
                                     reinterpret_cast<BYTE*>(name), &size) == ERROR_SUCCESS &&
                    type == REG_SZ;
  RegCloseKey(key);
  return read ? Utf8(name) : "";
}

// The first port of each I/O range the device was given (its allocated configuration, or the
// one the firmware set up at boot).
std::vector<uint16_t> IoBases(DEVINST device) {
  std::vector<uint16_t> bases;
  LOG_CONF configuration = 0;
  if (CM_Get_First_Log_Conf(&configuration, device, ALLOC_LOG_CONF) != CR_SUCCESS &&
      CM_Get_First_Log_Conf(&configuration, device, BOOT_LOG_CONF) != CR_SUCCESS)
    return bases;
  RES_DES resource = 0;
  CONFIGRET result = CM_Get_Next_Res_Des(&resource, configuration, ResType_IO, nullptr, 0);
  while (result == CR_SUCCESS) {
    IO_DES range{};
    if (CM_Get_Res_Des_Data(resource, &range, sizeof range, 0) == CR_SUCCESS &&
        range.IOD_Alloc_Base <= 0xFFFF)
      bases.push_back(static_cast<uint16_t>(range.IOD_Alloc_Base));
    RES_DES next = 0;
    result = CM_Get_Next_Res_Des(&next, resource, ResType_IO, nullptr, 0);
    CM_Free_Res_Des_Handle(resource);
    resource = next;
  }
  CM_Free_Log_Conf_Handle(configuration);
  return bases;
}

// The present devices of the device class Ports: the parallel and serial ports.
std::vector<SystemPort> PortsOfTheSystem() {
  std::vector<SystemPort> ports;
  HDEVINFO devices = SetupDiGetClassDevsW(&GUID_DEVCLASS_PORTS, nullptr, nullptr, DIGCF_PRESENT);
  if (devices == INVALID_HANDLE_VALUE) return ports;
  SP_DEVINFO_DATA device{};
  device.cbSize = sizeof device;
  for (DWORD index = 0; SetupDiEnumDeviceInfo(devices, index, &device); ++index) {
    SystemPort port{.name = PortName(devices, device),
                    .description = FriendlyName(devices, device),
                    .ioBases = IoBases(device.DevInst)};
    if (!port.name.empty()) ports.push_back(std::move(port));
  }
  SetupDiDestroyDeviceInfoList(devices);
  return ports;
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
  ReportSystemPorts(PortsOfTheSystem(), request.portAddresses, report);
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
