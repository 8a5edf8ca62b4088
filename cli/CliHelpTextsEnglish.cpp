/*
 * Holds the English wording of --help as one constant table. CliHelpText() hands out either this
 * table or the Japanese one, and the help layout takes its words from there. The entries are
 * finished texts with no numbered parts to fill in, unlike the messages in CliTexts. Many of them
 * put the program's rules into words (exit codes, defaults, value forms), so a change in behaviour
 * has to be carried into this table and the Japanese one by hand. The Linux and Windows variants
 * of an entry sit side by side, and the table itself does not choose between them.
 */
#include "cli/CliHelpTexts.h"

// Designated initializers must follow the struct's declaration order, and leaving a field out is
// not an error in itself, so a new text goes into the struct and both tables at the same place.
// Adjacent literals are joined with nothing between them, which is why a piece that breaks off
// between words ends in a space. In exitStatus the signal codes are 128 plus the signal number:
// SIGHUP 1 gives 129, SIGINT 2 gives 130, SIGTERM 15 gives 143. Codes 11 and 12 mention --force
// and --osccal, so they change together with force and givenOsccal. The example 0x3480 is a RETLW
// that returns 0x80.
extern const CliHelpTexts kCliHelpTextsEnglish = {
    .labelUsage = "Usage",
    .labelOptionsBadge = "OPTIONS",
    .labelCommandBadge = "SUBCOMMAND",
    .labelRequired = "REQUIRED",
    .groupOptions = "Options",
    .groupCommands = "Subcommands",
    .groupPositionals = "Positionals",

    .program = "tesvo-cli: Tesvo's device list, HEX files and chip commands",
    .helpFlag = "Print this help message and exit",
    .versionFlag = "print the version and end",
    .quiet = "print only the result: no progress",
    .iniLinux =
        "settings file (default: tesvo.ini beside tesvo-cli; where that folder is not writable "
        "or the program is installed, the user's copy in $XDG_CONFIG_HOME/tesvo or "
        "~/.config/tesvo, made from the shipped file in /usr/share/tesvo)",
    .iniWindows = "settings file (default: tesvo.ini beside tesvo-cli)",
    .json = "print the results as one JSON object on the output (fields: README)",
    .exitStatus =
        "Exit status: 0 success; 1 the HEX file loaded but words fell outside the device; 2 a file "
        "did not load or could not be written; 3 the port could not be had; 4 the device ID "
        "matches no device row; 5 an area did not read back as written or as the file says; "
        "6 no chip answered with its device ID, or it stopped answering; 7 the two reads of a "
        "read disagreed; 8 the chip is code-protected: read saved its protected areas as zeros, "
        "write or verify compared nothing; 9 a write of a configuration word that protects the "
        "chip was not confirmed (--yes) and nothing was written; 10 the device row names a part "
        "that needs 8-9 V on MCLR; 11 the chip is another part than --device names and nothing was "
        "done (--force goes on); 12 an erase would take a calibration the chip did not give and "
        "nothing was erased (--osccal gives it, --force erases without it); 64 wrong usage; 70 an "
        "unforeseen error ended a chip command; 129, 130, 143 SIGHUP, SIGINT or SIGTERM stopped a "
        "chip command (the lines at rest).",
    .languageLinux =
        "Language: English or Japanese as [option] language=en or ja of the settings file says, "
        "else as the locale (LC_ALL, LC_MESSAGES, LANG); Japanese where it is neither.",
    .languageWindows =
        "Language: English or Japanese as [option] language=en or ja of the settings file says, "
        "else as the user's display language of Windows; Japanese where it is neither.",

    .devices =
        "List the device rows of the settings file: index, devName, devid, program words, data "
        "bytes and devType (the programming family); for the user's copy of the shipped file also "
        "where each row comes from (shipped, user (edited), user (added))",
    .dump =
        "Load a HEX file into a blank image of the device and print the program, data and user-ID "
        "views and the configuration word as the window shows them",
    .dumpFile = "Intel HEX file to load",
    .convert =
        "Load a HEX file into a blank image of the device and save it as the window saves: every "
        "area of the device, upper-case digits, CR LF",
    .convertIn = "Intel HEX file to load",
    .convertOut = "Intel HEX file to write (replaced whole)",
    .deviceNamed = "device name of tesvo.ini, e.g. 16F877A",

    .id = "Read the chip's device ID and name the matching device rows",
    .write =
        "Erase the chip, then write program, data and configuration, each verified (with --only: "
        "write that area alone, without erasing)",
    .writeFile = "Intel HEX file to write",
    .verify = "Compare the chip's program, data and configuration with a HEX file",
    .verifyFile = "Intel HEX file to compare with",
    .read = "Read the chip into a blank image and save it as a HEX file",
    .readFile = "Intel HEX file to create",
    .erase = "Erase the whole chip",
    .osccal =
        "Write a given OSCCAL value (a RETLW, 0x34xx, as a read saved it before it was lost) into "
        "a 12F629/675 or 16F630/676 whose OSCCAL an earlier erase lost",
    .osccalValue = "the OSCCAL word, e.g. 0x3480",
    .port =
        "LPT1 to LPT3 or COM1 to COM4; with portBackend=device a device file such as "
        "/dev/ttyUSB0; an FTDI adapter as ftdi:0 (its index), ftdi:SERIAL or ftdi:VID:PID, or "
        "GPIO lines as gpio:gpiochip0, which bring the ftdi or gpio backend whatever "
        "portBackend says (default: the port of tesvo.ini)",
    .backend =
        "the port backend of this run in place of portBackend of tesvo.ini: direct, device, "
        "ftdi, gpio or simulator, as far as this build has them; an adapter's --port needs "
        "its own",
    .deviceOrAuto = "device name of tesvo.ini, or auto to detect it (default auto)",
    .sim = "put a simulated chip of this part (e.g. 16F877A) on the port",
    .simFile = "keep the simulated chip's memory in this file between runs",
    .force =
        "go on with a chip whose device ID is another part's than --device; erase without the "
        "calibration the chip did not give (write, erase); write over an OSCCAL word that is "
        "there by erasing the chip (osccal)",
    .givenOsccal =
        "the OSCCAL to put back after the erase where the chip's cannot be read (12F629 family; "
        "a RETLW, e.g. 0x3480)",
    .only = "write one area alone: program, data or config",
    .yes = "write a configuration word that protects the chip without asking",

    .doctor =
        "Check what stands between this machine and the programmer: the port device files and "
        "which of them tesvo.ini maps, ppdev, access rights, a program holding the port, USB "
        "serial adapters, the direct backend's port grant (Windows: iogate, administrator)",
    .probe =
        "with the programmer on the port and NO chip in its socket: switch the data line and read "
        "it back, to tell which line is wrong",

    .config =
        "Explain the configuration word(s) of a HEX file or of --word in the family's options, as "
        "the configuration editor shows them, with their gputils names and warnings",
    .configFile = "Intel HEX file whose configuration to explain",
    .word =
        "a configuration word in hexadecimal, e.g. 3F72; give it twice for the second word of "
        "two-word parts",
    .deviceSelected = "device name of tesvo.ini (default: the device tesvo.ini selects)",
    .gpasm = "print the word(s) as __CONFIG lines of gputils names instead",
};
