#include "driver/Iogate.h"

/* A SID with room for two sub-authorities, laid out as the kernel reads one. */
typedef struct IogateSid {
  UCHAR revision;
  UCHAR subAuthorityCount;
  UCHAR identifierAuthority[6];
  ULONG subAuthority[2];
} IogateSid;

#define IOGATE_SID_BYTES(count) (8u + 4u * (count))
#define IOGATE_ACE_BYTES(sidBytes) (sizeof(ACCESS_ALLOWED_ACE) - sizeof(ULONG) + (sidBytes))
#define IOGATE_ACL_BYTES \
  (sizeof(ACL) + IOGATE_ACE_BYTES(IOGATE_SID_BYTES(1)) + IOGATE_ACE_BYTES(IOGATE_SID_BYTES(2)))

/* S-1-5-<first>[-<second>]: a SID of the NT authority. */
static void BuildNtAuthoritySid(IogateSid* sid, UCHAR count, ULONG first, ULONG second) {
  ULONG i;
  sid->revision = 1;
  sid->subAuthorityCount = count;
  for (i = 0; i < 5; ++i) {
    sid->identifierAuthority[i] = 0;
  }
  sid->identifierAuthority[5] = 5;
  sid->subAuthority[0] = first;
  sid->subAuthority[1] = second;
}

NTSTATUS IogateRestrictAccess(PDEVICE_OBJECT deviceObject) {
  IogateSid localSystem;
  IogateSid administrators;
  ULONG aclBuffer[16];
  PACL acl = (PACL)aclBuffer;
  SECURITY_DESCRIPTOR descriptor;
  HANDLE handle;
  NTSTATUS status;

  _Static_assert(IOGATE_ACL_BYTES <= sizeof(aclBuffer), "the DACL must fit its buffer");

  BuildNtAuthoritySid(&localSystem, 1, 18, 0);      /* S-1-5-18 */
  BuildNtAuthoritySid(&administrators, 2, 32, 544); /* S-1-5-32-544 */

  status = RtlCreateSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION);
  if (!NT_SUCCESS(status)) {
    return status;
  }
  status = RtlCreateAcl(acl, IOGATE_ACL_BYTES, ACL_REVISION);
  if (!NT_SUCCESS(status)) {
    return status;
  }
  status = RtlAddAccessAllowedAce(acl, ACL_REVISION, FILE_ALL_ACCESS, &localSystem);
  if (!NT_SUCCESS(status)) {
    return status;
  }
  status = RtlAddAccessAllowedAce(acl, ACL_REVISION, FILE_ALL_ACCESS, &administrators);
  if (!NT_SUCCESS(status)) {
    return status;
  }
  status = RtlSetDaclSecurityDescriptor(&descriptor, TRUE, acl, FALSE);
  if (!NT_SUCCESS(status)) {
    return status;
  }

  status = ObOpenObjectByPointer(deviceObject, OBJ_KERNEL_HANDLE, NULL, WRITE_DAC, NULL, KernelMode,
                                 &handle);
  if (!NT_SUCCESS(status)) {
    return status;
  }
  status = ZwSetSecurityObject(handle, DACL_SECURITY_INFORMATION, &descriptor);
  ZwClose(handle);
  return status;
}
