#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The families of parts that share one programming datasheet.
enum class ChipFamily {
  kF84,
  kF62x,
  kF62xA,
  kF87x,
  kF87xA,
  kF8788,
  kF629,
  kF6xx,
  kF88x,
  kF81x,
  kF716,
  kF7x,
  kF7x7,
};

// One simulated part: what sets it apart from the other parts of its family.
struct PartSpec {
  std::string_view name;  // canonical, without "PIC": "16F877A"
  ChipFamily family;
  uint16_t deviceId;  // the word at 0x2006 with the revision bits 0; 0: the part has none
  uint8_t revisionBits;
  uint16_t revision;  // the revision this simulated part reports unless told otherwise
  uint32_t programWords;
  uint32_t dataBytes;
  uint16_t config1Implemented;  // bits of 0x2007 that exist; the others read back as 1
  uint16_t config2Implemented;  // bits of 0x2008 that exist; 0: the part has no second word
  uint32_t missingCommands;     // bit n: command n of the family is absent on this part
  uint32_t latchWords = 0;      // program words one cycle writes, where parts of a family differ
  // Calibration words in configuration memory (Calibration::kWords): the first one's
  // address and how many follow it.
  uint32_t calibrationBase = 0;
  uint32_t calibrationCount = 0;
  // Every cycle of this part lasts at least this long, where its own datasheet gives a longer
  // time than its family's.
  int64_t minCycleNs = 0;
};

// The program words one cycle of this part writes.
uint32_t LatchWordsOf(const PartSpec& part);

std::span<const PartSpec> AllParts();

// "16F877A", "pic16f877a" and "PIC16F877A" all name the same part; null when unknown.
const PartSpec* FindPart(std::string_view name);
