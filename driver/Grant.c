#include "driver/Iogate.h"

/* The device itself has no namespace: an open of a name inside it is no open of the device and
   gets nothing, whatever the I/O manager let through. */
static BOOLEAN OpensTheDeviceItself(PIRP irp) {
  const PIO_STACK_LOCATION stack = IoGetCurrentIrpStackLocation(irp);
  return stack->FileObject != NULL && stack->FileObject->FileName.Length == 0;
}

/* Runs in the context of the opening process. The map is written once at load and every grant
   loads that same map, so concurrent opens need no lock and a second open changes nothing. */
NTSTATUS NTAPI IogateCreate(PDEVICE_OBJECT deviceObject, PIRP irp) {
  NTSTATUS status = STATUS_ACCESS_DENIED;
  (void)deviceObject;

  if (OpensTheDeviceItself(irp)) {
    Ke386IoSetAccessProcess(IoGetCurrentProcess(), IOGATE_MAP_NUMBER);
    Ke386SetIoAccessMap(IOGATE_MAP_NUMBER, iogateAccessMap);
    status = STATUS_SUCCESS;
  }

  irp->IoStatus.Status = status;
  irp->IoStatus.Information = 0;
  IoCompleteRequest(irp, IO_NO_INCREMENT);
  return status;
}
