#include "driver/Iogate.h"

PVOID iogateAccessMap = NULL;

static const WCHAR deviceNameText[] = L"\\Device\\iogate";
static const WCHAR linkNameText[] = L"\\DosDevices\\iogate";

NTSTATUS NTAPI DriverEntry(PDRIVER_OBJECT driverObject, PUNICODE_STRING registryPath) {
  UNICODE_STRING deviceName;
  UNICODE_STRING linkName;
  PDEVICE_OBJECT deviceObject = NULL;
  NTSTATUS status;
  PUCHAR map;
  IogatePortBlock blocks[IOGATE_MAX_PORT_BLOCKS];
  ULONG blockCount = 0;

  /* Without Tesvo's list of ports nothing could be opened safely: the load fails. */
  status = IogateReadPortBlocks(registryPath, blocks, &blockCount);
  if (!NT_SUCCESS(status)) {
    return status;
  }

  map = (PUCHAR)MmAllocateNonCachedMemory(IOGATE_MAP_BYTES);
  if (map == NULL) {
    return STATUS_INSUFFICIENT_RESOURCES;
  }
  IogateFillAccessMap(map, blocks, blockCount);

  RtlInitUnicodeString(&deviceName, deviceNameText);
  RtlInitUnicodeString(&linkName, linkNameText);

  /* Secure open: the I/O manager checks the device's access list for a name inside its
     namespace too (\\.\IOGATE\x), which it would otherwise leave to the driver. */
  status = IoCreateDevice(driverObject, 0, &deviceName, FILE_DEVICE_UNKNOWN,
                          FILE_DEVICE_SECURE_OPEN, FALSE, &deviceObject);
  if (!NT_SUCCESS(status)) {
    MmFreeNonCachedMemory(map, IOGATE_MAP_BYTES);
    return status;
  }

  /* Before the link exists, so that no user-mode name ever reaches an open device. */
  status = IogateRestrictAccess(deviceObject);
  if (!NT_SUCCESS(status)) {
    IoDeleteDevice(deviceObject);
    MmFreeNonCachedMemory(map, IOGATE_MAP_BYTES);
    return status;
  }

  status = IoCreateSymbolicLink(&linkName, &deviceName);
  if (!NT_SUCCESS(status)) {
    IoDeleteDevice(deviceObject);
    MmFreeNonCachedMemory(map, IOGATE_MAP_BYTES);
    return status;
  }

  iogateAccessMap = map;
  driverObject->MajorFunction[IRP_MJ_CREATE] = IogateCreate;
  driverObject->DriverUnload = IogateUnload;
  return STATUS_SUCCESS;
}

/* A process that was granted access keeps it: its permission map number stays set. */
VOID NTAPI IogateUnload(PDRIVER_OBJECT driverObject) {
  UNICODE_STRING linkName;

  if (iogateAccessMap != NULL) {
    MmFreeNonCachedMemory(iogateAccessMap, IOGATE_MAP_BYTES);
    iogateAccessMap = NULL;
  }
  RtlInitUnicodeString(&linkName, linkNameText);
  IoDeleteSymbolicLink(&linkName);
  IoDeleteDevice(driverObject->DeviceObject);
}
