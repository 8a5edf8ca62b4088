#include "backend/doctor/ExaminePorts.h"

#include "backend/linux/LinuxDoctorSystem.h"
#include "backend/linux/LinuxIoctlLayer.h"
#include "backend/linux/LinuxPortDoctor.h"

DoctorReport ExaminePorts(const DoctorRequest& request) {
  LinuxDoctorSystem system;
  LinuxIoctlLayer ioctl;
  return LinuxPortDoctor(system, ioctl).Examine(request);
}
