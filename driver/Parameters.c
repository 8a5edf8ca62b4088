#include "driver/Iogate.h"

/* Room for the value's header and the most blocks it may hold: a longer value is refused by
   its length or, past the room, by the kernel (STATUS_BUFFER_OVERFLOW). */
#define IOGATE_VALUE_BYTES \
  (sizeof(KEY_VALUE_PARTIAL_INFORMATION) + IOGATE_MAX_PORT_BLOCKS * IOGATE_PORT_BLOCK_BYTES)

static NTSTATUS OpenKey(PHANDLE key, PUNICODE_STRING name, HANDLE root) {
  OBJECT_ATTRIBUTES attributes;
  InitializeObjectAttributes(&attributes, name, OBJ_CASE_INSENSITIVE | OBJ_KERNEL_HANDLE, root,
                             NULL);
  return ZwOpenKey(key, KEY_READ, &attributes);
}

static NTSTATUS QueryBlocks(HANDLE parameters, PKEY_VALUE_PARTIAL_INFORMATION value) {
  UNICODE_STRING valueName;
  ULONG resultLength = 0;
  RtlInitUnicodeString(&valueName, IOGATE_PORT_BLOCKS_VALUE);
  return ZwQueryValueKey(parameters, &valueName, KeyValuePartialInformation, value,
                         IOGATE_VALUE_BYTES, &resultLength);
}

static NTSTATUS ReadValue(PUNICODE_STRING registryPath, PKEY_VALUE_PARTIAL_INFORMATION value) {
  UNICODE_STRING parametersName;
  HANDLE service;
  HANDLE parameters;
  NTSTATUS status = OpenKey(&service, registryPath, NULL);
  if (!NT_SUCCESS(status)) {
    return status;
  }
  RtlInitUnicodeString(&parametersName, IOGATE_PARAMETERS_KEY);
  status = OpenKey(&parameters, &parametersName, service);
  ZwClose(service);
  if (!NT_SUCCESS(status)) {
    return status;
  }
  status = QueryBlocks(parameters, value);
  ZwClose(parameters);
  return status;
}

static USHORT LittleEndian16(const UCHAR* bytes) {
  return (USHORT)(bytes[0] | (bytes[1] << 8));
}

NTSTATUS IogateReadPortBlocks(PUNICODE_STRING registryPath, IogatePortBlock* blocks, ULONG* count) {
  ULONG buffer[(IOGATE_VALUE_BYTES + sizeof(ULONG)) / sizeof(ULONG)];
  const PKEY_VALUE_PARTIAL_INFORMATION value = (PKEY_VALUE_PARTIAL_INFORMATION)buffer;
  ULONG block;
  NTSTATUS status = ReadValue(registryPath, value);

  *count = 0;
  if (!NT_SUCCESS(status)) {
    return status;
  }
  if (value->Type != REG_BINARY || value->DataLength == 0 ||
      value->DataLength % IOGATE_PORT_BLOCK_BYTES != 0 ||
      value->DataLength > IOGATE_MAX_PORT_BLOCKS * IOGATE_PORT_BLOCK_BYTES) {
    return STATUS_INVALID_PARAMETER;
  }
  for (block = 0; block < value->DataLength / IOGATE_PORT_BLOCK_BYTES; ++block) {
    const UCHAR* bytes = value->Data + block * IOGATE_PORT_BLOCK_BYTES;
    const USHORT base = LittleEndian16(bytes);
    const USHORT registers = LittleEndian16(bytes + 2);
    if (base == 0 || registers == 0 || registers > IOGATE_MAX_BLOCK_REGISTERS ||
        (ULONG)base + registers > 0x10000u) {
      *count = 0;
      return STATUS_INVALID_PARAMETER;
    }
    blocks[block].base = base;
    blocks[block].count = registers;
    *count = block + 1;
  }
  return STATUS_SUCCESS;
}
