// Drives the Windows DriverLoader against the real iogate.sys and the service manager of a
// Wine prefix. Wine loads kernel drivers into a user-mode host process and stubs the I/O-map
// routines, so this proves the installation path and that the driver's entry, create and
// unload routines run; it cannot prove that a process really gets port access, nor that the
// device refuses callers other than the system and the administrators (Wine keeps no such
// security on devices; the host tests check the access list the driver builds), nor that the
// driver refuses a name inside its device (Wine fails \\.\IOGATE\x with "file not found"
// before any driver sees it; the host tests check the driver's refusal).
//
//   driver-loader-wine-test            the install, start, open, stop and delete cases
//   driver-loader-wine-test missing    run from a folder without iogate.sys
//   driver-loader-wine-test deep       run from a folder too deep for the image path

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "port/DriverLoader.h"

namespace {

// Check raises this and main reads it at the end: the exit code is 0 only while it is still 0.
int failures = 0;

// A failed check is counted and the case goes on, so the removal steps at the end of a case still
// run and the next case does not start with a service left over from this one.
void Check(bool condition, const char* what) {
  std::printf("%s %s\n", condition ? "ok  " : "FAIL", what);
  if (!condition) {
    ++failures;
  }
}

// Opens up the single steps of the loader, because DamagedPortList has to change the registry
// between InstallDriver and StartDriver, which OpenDriver would run in one go. The inherited
// constructors let a case pass its own port addresses.
class LoaderProbe : public DriverLoader {
 public:
  using DriverLoader::BuildDriverPath;
  using DriverLoader::DriverLoader;
  using DriverLoader::InstallDriver;
  using DriverLoader::StartDriver;
  std::string ImagePath() const { return imagePath; }
  bool DeviceOpen() const { return deviceHandle != INVALID_HANDLE_VALUE; }
  // The cases close this handle themselves, after RemoveDriver and before they wait in
  // ServiceGone.
  HANDLE Device() const { return deviceHandle; }
};

// Keeps the trailing backslash, so a file name can be appended directly: C:\t\test.exe gives
// C:\t\. A path without a backslash gives an empty string, since npos + 1 wraps to 0.
std::string ProgramDirectory() {
  char path[MAX_PATH];
  const DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
  std::string directory(path, length);
  return directory.substr(0, directory.rfind('\\') + 1);
}

// The defaults describe an absent service. A query that fails leaves its fields at zero or empty,
// and zero is not a state the service manager reports.
struct ServiceConfig {
  bool exists = false;
  DWORD serviceType = 0;
  DWORD startType = 0;
  DWORD errorControl = 0;
  DWORD state = 0;
  std::string binaryPath;
  std::string displayName;
};

// Takes a fresh snapshot on each call and closes both handles before it returns. ServiceGone
// depends on that: an open service handle keeps a deleted service registered, so a handle left
// open here would make its wait run out.
ServiceConfig QueryService() {
  ServiceConfig result;
  SC_HANDLE manager = OpenSCManagerA(nullptr, nullptr, SC_MANAGER_ALL_ACCESS);
  if (manager == nullptr) {
    return result;
  }
  SC_HANDLE service = OpenServiceA(manager, "IOGATE", SERVICE_QUERY_CONFIG | SERVICE_QUERY_STATUS);
  if (service != nullptr) {
    result.exists = true;
    DWORD needed = 0;
    // This call is expected to fail; it only reports the size needed. The strings of the
    // configuration lie behind the structure in the same buffer, so the structure's own size would
    // not be enough.
    QueryServiceConfigA(service, nullptr, 0, &needed);
    std::vector<unsigned char> buffer(needed + sizeof(QUERY_SERVICE_CONFIGA));
    auto* config = reinterpret_cast<QUERY_SERVICE_CONFIGA*>(buffer.data());
    if (QueryServiceConfigA(service, config, static_cast<DWORD>(buffer.size()), &needed)) {
      result.serviceType = config->dwServiceType;
      result.startType = config->dwStartType;
      result.errorControl = config->dwErrorControl;
      // The pointers lead into the local buffer, so the text is copied out before the buffer is
      // freed. A null pointer becomes an empty string.
      result.binaryPath = config->lpBinaryPathName ? config->lpBinaryPathName : "";
      result.displayName = config->lpDisplayName ? config->lpDisplayName : "";
    }
    SERVICE_STATUS status{};
    if (QueryServiceStatus(service, &status)) {
      result.state = status.dwCurrentState;
    }
    CloseServiceHandle(service);
  }
  CloseServiceHandle(manager);
  return result;
}

// A deleted service disappears once its last handle closes and the stop has finished; two
// minutes is far beyond any busy machine's stop.
bool ServiceGone() {
  const ULONGLONG start = GetTickCount64();
  while (QueryService().exists) {
    if (GetTickCount64() - start > 120'000) return false;
    Sleep(20);
  }
  return true;
}

// Brings the service manager to a known state whatever came before. An absent service is no error,
// and the results of the stop and the delete are ignored because the stop fails when the service
// is not running.
void ForceRemoveService() {
  SC_HANDLE manager = OpenSCManagerA(nullptr, nullptr, SC_MANAGER_ALL_ACCESS);
  if (manager == nullptr) {
    return;
  }
  SC_HANDLE service = OpenServiceA(manager, "IOGATE", SERVICE_ALL_ACCESS);
  if (service != nullptr) {
    SERVICE_STATUS status{};
    ControlService(service, SERVICE_CONTROL_STOP, &status);
    DeleteService(service);
    // Has to come before the wait below, since the deletion is completed only when the last handle
    // is closed.
    CloseServiceHandle(service);
  }
  CloseServiceHandle(manager);
  ServiceGone();
}

// Registers the service without starting it. Creation fails when IOGATE already exists, so the
// caller must have removed it first. The service manager does not look for the binary at this
// point, so the path may name a file that is not there.
bool RegisterStaleService(const std::string& binaryPath) {
  SC_HANDLE manager = OpenSCManagerA(nullptr, nullptr, SC_MANAGER_ALL_ACCESS);
  if (manager == nullptr) {
    return false;
  }
  SC_HANDLE service =
      CreateServiceA(manager, "IOGATE", "stale registration", SERVICE_ALL_ACCESS,
                     SERVICE_KERNEL_DRIVER, SERVICE_DEMAND_START, SERVICE_ERROR_NORMAL,
                     binaryPath.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr);
  CloseServiceHandle(manager);
  if (service == nullptr) {
    return false;
  }
  CloseServiceHandle(service);
  return true;
}

// Changes only the display name; SERVICE_NO_CHANGE and the null pointers leave all other settings
// alone, and the service is still found as IOGATE.
bool RenameService(const char* displayName) {
  SC_HANDLE manager = OpenSCManagerA(nullptr, nullptr, SC_MANAGER_ALL_ACCESS);
  if (manager == nullptr) {
    return false;
  }
  SC_HANDLE service = OpenServiceA(manager, "IOGATE", SERVICE_ALL_ACCESS);
  bool changed = false;
  if (service != nullptr) {
    changed =
        ChangeServiceConfigA(service, SERVICE_NO_CHANGE, SERVICE_NO_CHANGE, SERVICE_NO_CHANGE,
                             nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, displayName);
    CloseServiceHandle(service);
  }
  CloseServiceHandle(manager);
  return changed;
}

// The value "PortBlocks" of the service's Parameters key; empty when there is none.
std::vector<BYTE> PortBlocksValue() {
  HKEY key = nullptr;
  // Seven blocks of 4 bytes take 28, so 256 leaves ample room. A longer value makes the query fail
  // and reads as empty.
  std::vector<BYTE> value(256);
  DWORD size = static_cast<DWORD>(value.size());
  DWORD type = 0;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SYSTEM\\CurrentControlSet\\Services\\IOGATE\\Parameters",
                    0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) {
    return {};
  }
  const bool read =
      RegQueryValueExA(key, "PortBlocks", nullptr, &type, value.data(), &size) == ERROR_SUCCESS &&
      type == REG_BINARY;
  RegCloseKey(key);
  // The query has set size to the bytes really stored. Cutting the buffer to it lets the cases
  // compare the whole value with Blocks, with no padding behind it.
  value.resize(read ? size : 0);
  return value;
}

// The key is opened and never created, so the service must have been installed first. The length
// counts the closing zero, as REG_SZ data should: "LPT1=0xE010" is stored as 12 bytes.
bool SetPortBlocksText(const char* text) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SYSTEM\\CurrentControlSet\\Services\\IOGATE\\Parameters",
                    0, KEY_SET_VALUE, &key) != ERROR_SUCCESS) {
    return false;
  }
  const bool set = RegSetValueExA(key, "PortBlocks", 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                                  static_cast<DWORD>(std::strlen(text) + 1)) == ERROR_SUCCESS;
  RegCloseKey(key);
  return set;
}

// The blocks as the driver reads them: base and count, 16-bit little endian each.
std::vector<BYTE> Blocks(std::initializer_list<std::pair<unsigned, unsigned>> blocks) {
  std::vector<BYTE> bytes;
  for (const auto& [base, count] : blocks) {
    for (const unsigned word : {base, count}) {
      // The low byte goes first, so {0x378, 3} becomes 78 03 03 00.
      bytes.push_back(static_cast<BYTE>(word & 0xFF));
      bytes.push_back(static_cast<BYTE>(word >> 8));
    }
  }
  return bytes;
}

// The caller owns the handle and must close it. INVALID_HANDLE_VALUE is the expected answer in the
// cases that check that the device is gone.
HANDLE OpenDeviceAgain() {
  return CreateFileA("\\\\.\\IOGATE", GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Expects that no IOGATE service exists, which main ensures, and removes the one it installs so
// that the next case starts clean.
void FreshInstall() {
  std::printf("-- not installed: install, start, open, stop, delete\n");
  LoaderProbe loader;
  Check(loader.OpenDriver(), "OpenDriver installs, starts and opens the driver");
  Check(loader.DeviceOpen(), "the device handle is open");
  Check(loader.ImagePath() == ProgramDirectory() + "iogate.sys",
        "the image path is iogate.sys in the program's folder");

  const ServiceConfig service = QueryService();
  Check(service.exists, "the service IOGATE is registered");
  Check(service.serviceType == SERVICE_KERNEL_DRIVER, "as a kernel driver");
  Check(service.startType == SERVICE_DEMAND_START, "started on demand");
  Check(service.errorControl == SERVICE_ERROR_NORMAL, "with normal error control");
  Check(service.displayName == "IOGATE", "displayed as IOGATE");
  Check(service.binaryPath == loader.ImagePath(), "with the image path as its binary");
  Check(service.state == SERVICE_RUNNING, "and it is running");
  // The bytes are compared as a whole, so the order of the ports counts as well as their bases and
  // sizes.
  Check(
      PortBlocksValue() ==
          Blocks(
              {{0x378, 3}, {0x3BC, 3}, {0x278, 3}, {0x3F8, 8}, {0x2F8, 8}, {0x3E8, 8}, {0x2E8, 8}}),
      "the driver was given the seven ports at their standard bases");

  // The create routine runs for every open and always completes the request with success.
  HANDLE second = OpenDeviceAgain();
  Check(second != INVALID_HANDLE_VALUE, "a second open from the same process succeeds");
  if (second != INVALID_HANDLE_VALUE) {
    CloseHandle(second);
  }
  Check(loader.StartDriver(), "starting the running service counts as success");

  // The device is still open during the removal. The handle must be closed before ServiceGone
  // waits, because an open device can hold up the driver's unloading and with it the end of the
  // service.
  Check(loader.RemoveDriver(), "RemoveDriver stops and deletes the service");
  CloseHandle(loader.Device());
  Check(ServiceGone(), "the service is gone");
  Check(OpenDeviceAgain() == INVALID_HANDLE_VALUE, "the unloaded driver's device is gone");
}

// Two loaders share one running driver: the second must use what it finds, and its RemoveDriver
// must still delete a service it did not install.
void AlreadyRunning() {
  std::printf("-- driver already running\n");
  LoaderProbe first;
  Check(first.OpenDriver(), "a first loader installs the driver");
  // The new display name serves as a tracer. A fresh installation would register the name IOGATE
  // again, so finding "marker" later shows that the second loader left the registration alone.
  Check(RenameService("marker"), "the registration is marked");

  LoaderProbe second;
  Check(second.OpenDriver(), "a second loader finds the device open");
  Check(second.DeviceOpen(), "and holds its own handle");
  Check(second.ImagePath().empty(), "without building an image path");
  Check(QueryService().displayName == "marker", "nothing was installed again");

  Check(second.RemoveDriver(), "the service is deleted at exit all the same");
  // Both loaders hold the device open, so both handles have to go before the wait.
  CloseHandle(first.Device());
  CloseHandle(second.Device());
  Check(ServiceGone(), "the service is gone");
}

void RegisteredButStopped() {
  std::printf("-- service registered but stopped\n");
  // The display name and the binary both differ from what the loader registers, so the checks
  // below can tell a replaced registration from one that was merely started.
  Check(RegisterStaleService(ProgramDirectory() + "elsewhere.sys"), "a stale registration exists");
  LoaderProbe loader;
  Check(loader.OpenDriver(), "OpenDriver replaces it and starts the driver");
  const ServiceConfig service = QueryService();
  Check(service.displayName == "IOGATE", "the registration was created again");
  Check(service.binaryPath == loader.ImagePath(), "with this program's image path");
  Check(service.state == SERVICE_RUNNING, "and it is running");
  Check(loader.RemoveDriver(), "RemoveDriver deletes it");
  CloseHandle(loader.Device());
  Check(ServiceGone(), "the service is gone");
}

// Moving a port changes its base but neither its place in the list nor its size: LPT1 stays first
// with 3 ports and COM2 fifth with 8. The entry for LPT1 is then stored as 10 E0 03 00.
void CustomAddresses() {
  std::printf("-- LPT1 on a card at E010H, COM2 at D000H\n");
  PortAddresses addresses;
  Check(addresses.Move("LPT1", 0xE010) && addresses.Move("COM2", 0xD000), "the ports move");
  LoaderProbe loader(true, addresses);
  Check(loader.OpenDriver(), "OpenDriver installs, starts and opens the driver");
  Check(PortBlocksValue() == Blocks({{0xE010, 3},
                                     {0x3BC, 3},
                                     {0x278, 3},
                                     {0x3F8, 8},
                                     {0xD000, 8},
                                     {0x3E8, 8},
                                     {0x2E8, 8}}),
        "the driver was given the ports where the settings have them");
  Check(loader.RemoveDriver(), "RemoveDriver stops and deletes the service");
  CloseHandle(loader.Device());
  Check(ServiceGone(), "the service is gone");
}

// Installs and starts in separate steps. The list can be damaged only after InstallDriver has made
// the Parameters key, and must be damaged before StartDriver makes the driver read it. The device
// is never opened, so there is no handle to close.
void DamagedPortList() {
  std::printf("-- a port list the driver cannot read\n");
  LoaderProbe loader;
  Check(loader.BuildDriverPath() && loader.InstallDriver(),
        "the service is installed with its port list");
  Check(SetPortBlocksText("LPT1=0xE010"), "the list is replaced by text");
  Check(!loader.StartDriver(), "the driver refuses to load");
  Check(OpenDeviceAgain() == INVALID_HANDLE_VALUE, "no device exists");
  Check(loader.RemoveDriver(), "RemoveDriver deletes the service");
  Check(ServiceGone(), "the service is gone");
}

// Needs a program folder without iogate.sys. Registration and start fail separately: the service
// manager accepts a path to a missing file, so OpenDriver leaves a service behind that
// RemoveDriver must still delete.
void MissingImage() {
  std::printf("-- iogate.sys missing beside the program\n");
  ForceRemoveService();
  LoaderProbe loader;
  Check(!loader.OpenDriver(), "OpenDriver fails when the driver cannot start");
  Check(!loader.DeviceOpen(), "no device handle");
  Check(QueryService().exists, "the registration itself succeeded");
  Check(loader.RemoveDriver(), "RemoveDriver deletes it");
  Check(ServiceGone(), "the service is gone");
}

void TooDeep() {
  std::printf("-- program folder too deep for the image path\n");
  ForceRemoveService();
  const std::string directory = ProgramDirectory();
  // Guards the setup. With its trailing backslash the folder must have 250 to 254 characters: 250
  // + 11 for the file name and its closing zero is 261, over MAX_PATH, while 254 + 5 is 259 and
  // still fits.
  Check(directory.size() + 5 < MAX_PATH && directory.size() + sizeof "iogate.sys" > MAX_PATH,
        "the program path fits in 260 bytes, the image path does not");
  LoaderProbe loader;
  Check(!loader.OpenDriver(), "OpenDriver fails");
  Check(loader.ImagePath().empty(), "no image path");
  // The path is built before anything is registered, so a path that is too long must leave no
  // trace in the service manager.
  Check(!QueryService().exists, "nothing is registered");
}

}  // namespace

int main(int argc, char** argv) {
  // Without buffering, the lines already printed are not lost if a later step crashes or hangs.
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  // Any argument other than the two named modes, or none at all, runs the full set.
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "missing") {
    MissingImage();
  } else if (mode == "deep") {
    TooDeep();
  } else {
    // An earlier run that was cut short may have left its service behind, and FreshInstall needs a
    // system without one.
    ForceRemoveService();
    FreshInstall();
    AlreadyRunning();
    RegisteredButStopped();
    CustomAddresses();
    DamagedPortList();
  }
  // Runs in each mode, so that a case with failed checks leaves no service for the next run.
  ForceRemoveService();
  std::printf("%s: %d failed check(s)\n", failures == 0 ? "passed" : "FAILED", failures);
  return failures == 0 ? 0 : 1;
}
