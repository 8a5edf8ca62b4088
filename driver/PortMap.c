#include "driver/Iogate.h"

/* Only the blocks Tesvo named are its business: PCI configuration, CMOS, DMA, the video
   adapter beside LPT2 and every other port stay closed. */
void IogateFillAccessMap(PUCHAR map, const IogatePortBlock* blocks, ULONG count) {
  ULONG i;
  ULONG block;
  ULONG port;

  for (i = 0; i < IOGATE_MAP_BYTES; ++i) {
    map[i] = 0xFF;
  }
  for (block = 0; block < count; ++block) {
    for (port = blocks[block].base; port < (ULONG)blocks[block].base + blocks[block].count;
         ++port) {
      map[port >> 3] &= (UCHAR) ~(1u << (port & 7u));
    }
  }
}
