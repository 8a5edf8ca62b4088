#pragma once

struct DoctorMachine;
struct DoctorReport;
struct DoctorRequest;

// What the port doctor looks at for one backend, in its row of the backend table.
struct BackendDoctor {
  // The backend stands on the port-instruction grant (ioperm on Linux, iogate on Windows):
  // without it the port cannot be used, where for other backends it is a note.
  bool needsPortGrant = false;
  // The backend reaches the port through the port's device file: without the system's
  // driver for it (ppdev for a parallel port) the port cannot be used, and the verdict
  // names the file.
  bool needsDeviceFile = false;
  // The backend's own checks of the selected port, run once the backend answers to the
  // port's name; null where it has none.
  void (*check)(const DoctorRequest& request, DoctorMachine& machine,
                DoctorReport& report) = nullptr;
};
