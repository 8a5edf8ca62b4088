#pragma once

#include "text/Text.h"

// tesvo-cli's --help: the words of the parser's layout, the program's and each command's
// description and the help of every option, in the language of its messages. The option
// names themselves (--port, --device, ...) are the same in every language.
struct CliHelpTexts {
  // The parser's layout; the English texts are the parser's own.
  Text labelUsage;
  Text labelOptionsBadge;
  Text labelCommandBadge;
  Text labelRequired;
  Text groupOptions;
  Text groupCommands;
  Text groupPositionals;

  Text program;
  Text helpFlag;
  Text versionFlag;
  Text quiet;
  Text iniLinux;    // where the settings file is on Linux
  Text iniWindows;  // and on Windows, where it sits beside the program only
  Text json;
  Text exitStatus;
  Text languageLinux;  // how the language is chosen
  Text languageWindows;

  Text devices;
  Text dump;
  Text dumpFile;
  Text convert;
  Text convertIn;
  Text convertOut;
  Text deviceNamed;  // --device of dump and convert

  Text id;
  Text write;
  Text writeFile;
  Text verify;
  Text verifyFile;
  Text read;
  Text readFile;
  Text erase;
  Text osccal;
  Text osccalValue;
  Text port;
  Text backend;
  Text deviceOrAuto;  // --device of the chip commands
  Text sim;
  Text simFile;
  Text force;
  Text givenOsccal;
  Text only;
  Text yes;

  Text doctor;
  Text probe;

  Text config;
  Text configFile;
  Text word;
  Text deviceSelected;  // --device of config
  Text gpasm;
};

extern const CliHelpTexts kCliHelpTextsJapanese;
extern const CliHelpTexts kCliHelpTextsEnglish;

// The table of the language tesvo-cli speaks.
const CliHelpTexts& CliHelpText();
