#include "cli/ChipReport.h"

namespace {

const char* AreaName(MemoryArea area) {
  switch (area) {
    case MemoryArea::kProgram:
      return "program";
    case MemoryArea::kData:
      return "data";
    case MemoryArea::kConfig:
      return "config";
  }
  return "";
}

JsonValue Address(int32_t address) {
  return address >= 0 ? JsonValue(address) : JsonValue();
}

struct FaultWord {
  ChipFault fault;
  const char* name;
};

constexpr FaultWord kFaultWords[] = {
    {.fault = ChipFault::kNone, .name = "none"},
    {.fault = ChipFault::kNoAnswer, .name = "no-answer"},
    {.fault = ChipFault::kStoppedAnswering, .name = "stopped-answering"},
    {.fault = ChipFault::kUnsteadyRead, .name = "unsteady-read"},
    {.fault = ChipFault::kProtected, .name = "protected"},
    {.fault = ChipFault::kNeedsVppFirst, .name = "needs-vpp-first"},
    {.fault = ChipFault::kOutOfReach, .name = "out-of-reach"},
    {.fault = ChipFault::kNotSaved, .name = "not-saved"},
    {.fault = ChipFault::kPassUnanswered, .name = "pass-unanswered"},
    {.fault = ChipFault::kNotErased, .name = "not-erased"},
    {.fault = ChipFault::kWrongPart, .name = "wrong-part"},
    {.fault = ChipFault::kCalibrationUnknown, .name = "calibration-unknown"},
    {.fault = ChipFault::kCalibrationNotKept, .name = "calibration-not-kept"},
};

}  // namespace

const char* FaultName(ChipFault fault) {
  for (const FaultWord& word : kFaultWords) {
    if (word.fault == fault) return word.name;
  }
  return "";
}

void ReportArea(CliContext& context, const AreaOutcome& area) {
  if (!context.Json()) return;
  JsonValue entry = JsonValue::Object();
  entry.Set("area", AreaName(area.area));
  entry.Set("ok", area.ok);
  entry.Set("firstFailingAddress", Address(area.firstFail));
  JsonValue& areas = context.JsonReport()["areas"];
  if (areas.IsNull()) areas = JsonValue::Array();
  areas.Push(std::move(entry));
}

void ReportOutcome(CliContext& context, const ChipOutcome& outcome) {
  if (!context.Json()) return;
  JsonValue& report = context.JsonReport();
  if (report["areas"].IsNull()) report["areas"] = JsonValue::Array();
  report.Set("fault", FaultName(outcome.fault));
  report.Set("failedArea",
             outcome.failedArea ? JsonValue(AreaName(*outcome.failedArea)) : JsonValue());
  report.Set("firstFailingAddress", Address(outcome.firstFailAddress));
  report.Set("seconds", outcome.seconds);
  JsonValue protection = JsonValue::Object();
  protection.Set("program", outcome.protection.program);
  protection.Set("data", outcome.protection.data);
  report.Set("protection", std::move(protection));
}

void ReportCalibration(CliContext& context, const ChipCalibration& calibration) {
  if (!context.Json() || !calibration.Known()) return;
  JsonValue values = JsonValue::Object();
  values.Set("osccal", calibration.osccal);
  values.Set("bandGap", calibration.bandGap);
  JsonValue words = JsonValue::Array();
  for (const uint16_t word : calibration.words) words.Push(word);
  values.Set("words", std::move(words));
  context.JsonReport().Set("calibration", std::move(values));
}
