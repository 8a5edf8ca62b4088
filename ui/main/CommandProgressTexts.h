#pragma once

#include "text/Text.h"

// The progress window of a chip command: its caption, the status line and what a stop leaves.
struct CommandProgressTexts {
  // The window's caption, by command.
  Text writeAllCaption;
  Text writeProgramCaption;
  Text writeDataCaption;
  Text writeConfigCaption;
  Text verifyCaption;
  Text readCaption;
  Text eraseCaption;
  // Before the first pass the command reads the chip's device ID.
  Text starting;
  // The areas and the passes the status line names.
  Text wholeChip;
  Text programArea;
  Text dataArea;
  Text configArea;
  Text erasing;
  Text checking;
  Text writing;
  Text readingBack;
  Text verifying;
  Text reading;
  // {0} the area, {1} the pass: "プログラム領域 書き込み中".
  Text doing;
  // {0} the seconds so far, to a tenth.
  Text seconds;
  // A stop: the first line, then where it came ({0} the area, {1} the address part or nothing,
  // {2} the pass), then what it leaves.
  Text cancelled;
  Text address;  // {0} four hexadecimal digits
  Text stoppedIn;
  Text stoppedBeforeAreas;
  Text notWritten;
  Text verifyUnfinished;
  Text readUnfinished;
  Text notErased;
  // Stopped in a write's last read-back: the chip holds the whole file.
  Text writtenUnchecked;
};

extern const CommandProgressTexts kCommandProgressTextsJapanese;
extern const CommandProgressTexts kCommandProgressTextsEnglish;
// The current language's.
const CommandProgressTexts& CommandProgressText();
