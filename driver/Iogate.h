#pragma once

#include "driver/KernelApi.h"

// iogate: one device, "\Device\iogate" (user mode: "\\.\IOGATE"); opening the device itself,
// not a name inside it, lets the opening process execute port instructions on the registers of
// LPT1-LPT3 and COM1-COM4 for the rest of its life, and on no other port.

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

// Writes the permission map of IOGATE_MAP_BYTES bytes, one bit per port, a clear bit opening
// its port: the ports' registers open, every other port closed.
void IogateFillAccessMap(PUCHAR map);

// The permission map every grant loads, filled at load; NULL while the driver is not loaded.
extern PVOID iogateAccessMap;

#ifdef __cplusplus
}
#endif
