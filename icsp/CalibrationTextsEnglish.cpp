#include "icsp/CalibrationTexts.h"

namespace calibration_texts {

const CalibrationTexts kCalibrationTextsEnglish = {
    .bandGap = "Band gap",
    .words = "Calibration words",
    .readsDisagree = "The two reads of {0} differ ({1}, {2})",
    .osccalWarning =
        "Warning: OSCCAL at {0} holds {1}, which is no RETLW (34xxH)\n"
        "The factory calibration is lost. "
        "Write back a value read earlier with tesvo-cli osccal",
    .osccalNotRetlw =
        "The OSCCAL value {0} is no RETLW (34xxH) (a code-protected chip reads "
        "0000H, a lost value 3FFFH)",
    .notErased = "\nAn erase would lose the factory calibration, so nothing was erased",
    .notKept =
        "The calibration written back after the erase did not read back (written: {0})\n"
        "Note these values. tesvo-cli osccal writes OSCCAL back",
};

}  // namespace calibration_texts
