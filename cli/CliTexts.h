#pragma once

#include "text/Text.h"

// tesvo-cli's own messages, in the language of its chip messages. `{0}`, `{1}`, ... are the
// parts Fill puts in, in the order the English text names them; a language may place them
// where its sentence needs them.
struct CliTexts {
  // A word where the subcommand goes: the word, and the command it most likely meant.
  Text unknownCommandNearest;  // {0} typed, {1} meant
  Text unknownCommandListed;   // {0} typed
  // What the command-line parser found wrong. The English texts are the parser's own
  // messages, by which its message is told apart and its parts taken; the other languages
  // say the same with those parts.
  Text usageNoCommand;       //
  Text usageRequired;        // {0} the option or argument
  Text usageNotExpectedOne;  // {0} the extra word
  Text usageNotExpected;     // {0} the extra words
  Text usageValueMissing;    // {0} the option, {1} how many values, {2} their kind
  Text usageNotAllowed;      // {0} the option, {1} the value, {2} the values it takes
  Text usageNotConverted;    // {0} the option, {1} the value
  Text usageOther;           // {0} the parser's message
  Text usageSeeHelp;         //

  // The settings file and its device rows.
  Text noDeviceRows;  // {0} the settings file
  Text noSuchDevice;  // {0} the name, {1} the settings file

  // HEX files and the standard streams.
  Text standardInput;     //
  Text inputTooLarge;     // {0} the byte limit
  Text inputUnreadable;   //
  Text inputRefused;      // {0} the standard input, {1} the reason
  Text stopLine;          // {0} the file, {1} the line
  Text stopLineColumn;    // {0} the file, {1} the line, {2} the column
  Text nothingLoaded;     // {0} where and why the reading stopped
  Text wordsDropped;      // {0} where and why the reading stopped, {1} the device
  Text warning;           // {0} the warning
  Text outputUnwritable;  // {0} what was not done
  Text fileUnwritable;    // {0} the file, {1} the reason, {2} what was not done
  Text nothingSaved;      //
  Text fileAsItWas;       //

  // The chip commands.
  Text noIdReadsTheSame;   //
  Text devidMatchesNoRow;  // {0} "devid N (0x…)"
  Text devidNameIt;        // {0} "devid N (0x…)"
  Text portNotOpened;      // {0} the port
  Text portDoctorAdvice;   // {0} why, {1} the port
  Text forcedWithoutCalibration;
  Text calibrationAdvice;
  Text wrongPartAdvice;
  Text givenOsccalNotRetlw;  // {0} the value
  Text osccalNotRetlw;       // {0} the value
  Text readToOutputWithJson;
  Text noOsccalWord;        // {0} the device
  Text osccalWritten;       // {0} the word
  Text osccalAlreadyThere;  // {0} the word the chip holds
  Text osccalReadsOther;    // {0} the word read, {1} the word written
  Text stoppedAt;           // {0} the signal, {1} where, {2} the command
  Text stoppedBySignal;     // {0} the signal
  Text endedByError;        // {0} the command, {1} the error
  Text otherSignal;         // {0} the signal's number

  // --port.
  Text portRefused;          // {0} the argument, {1} the backend, {2} the ports it takes
  Text portRefusedByOption;  // the same where --backend named the backend
  Text orDeviceFile;         //
  Text portFileUnknown;      // {0} the path

  // --backend and a port that is an adapter's own name.
  Text backendUnknown;    // {0} the argument, {1} the backends of the build
  Text portArgument;      // {0} the --port argument
  Text portOfSettings;    // {0} tesvo.ini's port
  Text adapterOfBackend;  // {0} the port (portArgument, portOfSettings), {1} its backend
  Text adapterNotDriven;  // {0} adapterOfBackend, {1} its backend, {2} the --backend argument
  Text simulatorOnly;     // {0} what asked for another backend

  // config.
  Text configHeading;    // {0} the device
  Text configWord;       // {0} the word's number, {1} its address, {2} its value
  Text configNoOptions;  // {0} the devType
  Text configFileOrWord;
  Text configWordNotHex;  // {0} the argument
  Text configProtectQuestion;
  Text configNotWritten;
  Text configNotWrittenNoTerminal;

  // doctor.
  Text doctorOk;  // the levels of the findings
  Text doctorNote;
  Text doctorWarning;
  Text doctorProblem;
  Text doctorSettings;  // {0} the settings file
  Text doctorVerdict;   // {0} the verdict
  Text doctorProbeSkipped;
  Text doctorProbeFailed;  // {0} why

  // dump: the window's group titles.
  Text dumpProgram;
  Text dumpData;
  Text dumpUserId;
  Text dumpConfig;

  // The progress lines: the area, what the pass does, and the live line's estimate.
  Text progressErase;
  Text progressProgram;
  Text progressData;
  Text progressConfig;
  Text passRead;
  Text passWrite;
  Text passReadBack;
  Text passVerify;
  Text progressEstimate;  // {0} the pass's seconds, {1} the least its waits allow
};

extern const CliTexts kCliTextsJapanese;
extern const CliTexts kCliTextsEnglish;

// The table of the language tesvo-cli speaks.
const CliTexts& CliText();
