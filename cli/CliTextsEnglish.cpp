/*
 * Holds the English wording of the messages, some of them whole sentences and others fragments
 * that are put into another entry's numbered parts. The number in the braces, not its position,
 * decides which part goes where: portFileUnknown uses {0} twice, and adapterNotDriven names {2}
 * before {1}. The usage entries also serve as patterns for reading the parser's own messages, so
 * rewording one, even by a comma, would stop it from matching. For example, usageValueMissing
 * takes --port, 1 and TEXT out of "--port: 1 required TEXT missing", and the Japanese entry can
 * then say the same with those three parts.
 */
#include "cli/CliTexts.h"

// Fragments start in lower case and carry no full stop so that they fit inside a sentence:
// standardInput and inputUnreadable in inputRefused give "the standard input could not be read;
// nothing was loaded". Nesting can go two deep: portArgument with ftdi:0 goes into
// adapterOfBackend, and that into adapterNotDriven. orDeviceFile brings its own comma to continue
// a list of ports, and configProtectQuestion ends in a space to set off the typed answer. The
// entries saying that VPP and VDD are off, or that nothing was written, state it as fact, so code
// may print them only once that is true.
extern const CliTexts kCliTextsEnglish = {
    .unknownCommandNearest = "unknown command '{0}'; did you mean '{1}'?",
    .unknownCommandListed = "unknown command '{0}'; tesvo-cli --help lists the commands",
    .usageNoCommand = "A subcommand is required",
    .usageRequired = "{0} is required",
    .usageNotExpectedOne = "The following argument was not expected: {0}",
    .usageNotExpected = "The following arguments were not expected: {0}",
    .usageValueMissing = "{0}: {1} required {2} missing",
    .usageNotAllowed = "{0}: {1} not in {2}",
    .usageNotConverted = "Could not convert: {0} = {1}",
    .usageOther = "{0}",
    .usageSeeHelp = "Run with --help for more information.",

    .noDeviceRows =
        "{0}: no device rows (the file is missing or unreadable, or [device0] has no devName)",
    .noSuchDevice = "no device \"{0}\" in {1}; \"tesvo-cli devices\" lists the names",

    .standardInput = "the standard input",
    .inputTooLarge = "holds more than {0} bytes",
    .inputUnreadable = "could not be read",
    .inputRefused = "{0} {1}; nothing was loaded",
    .stopLine = "{0}: line {1}",
    .stopLineColumn = "{0}: line {1}, column {2}",
    .nothingLoaded = "{0}; nothing was loaded",
    .wordsDropped = "{0}; words outside {1} were dropped (is the device right?)",
    .warning = "warning: {0}",
    .outputUnwritable = "the standard output could not be written; {0}",
    .fileUnwritable = "{0}: {1}; {2}",
    .nothingSaved = "nothing was saved",
    .fileAsItWas = "the file is as it was",

    .noIdReadsTheSame = "a part without a device ID (16F84) reads the same: name it with --device",
    .devidMatchesNoRow = "{0} matches no device row",
    .devidNameIt = "{0} matches no device row; name it with --device",
    .portNotOpened = "{0} could not be opened",
    .portDoctorAdvice = "{0}; tesvo-cli doctor --port {1} tells what stands in the way",
    .forcedWithoutCalibration =
        "--force: the chip is erased without the calibration it did not give",
    .calibrationAdvice =
        "give the chip's OSCCAL with --osccal 0x34xx (a HEX file read from it before holds it at "
        "the last program word), or erase it without with --force",
    .wrongPartAdvice =
        "nothing was done: choose the chip's row with --device (or auto), or run it on this chip "
        "anyway with --force",
    .givenOsccalNotRetlw = "--osccal {0} is not a RETLW (0x3400 to 0x34FF)",
    .osccalNotRetlw = "{0} is not a RETLW (0x3400 to 0x34FF)",
    .readToOutputWithJson =
        "read - puts the HEX file on the output, where --json puts its report: name a file, or "
        "leave out --json",
    .noOsccalWord = "{0} has no OSCCAL word",
    .osccalWritten = "OSCCAL {0} written",
    .osccalAlreadyThere =
        "the chip's OSCCAL reads {0}; only a lost (blank) OSCCAL is written, nothing was changed "
        "(--force erases the whole chip to write it, the band-gap bits kept)",
    .osccalReadsOther = "OSCCAL reads {0} after writing {1}",
    .stoppedAt = "stopped by {0} {1}: the {2} is unfinished; VPP and VDD are off",
    .stoppedBySignal = "stopped by {0}; VPP and VDD are off",
    .endedByError = "{0} ended by an error: {1}; VPP and VDD are off",
    .otherSignal = "signal {0}",

    .portRefused = "--port {0}: portBackend={1} takes {2}",
    .portRefusedByOption = "--port {0}: --backend {1} takes {2}",
    .orDeviceFile = ", or a device file such as /dev/ttyUSB0",
    .portFileUnknown =
        "--port {0}: neither a parallel port (/dev/parportN) nor a serial one (/dev/tty…) by its "
        "name; name it for a port in [ports] of tesvo.ini, e.g. COM1={0}",

    .backendUnknown = "--backend {0}: no such port backend in this build (it has {1})",
    .portArgument = "--port {0}",
    .portOfSettings = "port={0} of tesvo.ini",
    .adapterOfBackend = "{0} is an adapter of the {1} backend",
    .adapterNotDriven = "{0}, which --backend {2} does not drive; leave --backend out or name {1}",
    .simulatorOnly = "{0}: --sim and --sim-file run on the simulator",

    .configHeading = "{0} configuration",
    .configWord = "word {0} ({1}): {2}",
    .configNoOptions = "  (no option list for devType {0}: the word is entered as a number)",
    .configFileOrWord = "config takes a HEX file or --word (once per configuration word), not both",
    .configWordNotHex = "--word {0}: not a hexadecimal word (0 to FFFF)",
    .configProtectQuestion = "write the protecting configuration word? [y/N] ",
    .configNotWritten = "nothing was written",
    .configNotWrittenNoTerminal =
        "nothing was written: the word protects the chip, and --yes confirms it when the input "
        "is no terminal",

    .doctorOk = "ok",
    .doctorNote = "note",
    .doctorWarning = "warning",
    .doctorProblem = "problem",
    .doctorSettings = "settings: {0}",
    .doctorVerdict = "verdict: {0}",
    .doctorProbeSkipped = "line test skipped: the port cannot be used",
    .doctorProbeFailed = "line test: {0}",

    .dumpProgram = "Program memory",
    .dumpData = "Data EEPROM",
    .dumpUserId = "User ID",
    .dumpConfig = "Config word",

    .progressErase = "erase",
    .progressProgram = "program",
    .progressData = "data",
    .progressConfig = "config",
    .passRead = "read",
    .passWrite = "write",
    .passReadBack = "read-back",
    .passVerify = "verify",
    .progressEstimate = "{0} s of ~{1} s",
};
