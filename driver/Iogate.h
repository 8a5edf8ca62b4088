#pragma once

#include "driver/KernelApi.h"

// iogate: one device, "\Device\iogate" (user mode: "\\.\IOGATE"); opening it lets the
// opening process execute port instructions on every I/O port for the rest of its life.

#define IOGATE_MAP_BYTES 8192u
#define IOGATE_MAP_NUMBER 1u

#ifdef __cplusplus
extern "C" {
#endif

NTSTATUS NTAPI DriverEntry(PDRIVER_OBJECT driverObject, PUNICODE_STRING registryPath);
NTSTATUS NTAPI IogateCreate(PDEVICE_OBJECT deviceObject, PIRP irp);
VOID NTAPI IogateUnload(PDRIVER_OBJECT driverObject);

// Restricts the device to the local system and the administrators group, full access each.
NTSTATUS IogateRestrictAccess(PDEVICE_OBJECT deviceObject);

// The all-zero permission map every grant loads; NULL while the driver is not loaded.
extern PVOID iogateAccessMap;

#ifdef __cplusplus
}
#endif
