#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A dialog described as data: the controls by id, kind, text, style and position in dialog
// units. Backends build the window from it; no dialog class lays out controls itself.

enum class ControlKind {
  PushButton,
  DefPushButton,  // Enter triggers it
  RadioButton,    // automatic: checking one unchecks the others of its group
  CheckBox,
  GroupBox,
  Label,
  Edit,           // single-line text box
  UpperCaseEdit,  // single-line text box that turns letters to upper case
  DropList,       // drop-down list combo box
  RichEdit,
  ProgressBar,
  Icon,  // the application icon
};

// Style bits of a control; bits that do not apply to a kind are ignored.
namespace ControlStyle {
enum : uint32_t {
  None = 0,
  TwoLineLabel = 1u << 0,  // a button label that may break onto a second line
  Multiline = 1u << 1,
  VScroll = 1u << 2,
  Border = 1u << 3,
  ReadOnly = 1u << 4,
  WantReturn = 1u << 5,  // Enter goes to the control, not to the default button
  CenterVertical = 1u << 6,
  CenterText = 1u << 7,
  RightText = 1u << 8,
  GroupStart = 1u << 9,  // a radio button that opens a new group
  Disabled = 1u << 10,
  Hidden = 1u << 11,
  Sorted = 1u << 12,  // a drop-down list that keeps its items sorted
};
}  // namespace ControlStyle

// Style bits of a dialog.
namespace DialogStyle {
enum : uint32_t {
  None = 0,
  SystemMenu = 1u << 0,  // caption with the system menu and the close box
  MinimizeBox = 1u << 1,
  AppWindow = 1u << 2,      // shown on the task bar
  CenterOnOwner = 1u << 3,  // opens centred over its owner, or the work area without one
};
}  // namespace DialogStyle

inline constexpr int kNoId = -1;  // a control the code never addresses (frames, headers)
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;

struct ControlTemplate {
  int id = kNoId;
  ControlKind kind = ControlKind::Label;
  std::string text;
  int x = 0, y = 0, width = 0, height = 0;  // dialog units
  uint32_t style = ControlStyle::None;
};

// A line across a dialog where it takes the height the user gives it, and gives up height when
// made smaller: a control below the line moves down by what the line takes, a control across
// it grows by as much. A dialog without lines has a fixed size.
struct StretchLine {
  int y = 0;         // dialog units from the top of the client area
  int share = 1;     // its part of the height gained, against the other lines' shares
  int mostLost = 0;  // dialog units it gives up at most when the dialog is made smaller
};

struct DialogTemplate {
  int id = 0;
  std::string title;
  std::string fontName;  // the face the template names; backends map it to an installed one
  int pointSize = 9;
  int width = 0, height = 0;  // dialog units
  uint32_t style = DialogStyle::SystemMenu;
  std::vector<ControlTemplate> controls;
  // Empty: the dialog keeps its size. Otherwise its height follows the user (down to what the
  // lines can give up) and its width stays.
  std::vector<StretchLine> stretchLines;

  // The control with this id, or nullptr.
  const ControlTemplate* Find(int controlId) const;
};
