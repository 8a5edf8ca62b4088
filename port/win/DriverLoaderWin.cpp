#include <windows.h>

#include "port/DriverLoader.h"

namespace {

constexpr char kServiceName[] = "IOGATE";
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
    SC_HANDLE manager = OpenSCManagerA(nullptr, nullptr, SC_MANAGER_ALL_ACCESS);
    if (manager != nullptr) {
      service_ = OpenServiceA(manager, kServiceName, SERVICE_ALL_ACCESS);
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

}  // namespace

DriverLoader::DriverLoader(bool portGrantNeeded)
    : portGrantNeeded_(portGrantNeeded),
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

bool DriverLoader::BuildDriverPath() {
  char modulePath[kImagePathBytes];
  const DWORD length = GetModuleFileNameA(GetModuleHandleA(nullptr), modulePath, sizeof modulePath);
  // A path that filled the buffer was cut short, and older systems leave it unterminated.
  if (length == 0 || length >= sizeof modulePath) {
    imagePath[0] = '\0';
    return false;
  }
  return ComposeDriverPath(modulePath, imagePath);
}

bool DriverLoader::InstallDriver() {
  RemoveDriver();  // an old registration of the same name goes first

  SC_HANDLE manager = OpenSCManagerA(nullptr, nullptr, SC_MANAGER_ALL_ACCESS);
  if (manager == nullptr) {
    return false;
  }
  SC_HANDLE service =
      CreateServiceA(manager, kServiceName, kServiceName, SERVICE_ALL_ACCESS, SERVICE_KERNEL_DRIVER,
                     SERVICE_DEMAND_START, SERVICE_ERROR_NORMAL, imagePath, nullptr, nullptr,
                     nullptr, nullptr, nullptr);
  CloseServiceHandle(manager);
  if (service == nullptr) {
    return false;
  }
  CloseServiceHandle(service);
  return true;
}

bool DriverLoader::StartDriver() {
  OpenedService service;
  if (service.get() == nullptr) {
    return false;
  }
  return StartServiceA(service.get(), 0, nullptr) ||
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
  return "iogate.sysのインストールに失敗しました";
}
