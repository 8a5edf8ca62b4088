#include "icsp/ChipCommandTexts.h"

#include <cstdio>

namespace chip_texts {
namespace {

struct AreaTexts {
  MemoryArea area;
  std::string_view writeFailed;
  std::string_view verifyFailed;
  bool hasAddress;
};

constexpr AreaTexts kAreaTexts[] = {
    {.area = MemoryArea::kProgram,
     .writeFailed = "プログラム領域書き込み失敗!",
     .verifyFailed = "プログラム領域べりファイ失敗",
     .hasAddress = true},
    {.area = MemoryArea::kData,
     .writeFailed = "データ領域書き込み失敗!",
     .verifyFailed = "データ領域べりファイ失敗",
     .hasAddress = true},
    {.area = MemoryArea::kConfig,
     .writeFailed = "コンフィグ領域書き込み失敗!",
     .verifyFailed = "コンフィグべりファイ失敗",
     .hasAddress = false},
};

struct Completion {
  ChipCommand command;
  std::string_view text;
  bool withSeconds = false;
};

constexpr Completion kCompletions[] = {
    {.command = ChipCommand::kWriteAll, .text = "書き込み完了!", .withSeconds = true},
    {.command = ChipCommand::kWriteProgram,
     .text = "プログラム領域書き込み完了!",
     .withSeconds = true},
    {.command = ChipCommand::kWriteData, .text = "データ領域書き込み完了!"},
    {.command = ChipCommand::kWriteConfig, .text = "コンフィグ領域書き込み完了!"},
    {.command = ChipCommand::kVerify, .text = "べりファイ完了"},
    {.command = ChipCommand::kRead, .text = "読み込み完了"},
    {.command = ChipCommand::kErase, .text = "消去完了!"},
};

}  // namespace

std::string FailureText(ChipCommand command, const AreaOutcome& area, bool withAddress) {
  for (const AreaTexts& texts : kAreaTexts) {
    if (texts.area != area.area) continue;
    std::string text(WritesChip(command) ? texts.writeFailed : texts.verifyFailed);
    if (withAddress && texts.hasAddress && area.firstFail >= 0) {
      char address[32];
      std::snprintf(address, sizeof address, "\nアドレス:%04xH",
                    static_cast<unsigned>(area.firstFail));
      text += address;
    }
    return text;
  }
  return {};
}

std::optional<std::string> ClosingText(ChipCommand command, const ChipOutcome& outcome) {
  if (!outcome.ok && command != ChipCommand::kVerify) return std::nullopt;
  for (const Completion& completion : kCompletions) {
    if (completion.command != command) continue;
    std::string text(completion.text);
    if (completion.withSeconds) {
      char seconds[32];
      std::snprintf(seconds, sizeof seconds, "  %ld秒", outcome.WholeSeconds());
      text += seconds;
    }
    return text;
  }
  return std::nullopt;
}

}  // namespace chip_texts
