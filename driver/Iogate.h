#pragma once

#include "driver/IogateParameters.h"
#include "driver/KernelApi.h"

// iogate: one device, "\Device\iogate" (user mode: "\\.\IOGATE"); opening the device itself,
// not a name inside it, lets the opening process execute port instructions on the register
// blocks its service's parameters name (Tesvo's seven ports, each where tesvo.ini has it) for
// the rest of its life, and on no other port.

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

typedef struct IogatePortBlock {
  USHORT base;
  USHORT count;
} IogatePortBlock;

// The port blocks of the value IOGATE_PORT_BLOCKS_VALUE below the Parameters key of the
// service key `registryPath`, at most IOGATE_MAX_PORT_BLOCKS; their number in `count`. A
// missing key or value fails with the kernel's status; a value that is no REG_BINARY, holds
// no block or a part of one, too many, or a block without registers, with more than
// IOGATE_MAX_BLOCK_REGISTERS, at port 0 or past 0xFFFF, with STATUS_INVALID_PARAMETER.
NTSTATUS IogateReadPortBlocks(PUNICODE_STRING registryPath, IogatePortBlock* blocks, ULONG* count);

// Writes the permission map of IOGATE_MAP_BYTES bytes, one bit per port, a clear bit opening
// its port: the registers of the `count` blocks open, every other port closed.
void IogateFillAccessMap(PUCHAR map, const IogatePortBlock* blocks, ULONG count);

// The permission map every grant loads, filled at load; NULL while the driver is not loaded.
extern PVOID iogateAccessMap;

#ifdef __cplusplus
}
#endif
