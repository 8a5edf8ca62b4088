#include "image/ConfigExplainTexts.h"

const ConfigExplainTexts kConfigExplainTextsEnglish = {
    .codeProtect =
        "code protection is on ({0}): the program memory reads back as zeros, and only "
        "erasing the whole chip lifts it",
    .protectingBits = "bits {0} of {1}, any 0 protects",
    .dataProtect =
        "data protection is on: the data EEPROM reads back as zeros, and only erasing "
        "the whole chip lifts it",
    .masterClearOffInternalOscillator =
        "MCLR is off and the internal oscillator runs the chip: it starts its program as soon "
        "as it has power, and on a serial programmer (supply before programming voltage) it may "
        "not enter programming mode again",
    .lowVoltage =
        "low-voltage programming is on: the PGM pin is no I/O pin, and left floating it "
        "can put the chip into programming mode",
    .watchdog =
        "the watchdog is on: a program that does not clear it (CLRWDT) is reset again and "
        "again",
    .unimplementedBits =
        "word {0} ({1}) gives bits {2} a value the part does not implement (only "
        "{3} are bits of the part): the chip keeps its own there, so the word "
        "reads back otherwise",
};
