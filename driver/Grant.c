#include "driver/Iogate.h"

/* Runs in the context of the opening process. Every grant loads the same all-zero map, so
   concurrent opens need no lock and a second open changes nothing. */
NTSTATUS NTAPI IogateCreate(PDEVICE_OBJECT deviceObject, PIRP irp) {
  (void)deviceObject;

  Ke386IoSetAccessProcess(IoGetCurrentProcess(), IOGATE_MAP_NUMBER);
  Ke386SetIoAccessMap(IOGATE_MAP_NUMBER, iogateAccessMap);

  irp->IoStatus.Status = STATUS_SUCCESS;
  irp->IoStatus.Information = 0;
  IoCompleteRequest(irp, IO_NO_INCREMENT);
  return STATUS_SUCCESS;
}
