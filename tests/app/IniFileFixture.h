#pragma once

// The settings file of the IniFile tests: a fresh folder, and text as a person edits it.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/IniFile.h"
#include "tests/support/ScratchFolder.h"

// Written by hand: a byte-order mark, CR LF, comments, odd spacing and letter case.
inline constexpr const char* kHandEdited =
    "\xEF\xBB\xBF; Tesvo settings\r\n"
    "\r\n"
    "[Setting]\r\n"
    "Port = LPT2\r\n"
    "clkCycleTime=3\r\n"
    ";selectDevice=7\r\n"
    "\r\n"
    "; first part\r\n"
    "[device0]\r\n"
    "devName=\"PIC16F84A\"\r\n"
    "devid=43";

class IniFileTest : public testing::Test {
 protected:
  ScratchFolder folder;
  std::filesystem::path file = folder / "tesvo.ini";
  IniFile ini{file};
};
