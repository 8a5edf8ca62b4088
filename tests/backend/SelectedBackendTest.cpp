#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "backend/doctor/SelectedBackend.h"
#include "tests/backend/DoctorTestText.h"

// The check both doctors run for the selected backend, on made-up rows: the port names and the
// checks come from the row alone.
namespace {

bool IsAdapterName(std::string_view name) {
  return name.starts_with("usb:");
}

int checksRun = 0;

void CountCheck(const DoctorRequest& request, DoctorMachine&, DoctorReport& report) {
  ++checksRun;
  report.Add(FindingLevel::kOk, "checked " + request.port);
}

constexpr PortBackendEntry kAdapterRow = {.name = "adapter",
                                          .ports = {.answers = IsAdapterName, .listed = "usb:N"},
                                          .open = nullptr,
                                          .doctor = {.check = CountCheck}};

TEST(SelectedBackendCheckTest, TheRowsPortNamesDecideAndItsCheckRunsOnlyOnAPortItAnswersTo) {
  struct Case {
    std::string port;
    bool answers;
    std::string findings;
  };
  const Case cases[] = {
      {.port = "usb:0", .answers = true, .findings = "ok: checked usb:0\n"},
      {.port = "LPT1", .answers = false, .findings = "problem: port LPT1 is none of usb:N\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.port);
    checksRun = 0;
    DoctorReport report;
    DoctorMachine machine;
    EXPECT_EQ(
        CheckSelectedBackend(kAdapterRow, {.backend = "adapter", .port = c.port}, machine, report),
        c.answers);
    EXPECT_EQ(FindingsText(report), c.findings);
    EXPECT_EQ(checksRun, c.answers ? 1 : 0);
  }
}

TEST(SelectedBackendCheckTest, ABackendThisBuildLacksIsAProblemAndTheStandardPortsStillCount) {
  DoctorReport report;
  const PortBackendEntry& backend = SelectedBackend({.backend = "usb", .port = "COM1"}, report);
  EXPECT_EQ(FindingsText(report), "problem: no port backend \"usb\" in this build\n");
  EXPECT_TRUE(backend.ports.answers("COM1"));
  EXPECT_FALSE(backend.doctor.needsPortGrant);
  EXPECT_EQ(&SelectedBackend({.backend = "Simulator", .port = "COM1"}, report),
            FindPortBackend("simulator"));
}

}  // namespace
