#include "icsp/ChipCommandTexts.h"

#include <cstdio>

#include "icsp/CalibrationTexts.h"

namespace chip_texts {
namespace {

struct AreaTexts {
  MemoryArea area;
  std::string_view name;
  std::string_view writeFailed;
  std::string_view verifyFailed;
  bool hasAddress;
};

constexpr AreaTexts kAreaTexts[] = {
    {.area = MemoryArea::kProgram,
     .name = "プログラム領域",
     .writeFailed = "プログラム領域書き込み失敗!",
     .verifyFailed = "プログラム領域べりファイ失敗",
     .hasAddress = true},
    {.area = MemoryArea::kData,
     .name = "データ領域",
     .writeFailed = "データ領域書き込み失敗!",
     .verifyFailed = "データ領域べりファイ失敗",
     .hasAddress = true},
    {.area = MemoryArea::kConfig,
     .name = "コンフィグ領域",
     .writeFailed = "コンフィグ領域書き込み失敗!",
     .verifyFailed = "コンフィグべりファイ失敗",
     .hasAddress = false},
};

constexpr std::string_view kCheckSocket = "\nソケットと電源を確認してください";
constexpr std::string_view kNoAnswer = "チップが応答しません";
constexpr std::string_view kStoppedAnswering = "チップが途中で応答しなくなりました";
constexpr std::string_view kPassUnanswered = "\n書き込みモードに入らなかった処理があります";
constexpr std::string_view kNotErased = "消去失敗";
constexpr std::string_view kPresenceUnchecked =
    "IDのないデバイスのため、チップの有無は確かめられません";
constexpr std::string_view kNeedsVppFirst =
    "\n内部発振でMCLRを使わない設定のチップは、電源より先にVPPを加えないと書き込みモードに"
    "入りません\nシリアルポートのプログラマではできないので、パラレルポートのプログラマを使って"
    "ください";
constexpr std::string_view kOutOfReach =
    "この部品はMCLRに8～9Vを要するため、このプログラマ(13V)では扱えません\n"
    "(16F72x、16F720/721、16F1xxx)";
constexpr std::string_view kNotSaved = "シミュレータのチップの内容を保存できませんでした\n";
constexpr std::string_view kUnsteadyRead = "2回の読み込みが一致しません(データ線が不安定です)\n";

constexpr std::string_view kProgramUncomparable =
    "コードプロテクトがオンです(プログラム領域は0と読めるため照合できません)";
constexpr std::string_view kDataUncomparable =
    "データプロテクトがオンです(データ領域は0と読めるため照合できません)";
constexpr std::string_view kProgramProtected =
    "コードプロテクトがオンです(プログラム領域は0で読み込まれました)";
constexpr std::string_view kDataProtected =
    "データプロテクトがオンです(データ領域は0で読み込まれました)";

const AreaTexts* TextsOf(MemoryArea area) {
  for (const AreaTexts& texts : kAreaTexts) {
    if (texts.area == area) return &texts;
  }
  return nullptr;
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
  char address[32];
  std::snprintf(address, sizeof address, "\nアドレス:%04xH", static_cast<unsigned>(index));
  return address;
}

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
  return "選択したデバイス(" + mismatch.selected + ")とチップのID(" + chip + ")が一致しません";
}

std::string FailureText(ChipCommand command, const AreaOutcome& area, bool withAddress) {
  const AreaTexts* texts = TextsOf(area.area);
  if (texts == nullptr) return {};
  std::string text(WritesChip(command) ? texts->writeFailed : texts->verifyFailed);
  if (withAddress && texts->hasAddress && area.firstFail >= 0) text += AddressLine(area.firstFail);
  return text;
}

std::optional<std::string> FaultText(const ChipOutcome& outcome) {
  switch (outcome.fault) {
    case ChipFault::kNone:
      return std::nullopt;
    case ChipFault::kNoAnswer:
      return std::string(kNoAnswer) + std::string(kCheckSocket);
    case ChipFault::kStoppedAnswering:
      return std::string(kStoppedAnswering) + std::string(kCheckSocket);
    case ChipFault::kProtected:
      return ProtectedLines(outcome.protection, kProgramUncomparable, kDataUncomparable);
    case ChipFault::kNeedsVppFirst:
      return std::string(kNoAnswer) + std::string(kNeedsVppFirst);
    case ChipFault::kOutOfReach:
      return std::string(kOutOfReach);
    case ChipFault::kNotSaved:
      return std::string(kNotSaved) + outcome.notSavedReason;
    case ChipFault::kNotErased: {
      std::string text(kNotErased);
      if (const AreaTexts* texts = outcome.failedArea ? TextsOf(*outcome.failedArea) : nullptr) {
        text += '\n';
        text += texts->name;
        if (outcome.firstFailAddress >= 0) text += AddressLine(outcome.firstFailAddress);
      }
      return text;
    }
    case ChipFault::kPassUnanswered:
      return std::string(kNoAnswer) + std::string(kPassUnanswered) + std::string(kCheckSocket);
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
      std::string text(kUnsteadyRead);
      const AreaTexts* texts = outcome.failedArea ? TextsOf(*outcome.failedArea) : nullptr;
      if (texts != nullptr) {
        text += texts->name;
        if (texts->hasAddress && outcome.firstFailAddress >= 0) {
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
  return ProtectedLines(outcome.protection, kProgramProtected, kDataProtected);
}

std::optional<std::string> ClosingText(ChipCommand command, const ChipOutcome& outcome) {
  if (outcome.fault != ChipFault::kNone) return std::nullopt;
  if (!outcome.ok && command != ChipCommand::kVerify) return std::nullopt;
  for (const Completion& completion : kCompletions) {
    if (completion.command != command) continue;
    std::string text(completion.text);
    if (completion.withSeconds) {
      char seconds[32];
      std::snprintf(seconds, sizeof seconds, "  %ld秒", outcome.WholeSeconds());
      text += seconds;
    }
    if (outcome.presenceUnchecked) {
      text += '\n';
      text += kPresenceUnchecked;
    }
    return text;
  }
  return std::nullopt;
}

}  // namespace chip_texts
