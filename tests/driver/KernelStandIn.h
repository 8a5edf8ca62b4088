#pragma once

/* Stand-in for the kernel interface iogate uses, so that the driver's own source builds and
   runs on the host. Types carry only what the driver touches; the routines are recorded and
   steered by the tests through KernelStandInControl.h. Values are those of 32-bit Windows. */

#include <stddef.h>
#include <stdint.h>
#include <wchar.h>

#ifdef __cplusplus
extern "C" {
#endif

#define NTAPI
#define VOID void
#define FALSE 0
#define TRUE 1

typedef int32_t NTSTATUS;
typedef uint32_t ULONG;
typedef uint16_t USHORT;
typedef uint8_t UCHAR;
typedef UCHAR* PUCHAR;
typedef UCHAR BOOLEAN;
typedef void* PVOID;
typedef void* HANDLE;
typedef HANDLE* PHANDLE;
typedef uintptr_t ULONG_PTR;
typedef wchar_t WCHAR;
typedef WCHAR* PWSTR;
typedef const WCHAR* PCWSTR;
typedef ULONG ACCESS_MASK;
typedef ULONG SECURITY_INFORMATION;
typedef char KPROCESSOR_MODE;
typedef void* PSID;
typedef void* POBJECT_TYPE;
typedef void* PACCESS_STATE;

#define NT_SUCCESS(status) ((NTSTATUS)(status) >= 0)
#define STATUS_SUCCESS ((NTSTATUS)0x00000000)
#define STATUS_UNSUCCESSFUL ((NTSTATUS)0xC0000001)
#define STATUS_INVALID_PARAMETER ((NTSTATUS)0xC000000D)
#define STATUS_ACCESS_DENIED ((NTSTATUS)0xC0000022)
#define STATUS_OBJECT_NAME_COLLISION ((NTSTATUS)0xC0000035)
#define STATUS_ALLOTTED_SPACE_EXCEEDED ((NTSTATUS)0xC0000099)
#define STATUS_INSUFFICIENT_RESOURCES ((NTSTATUS)0xC000009A)
#define STATUS_BUFFER_TOO_SMALL ((NTSTATUS)0xC0000023)
#define STATUS_UNKNOWN_REVISION ((NTSTATUS)0xC0000058)
#define STATUS_OBJECT_NAME_NOT_FOUND ((NTSTATUS)0xC0000034)
#define STATUS_BUFFER_OVERFLOW ((NTSTATUS)0x80000005)

#define FILE_DEVICE_UNKNOWN 0x00000022
#define FILE_DEVICE_SECURE_OPEN 0x00000100
#define IRP_MJ_CREATE 0x00
#define IRP_MJ_MAXIMUM_FUNCTION 0x1b
#define IO_NO_INCREMENT 0
#define OBJ_KERNEL_HANDLE 0x00000200L
#define KernelMode 0
#define WRITE_DAC 0x00040000L
#define FILE_ALL_ACCESS 0x001F01FFL
#define DACL_SECURITY_INFORMATION 0x00000004L
#define ACL_REVISION 2
#define SECURITY_DESCRIPTOR_REVISION 1
#define OBJ_CASE_INSENSITIVE 0x00000040L
#define KEY_READ 0x00020019L
#define REG_SZ 1
#define REG_BINARY 3

typedef struct UNICODE_STRING {
  USHORT Length;
  USHORT MaximumLength;
  PWSTR Buffer;
} UNICODE_STRING, *PUNICODE_STRING;

typedef struct OBJECT_ATTRIBUTES {
  ULONG Length;
  HANDLE RootDirectory;
  PUNICODE_STRING ObjectName;
  ULONG Attributes;
  PVOID SecurityDescriptor;
  PVOID SecurityQualityOfService;
} OBJECT_ATTRIBUTES, *POBJECT_ATTRIBUTES;

/* A macro in the kernel headers too. */
#define InitializeObjectAttributes(p, n, a, r, s) \
  {                                               \
    (p)->Length = sizeof(OBJECT_ATTRIBUTES);      \
    (p)->RootDirectory = (r);                     \
    (p)->Attributes = (a);                        \
    (p)->ObjectName = (n);                        \
    (p)->SecurityDescriptor = (s);                \
    (p)->SecurityQualityOfService = NULL;         \
  }

typedef enum KEY_VALUE_INFORMATION_CLASS {
  KeyValueBasicInformation,
  KeyValueFullInformation,
  KeyValuePartialInformation
} KEY_VALUE_INFORMATION_CLASS;

typedef struct KEY_VALUE_PARTIAL_INFORMATION {
  ULONG TitleIndex;
  ULONG Type;
  ULONG DataLength;
  UCHAR Data[1];
} KEY_VALUE_PARTIAL_INFORMATION, *PKEY_VALUE_PARTIAL_INFORMATION;

typedef struct DEVICE_OBJECT {
  int id; /* numbered by the stand-in in creation order, from 1 */
} DEVICE_OBJECT, *PDEVICE_OBJECT;

typedef struct IO_STATUS_BLOCK {
  NTSTATUS Status;
  ULONG_PTR Information;
} IO_STATUS_BLOCK;

typedef struct FILE_OBJECT {
  UNICODE_STRING FileName; /* what follows the device's name in the opened path */
} FILE_OBJECT, *PFILE_OBJECT;

typedef struct IO_STACK_LOCATION {
  PFILE_OBJECT FileObject;
} IO_STACK_LOCATION, *PIO_STACK_LOCATION;

typedef struct IRP {
  IO_STATUS_BLOCK IoStatus;
  PIO_STACK_LOCATION currentStackLocation; /* the kernel keeps it in Tail.Overlay */
} IRP, *PIRP;

/* An inline accessor in the kernel headers too, not an imported routine. */
static inline PIO_STACK_LOCATION IoGetCurrentIrpStackLocation(PIRP irp) {
  return irp->currentStackLocation;
}

struct DRIVER_OBJECT;
typedef NTSTATUS(NTAPI* PDRIVER_DISPATCH)(PDEVICE_OBJECT, PIRP);
typedef VOID(NTAPI* PDRIVER_UNLOAD)(struct DRIVER_OBJECT*);

typedef struct DRIVER_OBJECT {
  PDEVICE_OBJECT DeviceObject;
  PDRIVER_UNLOAD DriverUnload;
  PDRIVER_DISPATCH MajorFunction[IRP_MJ_MAXIMUM_FUNCTION + 1];
} DRIVER_OBJECT, *PDRIVER_OBJECT;

typedef struct EPROCESS {
  int id;
} EPROCESS, *PEPROCESS;

/* The ACL header and ACE layouts are the kernel's: the driver sizes its buffer by them. */
typedef struct ACL {
  UCHAR AclRevision;
  UCHAR Sbz1;
  USHORT AclSize;
  USHORT AceCount;
  USHORT Sbz2;
} ACL, *PACL;

typedef struct ACCESS_ALLOWED_ACE {
  UCHAR AceType;
  UCHAR AceFlags;
  USHORT AceSize;
  ACCESS_MASK Mask;
  ULONG SidStart;
} ACCESS_ALLOWED_ACE;

typedef struct SECURITY_DESCRIPTOR {
  ULONG revision;
  BOOLEAN daclPresent;
  BOOLEAN daclDefaulted;
  PACL dacl;
} SECURITY_DESCRIPTOR, *PSECURITY_DESCRIPTOR;

PVOID NTAPI MmAllocateNonCachedMemory(size_t numberOfBytes);
VOID NTAPI MmFreeNonCachedMemory(PVOID baseAddress, size_t numberOfBytes);
VOID NTAPI RtlInitUnicodeString(PUNICODE_STRING destination, PCWSTR source);
NTSTATUS NTAPI IoCreateDevice(PDRIVER_OBJECT driverObject, ULONG deviceExtensionSize,
                              PUNICODE_STRING deviceName, ULONG deviceType,
                              ULONG deviceCharacteristics, BOOLEAN exclusive,
                              PDEVICE_OBJECT* deviceObject);
NTSTATUS NTAPI IoCreateSymbolicLink(PUNICODE_STRING symbolicLinkName, PUNICODE_STRING deviceName);
NTSTATUS NTAPI IoDeleteSymbolicLink(PUNICODE_STRING symbolicLinkName);
VOID NTAPI IoDeleteDevice(PDEVICE_OBJECT deviceObject);
PEPROCESS NTAPI IoGetCurrentProcess(void);
BOOLEAN NTAPI Ke386IoSetAccessProcess(PEPROCESS process, ULONG mapNumber);
BOOLEAN NTAPI Ke386SetIoAccessMap(ULONG mapNumber, PVOID ioAccessMap);
VOID IofCompleteRequest(PIRP irp, char priorityBoost);
#define IoCompleteRequest IofCompleteRequest

NTSTATUS NTAPI RtlCreateSecurityDescriptor(PSECURITY_DESCRIPTOR securityDescriptor, ULONG revision);
NTSTATUS NTAPI RtlCreateAcl(PACL acl, ULONG aclLength, ULONG aclRevision);
NTSTATUS NTAPI RtlAddAccessAllowedAce(PACL acl, ULONG aceRevision, ACCESS_MASK accessMask,
                                      PSID sid);
NTSTATUS NTAPI RtlSetDaclSecurityDescriptor(PSECURITY_DESCRIPTOR securityDescriptor,
                                            BOOLEAN daclPresent, PACL dacl, BOOLEAN daclDefaulted);
NTSTATUS NTAPI ObOpenObjectByPointer(PVOID object, ULONG handleAttributes,
                                     PACCESS_STATE passedAccessState, ACCESS_MASK desiredAccess,
                                     POBJECT_TYPE objectType, KPROCESSOR_MODE accessMode,
                                     PHANDLE handle);
NTSTATUS NTAPI ZwSetSecurityObject(HANDLE handle, SECURITY_INFORMATION securityInformation,
                                   PSECURITY_DESCRIPTOR securityDescriptor);
NTSTATUS NTAPI ZwClose(HANDLE handle);
NTSTATUS NTAPI ZwOpenKey(PHANDLE keyHandle, ACCESS_MASK desiredAccess,
                         POBJECT_ATTRIBUTES objectAttributes);
NTSTATUS NTAPI ZwQueryValueKey(HANDLE keyHandle, PUNICODE_STRING valueName,
                               KEY_VALUE_INFORMATION_CLASS keyValueInformationClass,
                               PVOID keyValueInformation, ULONG length, ULONG* resultLength);

#ifdef __cplusplus
}
#endif
