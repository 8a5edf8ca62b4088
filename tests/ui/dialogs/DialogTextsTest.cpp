// The texts of the port settings, the progress dialog and the calibration in each language.
#include "ui/dialogs/DialogTexts.h"

#include <gtest/gtest.h>

#include "tests/support/TextTables.h"

namespace {

TEST(DialogTextsTest, EveryTextHasItsEnglish) {
  ExpectTablesMatch(kDialogTextsJapanese, kDialogTextsEnglish);
}

}  // namespace
