#pragma once

#include "backend/PortBackendTable.h"
#include "backend/doctor/DoctorMachine.h"
#include "backend/doctor/DoctorReport.h"
#include "backend/doctor/DoctorRequest.h"

// The row of the backend `request` names. A name the table does not have is a problem in
// `report`; a row that answers to the standard port names and needs nothing stands in for
// it, so that the rest of the doctor still runs.
const PortBackendEntry& SelectedBackend(const DoctorRequest& request, DoctorReport& report);

// The check both platforms' doctors run for the selected backend: whether it answers to the
// selected port's name (a problem listing the names it does answer to where not) and then
// the backend's own checks. True when it answers to the name.
bool CheckSelectedBackend(const PortBackendEntry& backend, const DoctorRequest& request,
                          DoctorMachine& machine, DoctorReport& report);
