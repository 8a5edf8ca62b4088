// The driver's own source, built against the kernel stand-in: statuses, clean-ups, the order
// of the I/O-map calls, the completed request and what unload releases.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/Iogate.h"
#include "tests/driver/KernelStandInControl.h"

namespace {

using Journal = std::vector<std::string>;

NTSTATUS NTAPI SystemDefault(PDEVICE_OBJECT, PIRP) {
  return STATUS_UNSUCCESSFUL;
}

const std::string kAllocate = "MmAllocateNonCachedMemory(8192) -> map1";
const std::string kCreateDevice =
    "IoCreateDevice(extension 0, \\Device\\iogate, type 0x22, characteristics 0x0, exclusive 0)";
const std::string kOpenForDacl =
    "ObOpenObjectByPointer(device1, attributes 0x200, access 0x40000, kernel mode)";
const std::string kSetDacl =
    "ZwSetSecurityObject(handle1, information 0x4, DACL S-1-5-18:0x1f01ff S-1-5-32-544:0x1f01ff)";
const std::string kCloseHandle = "ZwClose(handle1)";
const std::string kCreateLink = "IoCreateSymbolicLink(\\DosDevices\\iogate -> \\Device\\iogate)";
const std::string kFreeMap = "MmFreeNonCachedMemory(map1, 8192)";
const std::string kDeleteDevice = "IoDeleteDevice(device1)";
const std::string kDeleteLink = "IoDeleteSymbolicLink(\\DosDevices\\iogate)";

class IogateDriver : public ::testing::Test {
 protected:
  void SetUp() override {
    kernel_standin::Reset();
    for (PDRIVER_DISPATCH& dispatch : driver.MajorFunction) {
      dispatch = SystemDefault;
    }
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

  NTSTATUS Open(int process, IRP& irp) {
    kernel_standin::SetCurrentProcess(process);
    irp.IoStatus.Status = STATUS_UNSUCCESSFUL;
    irp.IoStatus.Information = 1234;
    return driver.MajorFunction[IRP_MJ_CREATE](driver.DeviceObject, &irp);
  }

  DRIVER_OBJECT driver{};
  UNICODE_STRING registryPath{};
};

TEST_F(IogateDriver, LoadCreatesTheRestrictedDeviceAndItsLink) {
  ASSERT_EQ(Load(), STATUS_SUCCESS);

  EXPECT_EQ(kernel_standin::Journal(),
            (Journal{kAllocate, kCreateDevice + " -> device1", kOpenForDacl + " -> handle1",
                     kSetDacl, kCloseHandle, kCreateLink}));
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

class IogateFailedLoad : public IogateDriver, public ::testing::WithParamInterface<FailedLoad> {};

// Only the entry routine can fail; whatever it made before the failure is gone again.
TEST_P(IogateFailedLoad, ReturnsTheStatusAndLeavesNothingBehind) {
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

Journal Concat(std::initializer_list<Journal> parts) {
  Journal all;
  for (const Journal& part : parts) {
    all.insert(all.end(), part.begin(), part.end());
  }
  return all;
}

INSTANTIATE_TEST_SUITE_P(
    EachKernelCall, IogateFailedLoad,
    ::testing::Values(
        FailedLoad{"MmAllocateNonCachedMemory",
                   STATUS_UNSUCCESSFUL,
                   STATUS_INSUFFICIENT_RESOURCES,
                   {"MmAllocateNonCachedMemory(8192) -> NULL"}},
        FailedLoad{"IoCreateDevice",
                   STATUS_OBJECT_NAME_COLLISION,
                   STATUS_OBJECT_NAME_COLLISION,
                   {kAllocate, kCreateDevice + " -> 0xc0000035", kFreeMap}},
        FailedLoad{"RtlCreateSecurityDescriptor", STATUS_UNKNOWN_REVISION, STATUS_UNKNOWN_REVISION,
                   Concat({{kAllocate, kCreateDevice + " -> device1"}, kUndoAfterDevice})},
        FailedLoad{"RtlCreateAcl", STATUS_BUFFER_TOO_SMALL, STATUS_BUFFER_TOO_SMALL,
                   Concat({{kAllocate, kCreateDevice + " -> device1"}, kUndoAfterDevice})},
        FailedLoad{"RtlAddAccessAllowedAce", STATUS_ALLOTTED_SPACE_EXCEEDED,
                   STATUS_ALLOTTED_SPACE_EXCEEDED,
                   Concat({{kAllocate, kCreateDevice + " -> device1"}, kUndoAfterDevice})},
        FailedLoad{"RtlSetDaclSecurityDescriptor", STATUS_INVALID_PARAMETER,
                   STATUS_INVALID_PARAMETER,
                   Concat({{kAllocate, kCreateDevice + " -> device1"}, kUndoAfterDevice})},
        FailedLoad{
            "ObOpenObjectByPointer", STATUS_ACCESS_DENIED, STATUS_ACCESS_DENIED,
            Concat({{kAllocate, kCreateDevice + " -> device1", kOpenForDacl + " -> 0xc0000022"},
                    kUndoAfterDevice})},
        // The handle opened to set the DACL is closed although setting it failed.
        FailedLoad{"ZwSetSecurityObject", STATUS_ACCESS_DENIED, STATUS_ACCESS_DENIED,
                   Concat({{kAllocate, kCreateDevice + " -> device1", kOpenForDacl + " -> handle1",
                            kSetDacl + " -> 0xc0000022", kCloseHandle},
                           kUndoAfterDevice})},
        FailedLoad{"IoCreateSymbolicLink", STATUS_OBJECT_NAME_COLLISION,
                   STATUS_OBJECT_NAME_COLLISION,
                   Concat({{kAllocate, kCreateDevice + " -> device1", kOpenForDacl + " -> handle1",
                            kSetDacl, kCloseHandle, kCreateLink + " -> 0xc0000035"},
                           kUndoAfterDevice})}),
    [](const ::testing::TestParamInfo<FailedLoad>& info) { return info.param.routine; });

TEST_F(IogateDriver, EveryOpenSwitchesTheProcessFirstThenLoadsTheOpenMap) {
  ASSERT_EQ(Load(), STATUS_SUCCESS);
  const Journal grant7{"Ke386IoSetAccessProcess(process7, 1)",
                       "Ke386SetIoAccessMap(1, map1 all open)",
                       "IofCompleteRequest(status 0x0, information 0, boost 0)"};
  const Journal grant9{"Ke386IoSetAccessProcess(process9, 1)",
                       "Ke386SetIoAccessMap(1, map1 all open)",
                       "IofCompleteRequest(status 0x0, information 0, boost 0)"};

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

TEST_F(IogateDriver, UnloadReleasesMapLinkAndDeviceAndAllowsALaterLoad) {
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
