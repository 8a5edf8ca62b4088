#include <windows.h>

#include <vector>

#include "driver/IogateParameters.h"
#include "port/DriverLoader.h"
#include "port/PortTexts.h"

namespace {

constexpr wchar_t kServiceName[] = L"IOGATE";
constexpr char kDevicePath[] = "\\\\.\\IOGATE";

HANDLE OpenDevice() {
  return CreateFileA(kDevicePath, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

// The "IOGATE" service opened with all access; the manager is closed as soon as the service
// is open, the service when this goes.
class OpenedService {
 public:
  OpenedService() {
    SC_HANDLE manager = OpenSCManagerW(nullptr, nullptr, SC_MANAGER_ALL_ACCESS);
    if (manager != nullptr) {
      service_ = OpenServiceW(manager, kServiceName, SERVICE_ALL_ACCESS);
      CloseServiceHandle(manager);
    }
  }
  ~OpenedService() {
    if (service_ != nullptr) {
      CloseServiceHandle(service_);
    }
  }
  OpenedService(const OpenedService&) = delete;
  OpenedService& operator=(const OpenedService&) = delete;

  SC_HANDLE get() const { return service_; }

 private:
  SC_HANDLE service_ = nullptr;
};

// The UTF-8 `path` as the system's own wide path; false when it is no valid UTF-8 or does not
// fit in MAX_PATH characters with its terminator.
bool WidePath(const char* path, wchar_t (&widePath)[MAX_PATH]) {
  return MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path, -1, widePath, MAX_PATH) != 0;
}

// The register blocks of the seven ports where `addresses` has them, as the driver reads them.
std::vector<BYTE> PortBlocksValue(const PortAddresses& addresses) {
  std::vector<BYTE> bytes;
  for (const StandardPort& port : kStandardPorts) {
    for (const unsigned word :
         {unsigned{addresses.BaseOf(port)}, unsigned{RegisterCount(port.kind)}}) {
      bytes.push_back(static_cast<BYTE>(word & 0xFF));
      bytes.push_back(static_cast<BYTE>(word >> 8));
    }
  }
  return bytes;
}

// The driver opens the ports this names and no other; it reads them when it loads.
bool WritePortBlocks(const PortAddresses& addresses) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, IOGATE_SERVICE_KEY L"\\" IOGATE_PARAMETERS_KEY, 0,
                      nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr, &key,
                      nullptr) != ERROR_SUCCESS) {
    return false;
  }
  const std::vector<BYTE> value = PortBlocksValue(addresses);
  const LSTATUS written = RegSetValueExW(key, IOGATE_PORT_BLOCKS_VALUE, 0, REG_BINARY, value.data(),
                                         static_cast<DWORD>(value.size()));
  RegCloseKey(key);
  return written == ERROR_SUCCESS;
}

}  // namespace

DriverLoader::DriverLoader(bool portGrantNeeded, PortAddresses addresses)
    : portGrantNeeded_(portGrantNeeded),
      addresses_(addresses),
      deviceHandle(INVALID_HANDLE_VALUE),
      imagePath{},
      isNT(false) {}

// deviceHandle stays open: the process keeps its grant until it ends.
DriverLoader::~DriverLoader() = default;

bool DriverLoader::OpenDriver() {
  if (!portGrantNeeded_) {
    return true;
  }
  OSVERSIONINFOA version{};
  version.dwOSVersionInfoSize = sizeof version;
  GetVersionExA(&version);
  isNT = version.dwPlatformId == VER_PLATFORM_WIN32_NT;
  if (!isNT) {
    return true;
  }

  // Opening the device is what grants this process port access.
  deviceHandle = OpenDevice();
  if (deviceHandle != INVALID_HANDLE_VALUE) {
    return true;
  }
  if (!BuildDriverPath() || !InstallDriver() || !StartDriver()) {
    return false;
  }
  deviceHandle = OpenDevice();
  return deviceHandle != INVALID_HANDLE_VALUE;
}

// The program's folder may hold characters the ANSI code page lacks, and in a double-byte code
// page a trail byte can be a backslash: the path is taken wide and kept as UTF-8, where a
// backslash byte is always a backslash.
bool DriverLoader::BuildDriverPath() {
  imagePath[0] = '\0';
  wchar_t wideModulePath[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, wideModulePath, MAX_PATH);
  // A path that filled the buffer was cut short, and older systems leave it unterminated.
  if (length == 0 || length >= MAX_PATH) {
    return false;
  }
  char modulePath[kImagePathBytes];
  if (WideCharToMultiByte(CP_UTF8, 0, wideModulePath, -1, modulePath, sizeof modulePath, nullptr,
                          nullptr) == 0 ||
      !ComposeDriverPath(modulePath, imagePath)) {
    return false;
  }
  wchar_t wideImagePath[MAX_PATH];
  if (!WidePath(imagePath, wideImagePath)) {
    imagePath[0] = '\0';
    return false;
  }
  return true;
}

bool DriverLoader::InstallDriver() {
  RemoveDriver();  // an old registration of the same name goes first

  wchar_t wideImagePath[MAX_PATH];
  if (!WidePath(imagePath, wideImagePath)) {
    return false;
  }
  SC_HANDLE manager = OpenSCManagerW(nullptr, nullptr, SC_MANAGER_ALL_ACCESS);
  if (manager == nullptr) {
    return false;
  }
  SC_HANDLE service =
      CreateServiceW(manager, kServiceName, kServiceName, SERVICE_ALL_ACCESS, SERVICE_KERNEL_DRIVER,
                     SERVICE_DEMAND_START, SERVICE_ERROR_NORMAL, wideImagePath, nullptr, nullptr,
                     nullptr, nullptr, nullptr);
  CloseServiceHandle(manager);
  if (service == nullptr) {
    return false;
  }
  CloseServiceHandle(service);
  return WritePortBlocks(addresses_);
}

bool DriverLoader::StartDriver() {
  OpenedService service;
  if (service.get() == nullptr) {
    return false;
  }
  return StartServiceW(service.get(), 0, nullptr) ||
         GetLastError() == ERROR_SERVICE_ALREADY_RUNNING;
}

bool DriverLoader::StopDriver() {
  OpenedService service;
  if (service.get() == nullptr) {
    return false;
  }
  SERVICE_STATUS status{};
  return ControlService(service.get(), SERVICE_CONTROL_STOP, &status);
}

bool DriverLoader::RemoveDriver() {
  if (!portGrantNeeded_) {
    return true;
  }
  StopDriver();
  OpenedService service;
  if (service.get() == nullptr) {
    return false;
  }
  return DeleteService(service.get());
}

std::string DriverLoader::FailureMessage() const {
  return std::string(PortText().driverFailed);
}
