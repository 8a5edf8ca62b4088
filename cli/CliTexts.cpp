/*
 * Gives the code that prints messages one way to reach their wording, whichever language is in
 * use.
 */
#include "cli/CliTexts.h"

const CliTexts& CliText() {
  // The argument order has to stay the same as in CliHelpText(), Japanese before English; if only
  // one of them were turned round, the help and the messages would come out in different
  // languages.
  return ForLanguage(kCliTextsJapanese, kCliTextsEnglish);
}
