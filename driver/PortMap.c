#include "driver/Iogate.h"

typedef struct IogatePortBlock {
  USHORT base;
  USHORT count;
} IogatePortBlock;

/* The register blocks of LPT1-LPT3 and COM1-COM4 in the order of Tesvo's port table, which the
   host tests hold this table to: a parallel port decodes data, status and control, a UART eight
   registers. Nothing else on the machine is Tesvo's business: PCI configuration, CMOS, DMA
   and the video adapter beside LPT2 stay closed. */
static const IogatePortBlock portBlocks[] = {
    {.base = 0x378, .count = 3}, {.base = 0x3BC, .count = 3}, {.base = 0x278, .count = 3},
    {.base = 0x3F8, .count = 8}, {.base = 0x2F8, .count = 8}, {.base = 0x3E8, .count = 8},
    {.base = 0x2E8, .count = 8},
};

void IogateFillAccessMap(PUCHAR map) {
  ULONG i;
  ULONG block;
  ULONG port;

  for (i = 0; i < IOGATE_MAP_BYTES; ++i) {
    map[i] = 0xFF;
  }
  for (block = 0; block < sizeof(portBlocks) / sizeof(portBlocks[0]); ++block) {
    for (port = portBlocks[block].base; port < portBlocks[block].base + portBlocks[block].count;
         ++port) {
      map[port >> 3] &= (UCHAR) ~(1u << (port & 7u));
    }
  }
}
