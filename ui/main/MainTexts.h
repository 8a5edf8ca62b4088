#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "text/Text.h"

// The main window's own messages and captions; the chip commands' messages are those of
// icsp/ChipCommandTexts.h, shared with tesvo-cli.
namespace main_texts {
// Windows users know the program by its Windows name; elsewhere it is plain Tesvo. A name,
// the same in every language.
#ifdef _WIN32
inline constexpr std::string_view kTitle = "Tesvo for Windows";
#else
inline constexpr std::string_view kTitle = "Tesvo";
#endif
inline constexpr std::string_view kHexExtension = ".hex";
}  // namespace main_texts

struct MainTexts {
  Text outOfMemory;
  Text versionMenuItem;  // the window's system menu; its & marks the key
  Text helpFile;         // the user's guide HELP opens, in this language
  Text hexFilter;        // the file dialogs': "Name|pattern|Name|pattern||"
  Text portNotOpen;
  Text askRead;
  Text askWrite;
  Text askErase;
  // Before a device change, a HEX open or a read would replace views with typed edits in them.
  Text askDropEdits;
  // Before a write of a configuration word that protects the chip: the heading above the
  // warnings tesvo-cli gives for it, and the question below them.
  Text protectingWord;
  Text askWriteProtectingWord;
  // After the chip's and the row's parts, when they differ: the row's algorithm may harm the
  // chip.
  Text askOtherPart;
  // Below why an erase cannot put the chip's calibration back as read, in the OSCCAL entry.
  Text askOsccal;
  Text osccalRefused;
  // The OSCCAL entry's buttons.
  Text putBackAndErase;
  Text eraseWithoutValue;
  Text cancel;
  // The captions while one area is written.
  Text writingProgram;
  Text writingData;
  Text writingConfig;
  Text failed;
  Text sizeTooLarge;
  Text cannotOpenFile;
  // A view whose text no longer has the dump layout (it cannot come from the dump editor).
  Text viewUnreadable;
  // The first start of a program installed where the user may not write: the settings now
  // live in the user's own copy, {0}.
  Text userSettingsMade;
};

extern const MainTexts kMainTextsJapanese;
extern const MainTexts kMainTextsEnglish;
// The current language's.
const MainTexts& MainText();

namespace main_texts {
std::string UserSettingsMade(const std::filesystem::path& copy);
}  // namespace main_texts
