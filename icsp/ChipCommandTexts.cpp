#include "icsp/ChipCommandTexts.h"

#include <cstdio>

#include "icsp/CalibrationTexts.h"

namespace chip_texts {
namespace {

struct AreaRow {
  MemoryArea area;
  AreaTexts ChipCommandTexts::*texts;
  bool hasAddress;
};

constexpr AreaRow kAreaRows[] = {
    {.area = MemoryArea::kProgram, .texts = &ChipCommandTexts::program, .hasAddress = true},
    {.area = MemoryArea::kData, .texts = &ChipCommandTexts::data, .hasAddress = true},
    {.area = MemoryArea::kConfig, .texts = &ChipCommandTexts::config, .hasAddress = false},
};

const AreaRow* RowOf(MemoryArea area) {
  for (const AreaRow& row : kAreaRows) {
    if (row.area == area) return &row;
  }
  return nullptr;
}

const AreaTexts& TextsOf(const AreaRow& row) {
  return ChipCommandText().*row.texts;
}

// One line for each protected area.
std::string ProtectedLines(const ProtectedAreas& areas, std::string_view program,
                           std::string_view data) {
  std::string text;
  if (areas.program) text += program;
  if (areas.data) {
    if (!text.empty()) text += '\n';
    text += data;
  }
  return text;
}

std::string AddressLine(int32_t index) {
  char address[16];
  std::snprintf(address, sizeof address, "%04x", static_cast<unsigned>(index));
  return Fill(ChipCommandText().addressLine, {address});
}

struct Completion {
  ChipCommand command;
  Text ChipCommandTexts::*text;
  bool withSeconds = false;
};

constexpr Completion kCompletions[] = {
    {.command = ChipCommand::kWriteAll,
     .text = &ChipCommandTexts::writeAllDone,
     .withSeconds = true},
    {.command = ChipCommand::kWriteProgram,
     .text = &ChipCommandTexts::writeProgramDone,
     .withSeconds = true},
    {.command = ChipCommand::kWriteData, .text = &ChipCommandTexts::writeDataDone},
    {.command = ChipCommand::kWriteConfig, .text = &ChipCommandTexts::writeConfigDone},
    {.command = ChipCommand::kVerify, .text = &ChipCommandTexts::verifyDone},
    {.command = ChipCommand::kRead, .text = &ChipCommandTexts::readDone},
    {.command = ChipCommand::kErase, .text = &ChipCommandTexts::eraseDone},
};

}  // namespace

const ChipCommandTexts& ChipCommandText() {
  return ForLanguage(kChipCommandTextsJapanese, kChipCommandTextsEnglish);
}

std::string MismatchText(const PartMismatch& mismatch) {
  std::string chip;
  if (mismatch.chipName) {
    chip = *mismatch.chipName;
  } else {
    // The row's devid drops the five revision bits: the word shows them as zeros.
    char word[16];
    std::snprintf(word, sizeof word, "ID:%04XH", static_cast<unsigned>(mismatch.chipDevid) << 5);
    chip = word;
  }
  return Fill(ChipCommandText().mismatch, {mismatch.selected, chip});
}

std::string FailureText(ChipCommand command, const AreaOutcome& area, bool withAddress) {
  const AreaRow* row = RowOf(area.area);
  if (row == nullptr) return {};
  const AreaTexts& texts = TextsOf(*row);
  std::string text(WritesChip(command) ? texts.writeFailed : texts.verifyFailed);
  if (withAddress && row->hasAddress && area.firstFail >= 0) text += AddressLine(area.firstFail);
  return text;
}

std::optional<std::string> FaultText(const ChipOutcome& outcome) {
  const ChipCommandTexts& texts = ChipCommandText();
  switch (outcome.fault) {
    case ChipFault::kNone:
      return std::nullopt;
    case ChipFault::kNoAnswer:
      return std::string(texts.noAnswer) + std::string(texts.checkSocket);
    case ChipFault::kStoppedAnswering:
      return std::string(texts.stoppedAnswering) + std::string(texts.checkSocket);
    case ChipFault::kProtected:
      return ProtectedLines(outcome.protection, texts.programUncomparable, texts.dataUncomparable);
    case ChipFault::kNeedsVppFirst:
      return std::string(texts.noAnswer) + std::string(texts.needsVppFirst);
    case ChipFault::kOutOfReach:
      return std::string(texts.outOfReach);
    case ChipFault::kNotSaved:
      return std::string(texts.notSaved) + outcome.notSavedReason;
    case ChipFault::kNotErased: {
      std::string text(texts.notErased);
      if (const AreaRow* row = outcome.failedArea ? RowOf(*outcome.failedArea) : nullptr) {
        text += '\n';
        text += TextsOf(*row).name;
        if (outcome.firstFailAddress >= 0) text += AddressLine(outcome.firstFailAddress);
      }
      return text;
    }
    case ChipFault::kPassUnanswered:
      return std::string(texts.noAnswer) + std::string(texts.passUnanswered) +
             std::string(texts.checkSocket);
    case ChipFault::kCalibrationUnknown:
      if (!outcome.calibration) return std::nullopt;
      return calibration_texts::UnknownText(*outcome.calibration);
    case ChipFault::kCalibrationNotKept:
      if (!outcome.calibration) return std::nullopt;
      return calibration_texts::NotKeptText(*outcome.calibration);
    case ChipFault::kWrongPart:
      if (!outcome.mismatch) return std::nullopt;
      return MismatchText(*outcome.mismatch);
    case ChipFault::kUnsteadyRead: {
      std::string text(texts.unsteadyRead);
      if (const AreaRow* row = outcome.failedArea ? RowOf(*outcome.failedArea) : nullptr) {
        text += TextsOf(*row).name;
        if (row->hasAddress && outcome.firstFailAddress >= 0) {
          text += AddressLine(outcome.firstFailAddress);
        }
      }
      return text;
    }
  }
  return std::nullopt;
}

std::optional<std::string> ProtectionText(const ChipOutcome& outcome) {
  if (!outcome.ok || !outcome.protection.Any()) return std::nullopt;  // a read's alone
  const ChipCommandTexts& texts = ChipCommandText();
  return ProtectedLines(outcome.protection, texts.programProtected, texts.dataProtected);
}

std::optional<std::string> ClosingText(ChipCommand command, const ChipOutcome& outcome) {
  if (outcome.fault != ChipFault::kNone) return std::nullopt;
  if (!outcome.ok && command != ChipCommand::kVerify) return std::nullopt;
  for (const Completion& completion : kCompletions) {
    if (completion.command != command) continue;
    const ChipCommandTexts& texts = ChipCommandText();
    std::string text(texts.*completion.text);
    if (completion.withSeconds) {
      text += Fill(texts.seconds, {std::to_string(outcome.WholeSeconds())});
    }
    if (outcome.presenceUnchecked) {
      text += '\n';
      text += texts.presenceUnchecked;
    }
    return text;
  }
  return std::nullopt;
}

}  // namespace chip_texts
