#include "image/FamilyTraits.h"

#include <array>

namespace {

using B = BeginCommand;
using W = WaitKind;
using E = CycleEnd;

// The word-by-word families program each word with one internally timed cycle, whatever the
// mode; data EEPROM bytes always erase themselves first.
constexpr AreaWriting kWordsProgramOnly = {
    .afterErase = {.command = B::kProgramOnly, .wait = W::kTPROG},
    .alone = {.command = B::kProgramOnly, .wait = W::kTPROG},
};
constexpr AreaWriting kWordsEraseProgram = {
    .afterErase = {.command = B::kEraseProgram, .wait = W::kTPROG},
    .alone = {.command = B::kEraseProgram, .wait = W::kTPROG},
};
constexpr AreaWriting kBytesEraseProgram = {
    .afterErase = {.command = B::kEraseProgram, .wait = W::kTDPROG},
    .alone = {.command = B::kEraseProgram, .wait = W::kTDPROG},
};

// 16F87/88: everything externally timed; a row is erased before it is programmed.
constexpr ProgrammingCycle k8788Program = {
    .command = B::kProgramOnly, .wait = W::kTPROG, .end = E::kEndProgramming};
constexpr ProgrammingCycle k8788Erase = {
    .command = B::kEraseProgram, .wait = W::kTPROG, .end = E::kEndProgramming};
constexpr ProgrammingCycle k8788DataProgram = {
    .command = B::kProgramOnly, .wait = W::kTDPROG, .end = E::kEndProgramming};
constexpr ProgrammingCycle k8788DataErase = {
    .command = B::kEraseProgram, .wait = W::kTDPROG, .end = E::kEndProgramming};

// 16F87xA: an erased chip takes externally timed cycles; a single area is written with
// internally timed erase/program cycles of the erase time.
constexpr ProgrammingCycle k87xAProgram = {
    .command = B::kProgramOnly, .wait = W::kTPROG, .end = E::kEndProgramming};
constexpr ProgrammingCycle k87xAEraseProgram = {.command = B::kEraseProgram, .wait = W::kTERA};

constexpr std::array kFamilies = {
    FamilyTraits{
        .devType = 0,
        .family = "16F84 style",
        .program = kWordsProgramOnly,
        .data = kBytesEraseProgram,
        .config = kWordsProgramOnly,
        .erase = EraseMethod::kCodeProtectSequence,
        .configEditor = ConfigEditorKind::kConf84,
    },
    FamilyTraits{
        // The 16F84 has no Begin Programming Only.
        .devType = 1,
        .family = "16F84 style",
        .program = kWordsEraseProgram,
        .data = kBytesEraseProgram,
        .config = kWordsEraseProgram,
        .erase = EraseMethod::kCodeProtectSequence,
        .configEditor = ConfigEditorKind::kConf84,
    },
    FamilyTraits{
        .devType = 2,
        .family = "16F627/628",
        .program = kWordsProgramOnly,
        .data = kBytesEraseProgram,
        .config = kWordsProgramOnly,
        .erase = EraseMethod::kCodeProtectSequence,
        .configEditor = ConfigEditorKind::kConf628,
        .codeProtectPairs = true,
    },
    FamilyTraits{
        .devType = 3,
        .family = "16F627A/628A/648A",
        .program = kWordsEraseProgram,
        .data = kBytesEraseProgram,
        .config = kWordsEraseProgram,
        .erase = EraseMethod::kBulkErase,
        .configEditor = ConfigEditorKind::kConf628,
    },
    FamilyTraits{
        .devType = 4,
        .family = "16F87x",
        .program = kWordsProgramOnly,
        .data = kBytesEraseProgram,
        .config = kWordsProgramOnly,
        .erase = EraseMethod::kCodeProtectSequence,
        .configEditor = ConfigEditorKind::kConf8XX,
    },
    FamilyTraits{
        .devType = 5,
        .family = "16F87/88",
        .configWords = 2,
        .program =
            {
                .layout = AreaLayout::kLatched,
                .blockWords = 32,
                .latchWords = 4,
                .afterErase = k8788Program,
                .alone = k8788Program,
                .rowErase = k8788Erase,
                .eraseWords = 32,
            },
        .data =
            {
                .layout = AreaLayout::kLatched,
                .blockWords = 8,
                .latchWords = 1,
                .afterErase = k8788DataProgram,
                .alone = k8788DataProgram,
                .rowErase = k8788DataErase,
                .eraseWords = 1,
            },
        .config =
            {
                .layout = AreaLayout::kLatched,
                .blockWords = 4,
                .latchWords = 4,
                .afterErase = k8788Program,
                .alone = k8788Program,
                .rowErase = k8788Erase,
                .eraseWords = 4,
            },
        .erase = EraseMethod::kChipErase,
        .configEditor = ConfigEditorKind::kConf8788,
    },
    FamilyTraits{
        .devType = 6,
        .family = "16F87xA",
        .program =
            {
                .layout = AreaLayout::kLatched,
                .blockWords = 8,
                .latchWords = 8,
                .afterErase = k87xAProgram,
                .alone = k87xAEraseProgram,
            },
        .data =
            {
                .layout = AreaLayout::kLatched,
                .blockWords = 1,
                .latchWords = 1,
                .afterErase = {.command = B::kProgramOnly,
                               .wait = W::kTDPROG,
                               .end = E::kEndProgramming},
                .alone = k87xAEraseProgram,
                .afterEraseOnSerial =
                    ProgrammingCycle{
                        .command = B::kEraseProgram, .wait = W::kTERA, .end = E::kEndProgramming},
            },
        .config =
            {
                .layout = AreaLayout::kLatched,
                .blockWords = 4,
                .latchWords = 4,
                .afterErase = k87xAProgram,
                .alone = k87xAEraseProgram,
            },
        .erase = EraseMethod::kChipErase,
        .configEditor = ConfigEditorKind::kConf8XXA,
    },
    FamilyTraits{
        // Handled as family 0, with the raw hexadecimal entry for its configuration word.
        .devType = std::nullopt,
        .family = "handled as 0",
        .program = kWordsProgramOnly,
        .data = kBytesEraseProgram,
        .config = kWordsProgramOnly,
        .erase = EraseMethod::kCodeProtectSequence,
        .configEditor = ConfigEditorKind::kConfEtc,
    },
};

static_assert(!kFamilies.back().devType.has_value(), "the row for unknown families comes last");

}  // namespace

const FamilyTraits& FamilyTraitsOf(int32_t devType) {
  for (const FamilyTraits& row : kFamilies) {
    if (row.devType == devType) return row;
  }
  return kFamilies.back();
}

std::span<const FamilyTraits> AllFamilyTraits() {
  return kFamilies;
}

int32_t WaitOf(const DeviceInfo& device, WaitKind kind) {
  switch (kind) {
    case WaitKind::kTERA:
      return device.waitTERA;
    case WaitKind::kTPROG:
      return device.waitTPROG;
    case WaitKind::kTDPROG:
      return device.waittDPROG;
  }
  return device.waitTPROG;
}
