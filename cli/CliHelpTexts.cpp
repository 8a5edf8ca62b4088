/*
 * Keeps the choice between the two constant help tables in one place, so code that builds the help
 * only reads fields and never tests the language.
 */
#include "cli/CliHelpTexts.h"

const CliHelpTexts& CliHelpText() {
  // Japanese goes first and English second. Both tables have the same type, so the compiler would
  // not notice a swap. They are constants at namespace scope, so a reference to either stays valid
  // for the whole run.
  return ForLanguage(kCliHelpTextsJapanese, kCliHelpTextsEnglish);
}
