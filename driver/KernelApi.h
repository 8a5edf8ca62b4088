#pragma once

// The kernel interface iogate is written against: the kernel headers of the Windows build, or
// the host stand-in through which the tests watch and steer every kernel call.
#if defined(IOGATE_HOST_STANDIN)
#include "tests/driver/KernelStandIn.h"
#else
#include <ntifs.h>

// Exported by ntoskrnl.exe on 32-bit x86 but declared in no kernel header. Map number 1 is
// the one spare I/O permission map; the access map is 8192 bytes, one bit per port, 0 = open.
NTKERNELAPI BOOLEAN NTAPI Ke386SetIoAccessMap(ULONG MapNumber, PVOID IoAccessMap);
NTKERNELAPI BOOLEAN NTAPI Ke386IoSetAccessProcess(PEPROCESS Process, ULONG MapNumber);
#endif
