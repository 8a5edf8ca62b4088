#pragma once

#include <windows.h>

#include <deque>
#include <string>
#include <vector>

// Answers the system's modal boxes (message boxes, file dialogs: windows of class #32770) that
// come up on this thread, from a thread timer that runs inside their modal loops. Each box
// found takes the next queued answer; a box with none left is cancelled and recorded as
// unexpected.
class ThreadBoxAnswerer {
 public:
  enum class Action { Ok, Cancel, Escape, CloseBox, TypeFileName };
  struct Seen {
    std::string title;
    std::string text;  // the message box's message
    bool exclamationIcon = false;
    HWND owner = nullptr;
    bool ownerEnabled = false;  // while the box was up
    bool unexpected = false;
  };

  ThreadBoxAnswerer();
  ~ThreadBoxAnswerer();
  ThreadBoxAnswerer(const ThreadBoxAnswerer&) = delete;
  ThreadBoxAnswerer& operator=(const ThreadBoxAnswerer&) = delete;

  void Queue(Action action);
  // Types `name` into a file dialog's name box and presses its OK button.
  void ChooseFile(const std::string& name);
  const std::vector<Seen>& Boxes() const { return seen_; }

 private:
  struct Answer {
    Action action;
    std::wstring fileName;
  };
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
  void AnswerBox(HWND box);

  std::deque<Answer> answers_;
  std::vector<Seen> seen_;
  UINT_PTR timer_ = 0;
};
