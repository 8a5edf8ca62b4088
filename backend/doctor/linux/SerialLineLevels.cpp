#include "backend/doctor/linux/SerialLineLevels.h"

std::string SerialLineLevelsWarning(const std::string& head) {
  return head +
         ": a serial programmer powered from the port (JDM style) needs RS-232 levels, about "
         "+/-10 V, for its supply and the 13 V on MCLR; many USB serial adapters give +/-6 V or "
         "less, or only 3.3-5 V logic levels, and the chip never enters programming mode. "
         "Measure TxD (pin 3, break set) and DTR (pin 4) against GND (pin 5), or use a "
         "programmer with its own supply";
}
