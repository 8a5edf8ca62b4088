#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "tests/driver/KernelStandInControl.h"

namespace {

struct StandIn {
  std::vector<std::string> journal;
  std::map<std::string, NTSTATUS, std::less<>> failures;
  std::map<void*, int> blocks;  // block -> number
  std::set<PDEVICE_OBJECT> devices;
  std::set<std::string> links;
  std::map<HANDLE, PVOID> handles;  // handle -> object
  struct RegistryValue {
    ULONG type;
    std::vector<uint8_t> data;
  };
  std::map<std::string, std::map<std::string, RegistryValue>> registry;  // key -> values
  std::map<HANDLE, std::string> keys;  // open key handle -> its key
  int nextKey = 1;
  int nextBlock = 1;
  int nextDevice = 1;
  int nextHandle = 1;
  EPROCESS process{1};
  std::vector<uint8_t> loadedMap;
};

StandIn& state() {
  static StandIn instance;
  return instance;
}

bool Failing(std::string_view routine, NTSTATUS& status) {
  const auto found = state().failures.find(routine);
  if (found == state().failures.end()) {
    return false;
  }
  status = found->second;
  return true;
}

void Record(std::string line) {
  state().journal.push_back(std::move(line));
}

std::string Hex(unsigned long value) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%lx", value);
  return text;
}

std::string Narrow(const UNICODE_STRING* text) {
  std::string result;
  for (size_t i = 0; i < text->Length / sizeof(WCHAR); ++i) {
    result += static_cast<char>(text->Buffer[i]);
  }
  return result;
}

std::string BlockName(const void* block) {
  const auto found = state().blocks.find(const_cast<void*>(block));
  return found == state().blocks.end() ? "unknown block" : "map" + std::to_string(found->second);
}

std::string HandleName(HANDLE handle) {
  const auto key = state().keys.find(handle);
  if (key != state().keys.end()) {
    return "key" + std::to_string(reinterpret_cast<uintptr_t>(handle) / 4 - 1000);
  }
  return "handle" + std::to_string(reinterpret_cast<uintptr_t>(handle) / 4);
}

std::string DeviceName(const DEVICE_OBJECT* device) {
  return device == nullptr ? "no device" : "device" + std::to_string(device->id);
}

ULONG SidBytes(const UCHAR* sid) {
  return 8u + 4u * sid[1];
}

std::string SidText(const UCHAR* sid) {
  unsigned long long authority = 0;
  for (int i = 2; i < 8; ++i) {
    authority = (authority << 8) | sid[i];
  }
  std::string text = "S-" + std::to_string(sid[0]) + "-" + std::to_string(authority);
  for (UCHAR i = 0; i < sid[1]; ++i) {
    ULONG subAuthority;
    std::memcpy(&subAuthority, sid + 8 + 4 * i, sizeof subAuthority);
    text += "-" + std::to_string(subAuthority);
  }
  return text;
}

// Reads the ACL back from its bytes, as the kernel would: "S-1-5-18:0x1f01ff ...".
std::string AclText(const ACL* acl) {
  const auto* bytes = reinterpret_cast<const UCHAR*>(acl);
  std::string text;
  size_t offset = sizeof(ACL);
  for (USHORT i = 0; i < acl->AceCount; ++i) {
    ACCESS_ALLOWED_ACE ace;
    std::memcpy(&ace, bytes + offset, sizeof ace);
    text += (i == 0 ? "" : " ") + SidText(bytes + offset + 8) + ":" + Hex(ace.Mask);
    offset += ace.AceSize;
  }
  return text;
}

constexpr size_t kMapPorts = 65536;

bool PortOpen(const UCHAR* map, size_t port) {
  return (map[port / 8] & (1u << (port % 8))) == 0;
}

// "all open", "all closed", the open runs ("open 0x278-0x27a 0x2e8-0x2ef") or their count.
std::string MapText(const UCHAR* map) {
  std::vector<std::string> runs;
  size_t openPorts = 0;
  for (size_t port = 0; port < kMapPorts;) {
    if (!PortOpen(map, port)) {
      ++port;
      continue;
    }
    const size_t first = port;
    while (port < kMapPorts && PortOpen(map, port)) {
      ++port;
    }
    openPorts += port - first;
    runs.push_back(first + 1 == port ? Hex(first) : Hex(first) + "-" + Hex(port - 1));
  }
  if (openPorts == kMapPorts) {
    return "all open";
  }
  if (runs.empty()) {
    return "all closed";
  }
  if (runs.size() > 16) {
    return std::to_string(openPorts) + " ports open in " + std::to_string(runs.size()) + " runs";
  }
  std::string text = "open";
  for (const std::string& run : runs) {
    text += " " + run;
  }
  return text;
}

}  // namespace

namespace kernel_standin {

void Reset() {
  for (auto& [block, number] : state().blocks) {
    std::free(block);
  }
  for (PDEVICE_OBJECT device : state().devices) {
    delete device;
  }
  state() = StandIn{};
}

void Fail(std::string_view routine, NTSTATUS status) {
  state().failures[std::string(routine)] = status;
}

void SetRegistryValue(std::string_view key, std::string_view name, ULONG type,
                      std::vector<uint8_t> data) {
  const std::string path(key);
  for (size_t slash = path.find('\\', 1); slash != std::string::npos;
       slash = path.find('\\', slash + 1)) {
    state().registry[path.substr(0, slash)];
  }
  state().registry[path][std::string(name)] = {type, std::move(data)};
}

void SetCurrentProcess(int id) {
  state().process.id = id;
}

const std::vector<std::string>& Journal() {
  return state().journal;
}

const std::vector<uint8_t>& LoadedMap() {
  return state().loadedMap;
}

Leftovers Live() {
  return {static_cast<int>(state().blocks.size()), static_cast<int>(state().devices.size()),
          static_cast<int>(state().links.size()), static_cast<int>(state().handles.size())};
}

}  // namespace kernel_standin

extern "C" {

PVOID NTAPI MmAllocateNonCachedMemory(size_t numberOfBytes) {
  NTSTATUS status;
  if (Failing("MmAllocateNonCachedMemory", status)) {
    Record("MmAllocateNonCachedMemory(" + std::to_string(numberOfBytes) + ") -> NULL");
    return nullptr;
  }
  // Fresh kernel memory is not cleared.
  void* block = std::malloc(numberOfBytes);
  std::memset(block, 0xA5, numberOfBytes);
  const int number = state().nextBlock++;
  state().blocks[block] = number;
  Record("MmAllocateNonCachedMemory(" + std::to_string(numberOfBytes) + ") -> map" +
         std::to_string(number));
  return block;
}

VOID NTAPI MmFreeNonCachedMemory(PVOID baseAddress, size_t numberOfBytes) {
  Record("MmFreeNonCachedMemory(" + BlockName(baseAddress) + ", " + std::to_string(numberOfBytes) +
         ")");
  if (state().blocks.erase(baseAddress) == 1) {
    std::free(baseAddress);
  }
}

VOID NTAPI RtlInitUnicodeString(PUNICODE_STRING destination, PCWSTR source) {
  const size_t bytes = std::wcslen(source) * sizeof(WCHAR);
  destination->Length = static_cast<USHORT>(bytes);
  destination->MaximumLength = static_cast<USHORT>(bytes + sizeof(WCHAR));
  destination->Buffer = const_cast<PWSTR>(source);
}

NTSTATUS NTAPI IoCreateDevice(PDRIVER_OBJECT driverObject, ULONG deviceExtensionSize,
                              PUNICODE_STRING deviceName, ULONG deviceType,
                              ULONG deviceCharacteristics, BOOLEAN exclusive,
                              PDEVICE_OBJECT* deviceObject) {
  std::string line = "IoCreateDevice(extension " + std::to_string(deviceExtensionSize) + ", " +
                     Narrow(deviceName) + ", type " + Hex(deviceType) + ", characteristics " +
                     Hex(deviceCharacteristics) + ", exclusive " + std::to_string(exclusive) + ")";
  NTSTATUS status;
  if (Failing("IoCreateDevice", status)) {
    Record(line + " -> " + Hex(static_cast<ULONG>(status)));
    return status;
  }
  auto* device = new DEVICE_OBJECT{state().nextDevice++};
  state().devices.insert(device);
  driverObject->DeviceObject = device;
  *deviceObject = device;
  Record(line + " -> " + DeviceName(device));
  return STATUS_SUCCESS;
}

NTSTATUS NTAPI IoCreateSymbolicLink(PUNICODE_STRING symbolicLinkName, PUNICODE_STRING deviceName) {
  std::string line =
      "IoCreateSymbolicLink(" + Narrow(symbolicLinkName) + " -> " + Narrow(deviceName) + ")";
  NTSTATUS status;
  if (Failing("IoCreateSymbolicLink", status)) {
    Record(line + " -> " + Hex(static_cast<ULONG>(status)));
    return status;
  }
  state().links.insert(Narrow(symbolicLinkName));
  Record(line);
  return STATUS_SUCCESS;
}

NTSTATUS NTAPI IoDeleteSymbolicLink(PUNICODE_STRING symbolicLinkName) {
  Record("IoDeleteSymbolicLink(" + Narrow(symbolicLinkName) + ")");
  state().links.erase(Narrow(symbolicLinkName));
  return STATUS_SUCCESS;
}

VOID NTAPI IoDeleteDevice(PDEVICE_OBJECT deviceObject) {
  Record("IoDeleteDevice(" + DeviceName(deviceObject) + ")");
  if (state().devices.erase(deviceObject) == 1) {
    delete deviceObject;
  }
}

PEPROCESS NTAPI IoGetCurrentProcess(void) {
  return &state().process;
}

BOOLEAN NTAPI Ke386IoSetAccessProcess(PEPROCESS process, ULONG mapNumber) {
  Record("Ke386IoSetAccessProcess(process" + std::to_string(process->id) + ", " +
         std::to_string(mapNumber) + ")");
  return TRUE;
}

BOOLEAN NTAPI Ke386SetIoAccessMap(ULONG mapNumber, PVOID ioAccessMap) {
  std::string contents = "no map";
  if (state().blocks.count(ioAccessMap) == 1) {
    const auto* bytes = static_cast<const UCHAR*>(ioAccessMap);
    contents = MapText(bytes);
    state().loadedMap.assign(bytes, bytes + kMapPorts / 8);
  }
  Record("Ke386SetIoAccessMap(" + std::to_string(mapNumber) + ", " + BlockName(ioAccessMap) + " " +
         contents + ")");
  return TRUE;
}

VOID IofCompleteRequest(PIRP irp, char priorityBoost) {
  Record("IofCompleteRequest(status " + Hex(static_cast<ULONG>(irp->IoStatus.Status)) +
         ", information " + std::to_string(irp->IoStatus.Information) + ", boost " +
         std::to_string(priorityBoost) + ")");
}

NTSTATUS NTAPI RtlCreateSecurityDescriptor(PSECURITY_DESCRIPTOR securityDescriptor,
                                           ULONG revision) {
  NTSTATUS status;
  if (Failing("RtlCreateSecurityDescriptor", status)) {
    return status;
  }
  if (revision != SECURITY_DESCRIPTOR_REVISION) {
    return STATUS_UNKNOWN_REVISION;
  }
  *securityDescriptor = SECURITY_DESCRIPTOR{revision, FALSE, FALSE, nullptr};
  return STATUS_SUCCESS;
}

NTSTATUS NTAPI RtlCreateAcl(PACL acl, ULONG aclLength, ULONG aclRevision) {
  NTSTATUS status;
  if (Failing("RtlCreateAcl", status)) {
    return status;
  }
  if (aclLength < sizeof(ACL) || aclRevision != ACL_REVISION) {
    return STATUS_INVALID_PARAMETER;
  }
  // The whole length is the caller's buffer: clearing it shows one too short under ASan.
  std::memset(acl, 0, aclLength);
  acl->AclRevision = static_cast<UCHAR>(aclRevision);
  acl->AclSize = static_cast<USHORT>(aclLength);
  return STATUS_SUCCESS;
}

NTSTATUS NTAPI RtlAddAccessAllowedAce(PACL acl, ULONG aceRevision, ACCESS_MASK accessMask,
                                      PSID sid) {
  NTSTATUS status;
  if (Failing("RtlAddAccessAllowedAce", status)) {
    return status;
  }
  const auto* sidBytes = static_cast<const UCHAR*>(sid);
  if (aceRevision != acl->AclRevision || sidBytes[0] != 1) {
    return STATUS_INVALID_PARAMETER;
  }
  auto* bytes = reinterpret_cast<UCHAR*>(acl);
  size_t offset = sizeof(ACL);
  for (USHORT i = 0; i < acl->AceCount; ++i) {
    ACCESS_ALLOWED_ACE ace;
    std::memcpy(&ace, bytes + offset, sizeof ace);
    offset += ace.AceSize;
  }
  const ULONG aceSize = 8u + SidBytes(sidBytes);
  if (offset + aceSize > acl->AclSize) {
    return STATUS_ALLOTTED_SPACE_EXCEEDED;
  }
  const ACCESS_ALLOWED_ACE header{0, 0, static_cast<USHORT>(aceSize), accessMask, 0};
  std::memcpy(bytes + offset, &header, 8);
  std::memcpy(bytes + offset + 8, sidBytes, SidBytes(sidBytes));
  ++acl->AceCount;
  return STATUS_SUCCESS;
}

NTSTATUS NTAPI RtlSetDaclSecurityDescriptor(PSECURITY_DESCRIPTOR securityDescriptor,
                                            BOOLEAN daclPresent, PACL dacl, BOOLEAN daclDefaulted) {
  NTSTATUS status;
  if (Failing("RtlSetDaclSecurityDescriptor", status)) {
    return status;
  }
  securityDescriptor->daclPresent = daclPresent;
  securityDescriptor->dacl = dacl;
  securityDescriptor->daclDefaulted = daclDefaulted;
  return STATUS_SUCCESS;
}

NTSTATUS NTAPI ObOpenObjectByPointer(PVOID object, ULONG handleAttributes,
                                     PACCESS_STATE passedAccessState, ACCESS_MASK desiredAccess,
                                     POBJECT_TYPE objectType, KPROCESSOR_MODE accessMode,
                                     PHANDLE handle) {
  std::string line =
      "ObOpenObjectByPointer(" + DeviceName(static_cast<const DEVICE_OBJECT*>(object)) +
      ", attributes " + Hex(handleAttributes) + ", access " + Hex(desiredAccess) +
      (accessMode == KernelMode ? ", kernel mode" : ", user mode") +
      (passedAccessState == nullptr && objectType == nullptr ? "" : ", extras") + ")";
  NTSTATUS status;
  if (Failing("ObOpenObjectByPointer", status)) {
    Record(line + " -> " + Hex(static_cast<ULONG>(status)));
    return status;
  }
  const int number = state().nextHandle++;
  *handle = reinterpret_cast<HANDLE>(static_cast<uintptr_t>(number * 4));
  state().handles[*handle] = object;
  Record(line + " -> handle" + std::to_string(number));
  return STATUS_SUCCESS;
}

NTSTATUS NTAPI ZwSetSecurityObject(HANDLE handle, SECURITY_INFORMATION securityInformation,
                                   PSECURITY_DESCRIPTOR securityDescriptor) {
  std::string line = "ZwSetSecurityObject(handle" +
                     std::to_string(reinterpret_cast<uintptr_t>(handle) / 4) + ", information " +
                     Hex(securityInformation) + ", ";
  if (!securityDescriptor->daclPresent || securityDescriptor->dacl == nullptr) {
    line += "no DACL";
  } else {
    line += "DACL " + AclText(securityDescriptor->dacl);
  }
  line += securityDescriptor->daclDefaulted ? " defaulted)" : ")";
  NTSTATUS status;
  if (Failing("ZwSetSecurityObject", status)) {
    Record(line + " -> " + Hex(static_cast<ULONG>(status)));
    return status;
  }
  Record(line);
  return STATUS_SUCCESS;
}

NTSTATUS NTAPI ZwClose(HANDLE handle) {
  Record("ZwClose(" + HandleName(handle) + ")");
  state().handles.erase(handle);
  state().keys.erase(handle);
  return STATUS_SUCCESS;
}

NTSTATUS NTAPI ZwOpenKey(PHANDLE keyHandle, ACCESS_MASK desiredAccess,
                         POBJECT_ATTRIBUTES objectAttributes) {
  std::string path = Narrow(objectAttributes->ObjectName);
  std::string named = path;
  if (objectAttributes->RootDirectory != nullptr) {
    named = HandleName(objectAttributes->RootDirectory) + "\\" + path;
    path = state().keys[objectAttributes->RootDirectory] + "\\" + path;
  }
  std::string line = "ZwOpenKey(" + named + ", access " + Hex(desiredAccess) + ", attributes " +
                     Hex(objectAttributes->Attributes) + ")";
  NTSTATUS status = STATUS_OBJECT_NAME_NOT_FOUND;
  if (Failing("ZwOpenKey", status) || state().registry.count(path) == 0) {
    Record(line + " -> " + Hex(static_cast<ULONG>(status)));
    return status;
  }
  const int number = state().nextKey++;
  *keyHandle = reinterpret_cast<HANDLE>(static_cast<uintptr_t>((number + 1000) * 4));
  state().handles[*keyHandle] = nullptr;
  state().keys[*keyHandle] = path;
  Record(line + " -> " + HandleName(*keyHandle));
  return STATUS_SUCCESS;
}

NTSTATUS NTAPI ZwQueryValueKey(HANDLE keyHandle, PUNICODE_STRING valueName,
                               KEY_VALUE_INFORMATION_CLASS keyValueInformationClass,
                               PVOID keyValueInformation, ULONG length, ULONG* resultLength) {
  std::string line =
      "ZwQueryValueKey(" + HandleName(keyHandle) + ", " + Narrow(valueName) +
      (keyValueInformationClass == KeyValuePartialInformation ? ", partial" : ", other") + ")";
  NTSTATUS status = STATUS_OBJECT_NAME_NOT_FOUND;
  const auto& values = state().registry[state().keys[keyHandle]];
  const auto value = values.find(Narrow(valueName));
  if (Failing("ZwQueryValueKey", status) || value == values.end()) {
    Record(line + " -> " + Hex(static_cast<ULONG>(status)));
    return status;
  }
  const ULONG needed =
      static_cast<ULONG>(offsetof(KEY_VALUE_PARTIAL_INFORMATION, Data) + value->second.data.size());
  *resultLength = needed;
  if (length < needed) {
    Record(line + " -> " + Hex(static_cast<ULONG>(STATUS_BUFFER_OVERFLOW)));
    return STATUS_BUFFER_OVERFLOW;
  }
  auto* information = static_cast<PKEY_VALUE_PARTIAL_INFORMATION>(keyValueInformation);
  information->TitleIndex = 0;
  information->Type = value->second.type;
  information->DataLength = static_cast<ULONG>(value->second.data.size());
  if (!value->second.data.empty())
    std::memcpy(information->Data, value->second.data.data(), value->second.data.size());
  Record(line);
  return STATUS_SUCCESS;
}

}  // extern "C"
