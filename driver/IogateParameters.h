#pragma once

/* What Tesvo writes to the IOGATE service's Parameters key before it starts the service, and
   the driver reads when it loads: the value "PortBlocks", of type REG_BINARY, a list of the
   register blocks to open, each a base port and a count of registers, both 16-bit little
   endian. Plain C, shared by the driver and the Windows DriverLoader. */

#define IOGATE_PARAMETERS_KEY L"Parameters"
#define IOGATE_PORT_BLOCKS_VALUE L"PortBlocks"
/* The service key below HKEY_LOCAL_MACHINE, as user mode names it. */
#define IOGATE_SERVICE_KEY L"SYSTEM\\CurrentControlSet\\Services\\IOGATE"

#define IOGATE_MAX_PORT_BLOCKS 16u
#define IOGATE_MAX_BLOCK_REGISTERS 8u
#define IOGATE_PORT_BLOCK_BYTES 4u
