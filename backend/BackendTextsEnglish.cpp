#include "backend/BackendTexts.h"

const BackendTexts kBackendTextsEnglish = {
    .simulatorMark = "[simulator]",
    .noBackend = "This build has no port backend \"{0}\"",
    .needsX86 = "Direct port access (portBackend=direct) needs an x86 processor",
    .noSimChip = "No chip is set for the simulator\nName the part in [simulator] part",
    .unknownSimChip = "The simulator has no chip {0}\nName another part in [simulator] part",
    .simChipFailed =
        "The simulated chip {0} could not be made\n"
        "Check memoryFile, stuckCell and revision in [simulator]",
    .traceFailed = "The trace file could not be created\n{0}",
    .simPortFailed = "The simulated programmer cannot be attached to {0}",
    .portAddressHint =
        "a base address from 0x1 to 0xFFFF that shares no register with another port, e.g. 0xE010",
    .ftdiPinHint = "a pin D0-D7 (or 0-7, AD0-AD7, TXD, RXD, RTS, CTS, DTR, DSR, DCD, RI)",
    .gpioLineHint = "a line offset of the GPIO chip (0, 1, 2, ...)",
};
