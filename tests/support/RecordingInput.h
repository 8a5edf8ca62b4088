/*
 * Turns mouse, character and key events of a rich-edit control into short texts such as "down
 * 12,8" or "char 65", so that a test can compare whole sequences of them.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ui/platform/RichEditInput.h"

// Records the input that reaches a rich-edit control's handler; runs the standard handling
// only when told to.
class RecordingInput final : public RichEditInput {
 public:
  std::vector<std::string> events;
  bool passOn = false;
  RichEdit* seen = nullptr;

  void OnLButtonDown(RichEdit& e, int x, int y, const Standard& s) override {
    Note(e, "down " + Point(x, y), s);
  }
  void OnLButtonUp(RichEdit& e, int x, int y, const Standard& s) override {
    Note(e, "up " + Point(x, y), s);
  }
  void OnLButtonDblClk(RichEdit& e, int x, int y, const Standard& s) override {
    Note(e, "dbl " + Point(x, y), s);
  }
  void OnChar(RichEdit& e, char32_t ch, const Standard& s) override {
    Note(e, "char " + std::to_string(static_cast<unsigned long>(ch)), s);
  }
  void OnKeyDown(RichEdit& e, int key, const Standard& s) override {
    Note(e, "key " + std::to_string(key), s);
  }

 private:
  static std::string Point(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
  // The event is noted before the standard handling runs, so events which that handling sets off
  // are listed after it. With passOn false the standard handling does not happen at all.
  void Note(RichEdit& e, std::string what, const Standard& s) {
    seen = &e;
    events.push_back(std::move(what));
    if (passOn) s();
  }
};
