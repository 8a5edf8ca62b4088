#include "backend/doctor/ProbeProgrammer.h"

#include <string>

#include "app/Alert.h"
#include "backend/doctor/LineTest.h"
#include "port/PortAccess.h"

namespace {

// The port layer's messages become problems of the report.
class ReportAlert : public Alert {
 public:
  explicit ReportAlert(DoctorReport& report) : report_(report) {}
  void Show(std::string_view text) override {
    report_.Add(FindingLevel::kProblem, "line test: " + std::string(text));
  }

 private:
  DoctorReport& report_;
};

}  // namespace

void ProbeProgrammer(PortBackend& backend, std::string_view portName, DoctorReport& report) {
  ReportAlert alert(report);
  {
    PortAccess port(backend.Io(), backend.Time(), alert);
    if (port.Ready() && port.SelectPortByName(portName)) RunLineTest(port, report);
  }
  report.Close();
}
