#pragma once

#include <string>

// The warning for a serial programmer on a USB serial adapter: a port-powered (JDM-style)
// programmer takes its supply and its programming voltage from the RS-232 lines, and many
// adapters drive them far below a PC's own port. The programmer answers on CTS with a logic
// level only, so no line test can measure the voltage; the user has to. `head` names the port
// and its file, e.g. "COM1 = /dev/ttyUSB0".
std::string SerialLineLevelsWarning(const std::string& head);
