// The driver's own source, built against the kernel stand-in: the port list it reads from its
// service's parameters, statuses, clean-ups, the order of the I/O-map calls, the ports the map
// opens, the refusal of names inside the device, the completed request and what unload
// releases.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "driver/Iogate.h"
#include "port/PortHardware.h"
#include "tests/driver/KernelStandInControl.h"

namespace {

using Journal = std::vector<std::string>;

constexpr std::wstring_view kServiceKey =
    L"\\Registry\\Machine\\System\\CurrentControlSet\\Services\\IOGATE";
const std::string kParametersKey =
    "\\Registry\\Machine\\System\\CurrentControlSet\\Services\\IOGATE\\Parameters";

// The value "PortBlocks": each block's base and count, 16-bit little endian.
std::vector<uint8_t> PortBlocks(std::initializer_list<std::pair<unsigned, unsigned>> blocks) {
  std::vector<uint8_t> bytes;
  for (const auto& [base, count] : blocks) {
    for (const unsigned word : {base, count}) {
      bytes.push_back(static_cast<uint8_t>(word & 0xFF));
      bytes.push_back(static_cast<uint8_t>(word >> 8));
    }
  }
  return bytes;
}

// What Tesvo writes for its seven ports at their standard bases.
std::vector<uint8_t> StandardPortBlocks() {
  std::vector<uint8_t> bytes;
  for (const StandardPort& port : kStandardPorts) {
    const std::vector<uint8_t> block = PortBlocks({{port.base, RegisterCount(port.kind)}});
    bytes.insert(bytes.end(), block.begin(), block.end());
  }
  return bytes;
}

const std::string kOpenServiceKey =
    "ZwOpenKey(\\Registry\\Machine\\System\\CurrentControlSet\\Services\\IOGATE, access "
    "0x20019, attributes 0x240)";
const std::string kOpenParameters = "ZwOpenKey(key1\\Parameters, access 0x20019, attributes 0x240)";
const std::string kQueryBlocks = "ZwQueryValueKey(key2, PortBlocks, partial)";
const Journal kReadBlocks{kOpenServiceKey + " -> key1", kOpenParameters + " -> key2",
                          "ZwClose(key1)", kQueryBlocks, "ZwClose(key2)"};

NTSTATUS NTAPI SystemDefault(PDEVICE_OBJECT, PIRP) {
  return STATUS_UNSUCCESSFUL;
}

const std::string kAllocate = "MmAllocateNonCachedMemory(8192) -> map1";
const std::string kCreateDevice =
    "IoCreateDevice(extension 0, \\Device\\iogate, type 0x22, characteristics 0x100, exclusive 0)";
const std::string kOpenForDacl =
    "ObOpenObjectByPointer(device1, attributes 0x200, access 0x40000, kernel mode)";
const std::string kSetDacl =
    "ZwSetSecurityObject(handle1, information 0x4, DACL S-1-5-18:0x1f01ff S-1-5-32-544:0x1f01ff)";
const std::string kCloseHandle = "ZwClose(handle1)";
const std::string kCreateLink = "IoCreateSymbolicLink(\\DosDevices\\iogate -> \\Device\\iogate)";
const std::string kFreeMap = "MmFreeNonCachedMemory(map1, 8192)";
const std::string kDeleteDevice = "IoDeleteDevice(device1)";
const std::string kDeleteLink = "IoDeleteSymbolicLink(\\DosDevices\\iogate)";
const std::string kLoadMap =
    "Ke386SetIoAccessMap(1, map1 open 0x278-0x27a 0x2e8-0x2ef 0x2f8-0x2ff 0x378-0x37a "
    "0x3bc-0x3be 0x3e8-0x3ef 0x3f8-0x3ff)";
const std::string kCompleteGranted = "IofCompleteRequest(status 0x0, information 0, boost 0)";
const std::string kCompleteRefused =
    "IofCompleteRequest(status 0xc0000022, information 0, boost 0)";

Journal Concat(std::initializer_list<Journal> parts) {
  Journal all;
  for (const Journal& part : parts) {
    all.insert(all.end(), part.begin(), part.end());
  }
  return all;
}

class IogateDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kernel_standin::Reset();
    for (PDRIVER_DISPATCH& dispatch : driver.MajorFunction) {
      dispatch = SystemDefault;
    }
    servicePath.assign(kServiceKey);
    registryPath.Length = static_cast<USHORT>(servicePath.size() * sizeof(WCHAR));
    registryPath.MaximumLength = registryPath.Length;
    registryPath.Buffer = servicePath.data();
    kernel_standin::SetRegistryValue(kParametersKey, "PortBlocks", REG_BINARY,
                                     StandardPortBlocks());
  }
  void TearDown() override {
    if (iogateAccessMap != nullptr) {
      IogateUnload(&driver);
    }
    kernel_standin::Reset();
  }

  NTSTATUS Load() { return DriverEntry(&driver, &registryPath); }

  // The journal lines recorded after the first `mark` ones.
  static Journal Since(size_t mark) {
    const Journal& all = kernel_standin::Journal();
    return Journal(all.begin() + static_cast<std::ptrdiff_t>(mark), all.end());
  }

  // An open of the device itself, or with `name` of a name inside it ("\\x" for \\.\IOGATE\x).
  NTSTATUS Open(int process, IRP& irp, std::wstring_view name = L"") {
    kernel_standin::SetCurrentProcess(process);
    fileName.assign(name);
    fileObject.FileName.Length = static_cast<USHORT>(fileName.size() * sizeof(WCHAR));
    fileObject.FileName.MaximumLength = fileObject.FileName.Length;
    fileObject.FileName.Buffer = fileName.data();
    stackLocation.FileObject = &fileObject;
    irp.currentStackLocation = &stackLocation;
    irp.IoStatus.Status = STATUS_UNSUCCESSFUL;
    irp.IoStatus.Information = 1234;
    return driver.MajorFunction[IRP_MJ_CREATE](driver.DeviceObject, &irp);
  }

  DRIVER_OBJECT driver{};
  std::wstring servicePath;
  UNICODE_STRING registryPath{};
  std::wstring fileName;
  FILE_OBJECT fileObject{};
  IO_STACK_LOCATION stackLocation{};
};

TEST_F(IogateDriverTest, LoadCreatesTheRestrictedDeviceAndItsLink) {
  ASSERT_EQ(Load(), STATUS_SUCCESS);

  EXPECT_EQ(kernel_standin::Journal(),
            Concat({kReadBlocks,
                    {kAllocate, kCreateDevice + " -> device1", kOpenForDacl + " -> handle1",
                     kSetDacl, kCloseHandle, kCreateLink}}));
  EXPECT_EQ(kernel_standin::Live(), (kernel_standin::Leftovers{1, 1, 1, 0}));
  EXPECT_NE(iogateAccessMap, nullptr);
  EXPECT_EQ(driver.DriverUnload, IogateUnload);
  for (int function = 0; function <= IRP_MJ_MAXIMUM_FUNCTION; ++function) {
    EXPECT_EQ(driver.MajorFunction[function],
              function == IRP_MJ_CREATE ? IogateCreate : SystemDefault)
        << "request type " << function;
  }
}

struct FailedLoad {
  const char* routine;
  NTSTATUS injected;
  NTSTATUS returned;
  Journal journal;
};

void PrintTo(const FailedLoad& c, std::ostream* out) {
  *out << c.routine;
}

class IogateFailedLoadTest : public IogateDriverTest,
                             public ::testing::WithParamInterface<FailedLoad> {};

// Only the entry routine can fail; whatever it made before the failure is gone again.
TEST_P(IogateFailedLoadTest, ReturnsTheStatusAndLeavesNothingBehind) {
  const FailedLoad& failure = GetParam();
  kernel_standin::Fail(failure.routine, failure.injected);

  EXPECT_EQ(Load(), failure.returned);
  EXPECT_EQ(kernel_standin::Journal(), failure.journal);
  EXPECT_EQ(kernel_standin::Live(), kernel_standin::Leftovers{});
  EXPECT_EQ(iogateAccessMap, nullptr);
  EXPECT_EQ(driver.DriverUnload, nullptr);
  EXPECT_EQ(driver.MajorFunction[IRP_MJ_CREATE], SystemDefault);
}

const Journal kUndoAfterDevice{kDeleteDevice, kFreeMap};

INSTANTIATE_TEST_SUITE_P(
    EachKernelCall, IogateFailedLoadTest,
    ::testing::Values(
        FailedLoad{"ZwOpenKey",
                   STATUS_OBJECT_NAME_NOT_FOUND,
                   STATUS_OBJECT_NAME_NOT_FOUND,
                   {kOpenServiceKey + " -> 0xc0000034"}},
        FailedLoad{"ZwQueryValueKey",
                   STATUS_INSUFFICIENT_RESOURCES,
                   STATUS_INSUFFICIENT_RESOURCES,
                   {kOpenServiceKey + " -> key1", kOpenParameters + " -> key2", "ZwClose(key1)",
                    kQueryBlocks + " -> 0xc000009a", "ZwClose(key2)"}},
        FailedLoad{"MmAllocateNonCachedMemory", STATUS_UNSUCCESSFUL, STATUS_INSUFFICIENT_RESOURCES,
                   Concat({kReadBlocks, {"MmAllocateNonCachedMemory(8192) -> NULL"}})},
        FailedLoad{"IoCreateDevice", STATUS_OBJECT_NAME_COLLISION, STATUS_OBJECT_NAME_COLLISION,
                   Concat({kReadBlocks, {kAllocate, kCreateDevice + " -> 0xc0000035", kFreeMap}})},
        FailedLoad{
            "RtlCreateSecurityDescriptor", STATUS_UNKNOWN_REVISION, STATUS_UNKNOWN_REVISION,
            Concat({kReadBlocks, {kAllocate, kCreateDevice + " -> device1"}, kUndoAfterDevice})},
        FailedLoad{
            "RtlCreateAcl", STATUS_BUFFER_TOO_SMALL, STATUS_BUFFER_TOO_SMALL,
            Concat({kReadBlocks, {kAllocate, kCreateDevice + " -> device1"}, kUndoAfterDevice})},
        FailedLoad{
            "RtlAddAccessAllowedAce", STATUS_ALLOTTED_SPACE_EXCEEDED,
            STATUS_ALLOTTED_SPACE_EXCEEDED,
            Concat({kReadBlocks, {kAllocate, kCreateDevice + " -> device1"}, kUndoAfterDevice})},
        FailedLoad{
            "RtlSetDaclSecurityDescriptor", STATUS_INVALID_PARAMETER, STATUS_INVALID_PARAMETER,
            Concat({kReadBlocks, {kAllocate, kCreateDevice + " -> device1"}, kUndoAfterDevice})},
        FailedLoad{
            "ObOpenObjectByPointer", STATUS_ACCESS_DENIED, STATUS_ACCESS_DENIED,
            Concat({kReadBlocks,
                    {kAllocate, kCreateDevice + " -> device1", kOpenForDacl + " -> 0xc0000022"},
                    kUndoAfterDevice})},
        // The handle opened to set the DACL is closed although setting it failed.
        FailedLoad{"ZwSetSecurityObject", STATUS_ACCESS_DENIED, STATUS_ACCESS_DENIED,
                   Concat({kReadBlocks,
                           {kAllocate, kCreateDevice + " -> device1", kOpenForDacl + " -> handle1",
                            kSetDacl + " -> 0xc0000022", kCloseHandle},
                           kUndoAfterDevice})},
        FailedLoad{"IoCreateSymbolicLink", STATUS_OBJECT_NAME_COLLISION,
                   STATUS_OBJECT_NAME_COLLISION,
                   Concat({kReadBlocks,
                           {kAllocate, kCreateDevice + " -> device1", kOpenForDacl + " -> handle1",
                            kSetDacl, kCloseHandle, kCreateLink + " -> 0xc0000035"},
                           kUndoAfterDevice})}),
    [](const ::testing::TestParamInfo<FailedLoad>& info) { return info.param.routine; });

TEST_F(IogateDriverTest, EveryOpenSwitchesTheProcessFirstThenLoadsTheMap) {
  ASSERT_EQ(Load(), STATUS_SUCCESS);
  const Journal grant7{"Ke386IoSetAccessProcess(process7, 1)", kLoadMap, kCompleteGranted};
  const Journal grant9{"Ke386IoSetAccessProcess(process9, 1)", kLoadMap, kCompleteGranted};

  // Twice from one process, then from another: each open is granted the same way.
  for (const int process : {7, 7, 9}) {
    const size_t mark = kernel_standin::Journal().size();
    IRP irp{};
    EXPECT_EQ(Open(process, irp), STATUS_SUCCESS);
    EXPECT_EQ(irp.IoStatus.Status, STATUS_SUCCESS);
    EXPECT_EQ(irp.IoStatus.Information, 0u);
    EXPECT_EQ(Since(mark), process == 7 ? grant7 : grant9);
  }
  EXPECT_EQ(kernel_standin::Live(), (kernel_standin::Leftovers{1, 1, 1, 0}));
}

// Every bit of the loaded map: a port is open exactly when it is one of the registers of a port
// in the port table, from its base to base + 2 (parallel) or base + 7 (serial).
TEST_F(IogateDriverTest, TheMapOpensOnlyTheRegistersOfThePortTablesPorts) {
  ASSERT_EQ(Load(), STATUS_SUCCESS);
  IRP irp{};
  ASSERT_EQ(Open(5, irp), STATUS_SUCCESS);
  const std::vector<uint8_t>& map = kernel_standin::LoadedMap();
  ASSERT_EQ(map.size(), IOGATE_MAP_BYTES);

  int openPorts = 0;
  for (unsigned port = 0; port <= 0xFFFF; ++port) {
    const StandardPort* owner = nullptr;
    for (const StandardPort& standard : kStandardPorts) {
      if (port >= standard.base && port < standard.base + RegisterCount(standard.kind)) {
        owner = &standard;
      }
    }
    const bool open = (map[port / 8] & (1u << (port % 8))) == 0;
    openPorts += open ? 1 : 0;
    EXPECT_EQ(open, owner != nullptr) << "port 0x" << std::hex << port << (owner ? " of " : "")
                                      << (owner ? owner->name : std::string_view{});
  }
  EXPECT_EQ(openPorts, 3 * 3 + 4 * 8);
}

// The ports of the parameter list are opened, wherever they are, and nothing else: here LPT1 on
// a card at E010H.
TEST_F(IogateDriverTest, TheMapOpensExactlyTheBlocksOfTheParameterList) {
  kernel_standin::SetRegistryValue(
      kParametersKey, "PortBlocks", REG_BINARY,
      PortBlocks({{0xE010, 3}, {0x3BC, 3}, {0x278, 3}, {0x3F8, 8}, {0xD000, 8}}));
  ASSERT_EQ(Load(), STATUS_SUCCESS);
  IRP irp{};
  const size_t mark = kernel_standin::Journal().size();
  ASSERT_EQ(Open(5, irp), STATUS_SUCCESS);
  EXPECT_EQ(Since(mark),
            (Journal{"Ke386IoSetAccessProcess(process5, 1)",
                     "Ke386SetIoAccessMap(1, map1 open 0x278-0x27a 0x3bc-0x3be 0x3f8-0x3ff "
                     "0xd000-0xd007 0xe010-0xe012)",
                     kCompleteGranted}));
}

struct BadParameters {
  const char* what;
  ULONG type;
  std::vector<uint8_t> value;
  NTSTATUS returned;
};

void PrintTo(const BadParameters& c, std::ostream* out) {
  *out << c.what;
}

class IogateBadParametersTest : public IogateDriverTest,
                                public ::testing::WithParamInterface<BadParameters> {};

// A list the driver cannot trust opens nothing: the load fails before anything is made.
TEST_P(IogateBadParametersTest, FailTheLoadWithNothingMade) {
  kernel_standin::SetRegistryValue(kParametersKey, "PortBlocks", GetParam().type, GetParam().value);
  EXPECT_EQ(Load(), GetParam().returned);
  EXPECT_EQ(kernel_standin::Journal(), kReadBlocks);
  EXPECT_EQ(kernel_standin::Live(), kernel_standin::Leftovers{});
  EXPECT_EQ(iogateAccessMap, nullptr);
}

std::vector<uint8_t> SeventeenBlocks() {
  std::vector<uint8_t> bytes;
  for (unsigned i = 0; i < 17; ++i) {
    const std::vector<uint8_t> block = PortBlocks({{0x1000 + 8 * i, 8}});
    bytes.insert(bytes.end(), block.begin(), block.end());
  }
  return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Lists, IogateBadParametersTest,
    ::testing::Values(
        BadParameters{"Text", REG_SZ, PortBlocks({{0x378, 3}}), STATUS_INVALID_PARAMETER},
        BadParameters{"Empty", REG_BINARY, {}, STATUS_INVALID_PARAMETER},
        BadParameters{"HalfABlock", REG_BINARY, {0x78, 0x03, 0x03}, STATUS_INVALID_PARAMETER},
        BadParameters{"NoRegisters", REG_BINARY, PortBlocks({{0x378, 0}}),
                      STATUS_INVALID_PARAMETER},
        BadParameters{"NineRegisters", REG_BINARY, PortBlocks({{0x3F8, 9}}),
                      STATUS_INVALID_PARAMETER},
        BadParameters{"PortZero", REG_BINARY, PortBlocks({{0x0, 3}}), STATUS_INVALID_PARAMETER},
        BadParameters{"PastTheLastPort", REG_BINARY, PortBlocks({{0x378, 3}, {0xFFFE, 3}}),
                      STATUS_INVALID_PARAMETER},
        BadParameters{"TooMany", REG_BINARY, SeventeenBlocks(), STATUS_INVALID_PARAMETER}),
    [](const ::testing::TestParamInfo<BadParameters>& info) { return info.param.what; });

TEST_F(IogateDriverTest, WithoutItsParametersKeyTheDriverDoesNotLoad) {
  kernel_standin::Reset();
  kernel_standin::SetRegistryValue(std::string(kParametersKey.begin(), kParametersKey.end() - 11),
                                   "Start", REG_BINARY, {3, 0, 0, 0});
  EXPECT_EQ(Load(), STATUS_OBJECT_NAME_NOT_FOUND);
  EXPECT_EQ(
      kernel_standin::Journal(),
      (Journal{kOpenServiceKey + " -> key1", kOpenParameters + " -> 0xc0000034", "ZwClose(key1)"}));
  EXPECT_EQ(kernel_standin::Live(), kernel_standin::Leftovers{});
}

struct NamedOpen {
  const char* what;
  std::wstring_view name;
};

void PrintTo(const NamedOpen& c, std::ostream* out) {
  *out << c.what;
}

class IogateNamedOpenTest : public IogateDriverTest,
                            public ::testing::WithParamInterface<NamedOpen> {};

// A name inside the device is refused and grants nothing; the device itself still opens after.
TEST_P(IogateNamedOpenTest, IsRefusedWithNothingGranted) {
  ASSERT_EQ(Load(), STATUS_SUCCESS);
  const size_t mark = kernel_standin::Journal().size();
  IRP refused{};

  EXPECT_EQ(Open(4, refused, GetParam().name), STATUS_ACCESS_DENIED);
  EXPECT_EQ(refused.IoStatus.Status, STATUS_ACCESS_DENIED);
  EXPECT_EQ(refused.IoStatus.Information, 0u);
  EXPECT_EQ(Since(mark), Journal{kCompleteRefused});

  IRP granted{};
  EXPECT_EQ(Open(4, granted), STATUS_SUCCESS);
  EXPECT_EQ(Since(mark), (Journal{kCompleteRefused, "Ke386IoSetAccessProcess(process4, 1)",
                                  kLoadMap, kCompleteGranted}));
}

INSTANTIATE_TEST_SUITE_P(
    Names, IogateNamedOpenTest,
    ::testing::Values(NamedOpen{"Backslash", L"\\"}, NamedOpen{"OneName", L"\\x"},
                      NamedOpen{"NoLeadingBackslash", L"x"}, NamedOpen{"Path", L"\\a\\b\\iogate"}),
    [](const ::testing::TestParamInfo<NamedOpen>& info) { return info.param.what; });

// The name's length decides, not its buffer: the I/O manager may leave a buffer behind an empty
// name. A request without a file object is no open of the device and is refused as well.
TEST_F(IogateDriverTest, AnEmptyNameWithABufferIsTheDeviceAndNoFileObjectIsRefused) {
  ASSERT_EQ(Load(), STATUS_SUCCESS);
  IRP irp{};
  fileName = L"\\left over";
  fileObject.FileName = {0, static_cast<USHORT>(fileName.size() * sizeof(WCHAR)), fileName.data()};
  stackLocation.FileObject = &fileObject;
  irp.currentStackLocation = &stackLocation;
  EXPECT_EQ(driver.MajorFunction[IRP_MJ_CREATE](driver.DeviceObject, &irp), STATUS_SUCCESS);

  const size_t mark = kernel_standin::Journal().size();
  stackLocation.FileObject = nullptr;
  EXPECT_EQ(driver.MajorFunction[IRP_MJ_CREATE](driver.DeviceObject, &irp), STATUS_ACCESS_DENIED);
  EXPECT_EQ(Since(mark), Journal{kCompleteRefused});
}

TEST_F(IogateDriverTest, UnloadReleasesMapLinkAndDeviceAndAllowsALaterLoad) {
  ASSERT_EQ(Load(), STATUS_SUCCESS);
  IRP irp{};
  Open(3, irp);
  const size_t mark = kernel_standin::Journal().size();

  IogateUnload(&driver);

  EXPECT_EQ(Since(mark), (Journal{kFreeMap, kDeleteLink, kDeleteDevice}));
  EXPECT_EQ(kernel_standin::Live(), kernel_standin::Leftovers{});
  EXPECT_EQ(iogateAccessMap, nullptr);

  driver.DeviceObject = nullptr;
  EXPECT_EQ(Load(), STATUS_SUCCESS);
  EXPECT_EQ(kernel_standin::Live(), (kernel_standin::Leftovers{1, 1, 1, 0}));
}

}  // namespace
