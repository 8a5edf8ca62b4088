#pragma once

#include "backend/doctor/DoctorReport.h"
#include "backend/doctor/DoctorRequest.h"

// The port doctor of this platform on the running machine: what it offers for `request`'s
// port and what stands in the way, closed with a verdict. Opens no port but the selected one,
// and that one only where tesvo.ini maps it to a device file.
DoctorReport ExaminePorts(const DoctorRequest& request);
