#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tests/driver/KernelStandIn.h"

// The tests' side of the kernel stand-in: the journal of the calls the driver made, the
// routines made to fail, and what is still allocated.
namespace kernel_standin {

// Forgets every call, failure and object; the next objects are numbered from 1 again.
void Reset();

// From now on every call of `routine` fails with `status` (an allocation returns NULL).
void Fail(std::string_view routine, NTSTATUS status);

// The process IoGetCurrentProcess returns: "process<id>" in the journal.
void SetCurrentProcess(int id);

// Gives the registry key `key` (its full kernel path, e.g.
// "\Registry\Machine\System\CurrentControlSet\Services\IOGATE\Parameters") the value
// `name` of `type` with the bytes `data`; the key and the keys above it exist from then on.
void SetRegistryValue(std::string_view key, std::string_view name, ULONG type,
                      std::vector<uint8_t> data);

// One line per recorded call, e.g. "IoDeleteDevice(device1)".
const std::vector<std::string>& Journal();

// The bytes of the map as the last Ke386SetIoAccessMap call loaded it; empty before any.
const std::vector<uint8_t>& LoadedMap();

struct Leftovers {
  int memoryBlocks = 0;
  int devices = 0;
  int symbolicLinks = 0;
  int handles = 0;
  bool operator==(const Leftovers&) const = default;
};
Leftovers Live();

}  // namespace kernel_standin
