#pragma once

#include <cstdint>
#include <string>

// The child controls of a dialog as the user-interface code sees them, without a toolkit.
// A dialog owns its controls; these pointers stay valid while the dialog's window exists.

class Control {
 public:
  virtual ~Control() = default;
  virtual int Id() const = 0;
  virtual void SetText(const std::string& text) = 0;  // UTF-8
  virtual std::string Text() const = 0;
  virtual void Enable(bool on) = 0;
  virtual bool IsEnabled() const = 0;
  virtual void Show(bool on) = 0;
  virtual bool IsVisible() const = 0;
  virtual void SetFocus() = 0;
};

class Button : public Control {
 public:
  static constexpr int kUnchecked = 0;
  static constexpr int kChecked = 1;
  virtual void SetCheck(int state) = 0;
  virtual int GetCheck() const = 0;
  // Behaves as a click by the user: the dialog's click handler runs.
  virtual void Click() = 0;
};

class ComboBox : public Control {
 public:
  static constexpr int kNone = -1;
  virtual int AddString(const std::string& text) = 0;  // returns the new item's index
  virtual void ResetContent() = 0;
  virtual int GetCount() const = 0;
  // Selects item `index` (kNone clears the selection) without a selection-changed
  // notification; returns false when the index is outside the list.
  virtual bool SetCurSel(int index) = 0;
  virtual int GetCurSel() const = 0;
  virtual std::string ItemText(int index) const = 0;
};

class ProgressBar : public Control {
 public:
  virtual void SetRange(int16_t lower, int16_t upper) = 0;
  virtual void SetStep(int step) = 0;
  virtual int SetPos(int position) = 0;  // returns the previous position
  virtual int Pos() const = 0;
  virtual int StepIt() = 0;  // advances by the step; returns the previous position
};
