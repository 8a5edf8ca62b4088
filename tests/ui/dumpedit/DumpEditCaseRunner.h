/*
 * Plays one case of the table on a dump editor through a driver, then checks the cursor, the
 * listed texts and the colour of every character. ExpectCase loads nothing itself: the caller must
 * have loaded the case's text into the driver first. CaseName supplies the names for the
 * parameterised tests.
 */
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <sstream>
#include <string>

#include "tests/ui/dumpedit/DumpEditCases.h"

namespace dumpcases {

inline void RunSteps(DumpEditDriver& driver, const std::string& steps) {
  std::istringstream in(steps);
  std::string step;
  while (in >> step) {
    int a = 0, b = 0, c = 0;
    if (step.rfind("@@", 0) == 0 && std::sscanf(step.c_str() + 2, "%d,%d", &a, &b) == 2) {
      driver.DoubleClick(a, b);
    } else if (step[0] == '@' && std::sscanf(step.c_str() + 1, "%d,%d", &a, &b) == 2) {
      driver.Click(a, b);
    } else if (step[0] == '~' && std::sscanf(step.c_str() + 1, "%d,%d,%d", &a, &b, &c) == 3) {
      driver.DragWithoutRelease(a, b, c);
    } else if (step == "up") {
      driver.Release();
    } else if (step == ">") {
      driver.Key(VirtualKey::kRight);
    } else if (step == "<") {
      driver.Key(VirtualKey::kLeft);
    } else if (step == "^") {
      driver.Key(VirtualKey::kUp);
    } else if (step == "v") {
      driver.Key(VirtualKey::kDown);
    } else if (step == "del") {
      driver.Key(VirtualKey::kDelete);
    } else if (step == "sp") {
      // Steps are split at blanks, so a space cannot be written after the quote and needs a word
      // of its own.
      driver.Type(U' ');
    } else if (step == "bs") {
      driver.Type(U'\b');
    } else if (step[0] == '\'' && step.size() == 2) {
      driver.Type(static_cast<char32_t>(step[1]));
    } else {
      // FAIL leaves only this function; ExpectCase still runs its checks.
      FAIL() << "unknown step " << step;
    }
  }
}

inline void ExpectCase(DumpEditDriver& driver, const Case& c) {
  SCOPED_TRACE(c.name);
  const std::string before = driver.Edit().Text();
  RunSteps(driver, c.steps);
  RichEdit& edit = driver.Edit();
  const int stride = edit.LineLength(0) + 1;

  const std::string after = edit.Text();
  EXPECT_EQ(after.size(), before.size()) << "the layout must not change";

  const RichEdit::Range selection = edit.Selection();
  if (c.cursorLine < 0) {
    // The cursor is a selection of exactly one character; any other width counts as none.
    EXPECT_NE(selection.end - selection.start, 1) << "no cursor expected";
  } else {
    const int position = c.cursorLine * stride + c.cursorColumn;
    EXPECT_EQ(selection, (RichEdit::Range{position, position + 1}))
        << "cursor at " << selection.start / stride << "," << selection.start % stride;
  }

  for (const Check& check : c.checks) {
    const int position = check.line * stride + check.column;
    EXPECT_EQ(edit.TextRange({position, position + static_cast<int>(check.text.size())}),
              check.text)
        << "at " << check.line << "," << check.column;
  }

  // Starts with nothing red, so a stray red character fails as well as a missing one.
  std::vector<bool> expectRed(static_cast<size_t>(edit.TextLength()), false);
  for (const Red& red : c.red)
    for (int i = 0; i < red.length; ++i)
      expectRed.at(static_cast<size_t>(red.line * stride + red.column + i)) = true;
  for (int i = 0; i < edit.TextLength(); ++i)
    EXPECT_EQ(driver.IsRed(i), expectRed[static_cast<size_t>(i)])
        << "colour at " << i / stride << "," << i % stride;
}

// A test name of the case's index and its words.
inline std::string CaseName(const testing::TestParamInfo<Case>& info) {
  std::string name;
  for (const char* c = info.param.name; *c != '\0'; ++c)
    name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  // Test names allow only letters, digits and underscores. The index keeps them unique, as in
  // 2_click_between_cells_selects_the_next_cell.
  return std::to_string(info.index) + "_" + name;
}

}  // namespace dumpcases
