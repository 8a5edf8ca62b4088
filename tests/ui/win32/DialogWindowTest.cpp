// Before windows.h, which names the ANSI SetWindowText after the layer's own method.
#include "ui/platform/Dialog.h"

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/LayerDialogs.h"
#include "tests/ui/win32/Win32DialogTesting.h"
#include "ui/platform/Application.h"
#include "ui/platform/Dialog.h"
#include "ui/platform/Platform.h"
#include "ui/win32/Win32DialogLookup.h"

#undef SetWindowText

namespace {
using K = ControlKind;
namespace S = ControlStyle;

// What one control of the template must become. Only the bits in styleMask are compared, so a
// style bit that matters has to stand in the mask, and in style as well if it must be set.
struct Expected {
  ControlKind kind;
  const wchar_t* className;
  DWORD styleMask;
  DWORD style;
  bool sized;  // the control keeps the template's size (a drop list's includes its list)
  // A border, which the controls may draw as an edge of their own; unset where the control
  // decides on its edge itself.
  std::optional<bool> framed = false;
};

TEST(Win32DialogBuildTest, EveryKindIsTheRightWindowWhereItsDialogUnitsSay) {
  DialogTemplate t = SampleTemplate();
  t.controls = {
      {30, K::PushButton, "push", 5, 5, 40, 14, S::TwoLineLabel},
      {31, K::DefPushButton, "def", 50, 5, 40, 14, S::None},
      {32, K::RadioButton, "a", 5, 25, 30, 10, S::None},
      {33, K::CheckBox, "check", 40, 25, 40, 10, S::Disabled},
      {34, K::GroupBox, "frame", 90, 20, 100, 40, S::None},
      {35, K::Label, "label", 5, 40, 40, 8, S::CenterText | S::CenterVertical | S::Hidden},
      {36, K::Edit, "", 5, 52, 40, 12, S::ReadOnly | S::Border},
      {37, K::UpperCaseEdit, "", 50, 52, 30, 12, S::None},
      {38, K::DropList, "", 5, 68, 60, 50, S::Sorted},
      {39, K::ProgressBar, "", 70, 68, 100, 10, S::Border},
      {40, K::Icon, "", 180, 5, 20, 20, S::None},
      {41, K::RichEdit, "dump", 5, 85, 100, 30,
       S::Multiline | S::VScroll | S::ReadOnly | S::WantReturn | S::Border},
      {42, K::RichEdit, "", 110, 85, 60, 12, S::None},
  };
  // One row for each control above, in the same order: the loop below pairs them by index, and its
  // check of the kinds catches a row that has slipped.
  const Expected expected[] = {
      {K::PushButton, L"Button", BS_TYPEMASK | BS_MULTILINE | WS_TABSTOP,
       BS_PUSHBUTTON | BS_MULTILINE | WS_TABSTOP, true},
      // Which push button looks like the default one follows the focus; DM_GETDEFID below.
      {K::DefPushButton, L"Button", WS_TABSTOP, WS_TABSTOP, true},
      {K::RadioButton, L"Button", BS_TYPEMASK | WS_GROUP | WS_TABSTOP,
       BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, true},
      {K::CheckBox, L"Button", BS_TYPEMASK | WS_GROUP | WS_DISABLED,
       BS_AUTOCHECKBOX | WS_GROUP | WS_DISABLED, true},
      {K::GroupBox, L"Button", BS_TYPEMASK | WS_TABSTOP, BS_GROUPBOX, true},
      {K::Label, L"Static", SS_TYPEMASK | SS_CENTERIMAGE | WS_VISIBLE, SS_CENTER | SS_CENTERIMAGE,
       true},
      {K::Edit, L"Edit", ES_READONLY | ES_AUTOHSCROLL, ES_READONLY | ES_AUTOHSCROLL, true, true},
      {K::UpperCaseEdit, L"Edit", ES_UPPERCASE, ES_UPPERCASE, true},
      {K::DropList, L"ComboBox", CBS_DROPDOWNLIST | CBS_SORT, CBS_DROPDOWNLIST | CBS_SORT, false},
      {K::ProgressBar, PROGRESS_CLASSW, 0, 0, true, std::nullopt},
      {K::Icon, L"Static", SS_TYPEMASK, SS_ICON, false},
      // The control shows its scroll bar when its text needs one.
      {K::RichEdit, L"RichEdit20W",
       ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY | ES_WANTRETURN | WS_TABSTOP,
       ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY | ES_WANTRETURN | WS_TABSTOP, true, true},
      {K::RichEdit, L"RichEdit20W", ES_MULTILINE | ES_READONLY | WS_VSCROLL | WS_TABSTOP,
       WS_TABSTOP, true},
  };
  // The lowest control, the first rich edit, ends at 85 + 30 = 115 units, so this height holds
  // them all.
  t.height = 120;
  ProbeDlg dlg(t);
  ASSERT_TRUE(dlg.Create(nullptr));
  HWND window = WindowOf(dlg);
  const std::vector<HWND> children = ChildrenOf(dlg);
  // Stops here on a different count, since the loop indexes the template and the expectations by
  // the position of the child.
  ASSERT_EQ(children.size(), t.controls.size());
  for (size_t i = 0; i < children.size(); ++i) {
    const ControlTemplate& item = t.controls[i];
    const Expected& e = expected[i];
    ASSERT_EQ(item.kind, e.kind);
    SCOPED_TRACE(item.text + " (id " + std::to_string(item.id) + ")");
    HWND child = children[i];
    EXPECT_EQ(GetDlgCtrlID(child), item.id);
    EXPECT_EQ(ClassOf(child), e.className);
    const auto style = static_cast<DWORD>(GetWindowLongW(child, GWL_STYLE));
    EXPECT_EQ(style & e.styleMask, e.style);
    const auto exStyle = static_cast<DWORD>(GetWindowLongW(child, GWL_EXSTYLE));
    // A frame may be the plain border or one of two extended edges; any of them counts.
    const bool framed =
        (style & WS_BORDER) || (exStyle & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE)) != 0;
    if (e.framed) {
      EXPECT_EQ(framed, *e.framed);
    }
    // The template gives a position and a size, while RECT wants edges. MapDialogRect then turns
    // the units into pixels by the dialog's own font, so the check holds at any font or screen
    // scaling.
    RECT units{item.x, item.y, item.x + item.width, item.y + item.height};
    ASSERT_TRUE(MapDialogRect(window, &units));
    const RECT placed = ClientRectOf(child, window);
    EXPECT_EQ(placed.left, units.left);
    EXPECT_EQ(placed.top, units.top);
    if (e.sized) {
      EXPECT_EQ(placed.right, units.right);
      EXPECT_EQ(placed.bottom, units.bottom);
    }
  }
  // The low word of the answer is the id of the default button, here the DefPushButton.
  EXPECT_EQ(LOWORD(SendMessageW(window, DM_GETDEFID, 0, 0)), 31) << "Enter triggers it";
  // Index 10 is control 40, the icon; inserting a control before it shifts this.
  EXPECT_NE(SendMessageW(children[10], STM_GETICON, 0, 0), 0) << "the icon control shows an icon";
  RECT client;
  GetClientRect(window, &client);
  RECT size{0, 0, t.width, t.height};
  MapDialogRect(window, &size);
  // The template's size is that of the client area, without caption and borders.
  EXPECT_EQ(client.right, size.right);
  EXPECT_EQ(client.bottom, size.bottom);
  EXPECT_FALSE(GetWindowLongW(window, GWL_STYLE) & WS_THICKFRAME) << "not resizable";
}

// The dialog units as Windows defines them for a font: the average width of the Latin
// letters and the character height.
SIZE BaseUnitsOfFont(const std::wstring& face, int pointSize) {
  HDC screen = GetDC(nullptr);
  // A negative height asks for the height of the characters without internal leading, which is
  // what a point size means. At 96 dots per inch 9 points give 9 * 96 / 72 = 12 pixels.
  HFONT font = CreateFontW(-MulDiv(pointSize, GetDeviceCaps(screen, LOGPIXELSY), 72), 0, 0, 0,
                           FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face.c_str());
  HGDIOBJ old = SelectObject(screen, font);
  TEXTMETRICW metrics;
  GetTextMetricsW(screen, &metrics);
  const wchar_t letters[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  SIZE extent;
  GetTextExtentPoint32W(screen, letters, 52, &extent);
  // The font must leave the device context before it is deleted.
  SelectObject(screen, old);
  DeleteObject(font);
  ReleaseDC(nullptr, screen);
  // Half the width of a letter pair, rounded to nearest: an extent of 364 gives 364 / 26 = 14 and
  // (14 + 1) / 2 = 7, and 390 gives 15 and then 8.
  return SIZE{(extent.cx / 26 + 1) / 2, metrics.tmHeight};
}

TEST(Win32DialogBuildTest, TheDialogUnitsAreThoseOfTheTemplateFont) {
  struct Case {
    const char* face;
    const wchar_t* wideFace;
    int pointSize;
  };
  // Each face stands twice, narrow for the template and wide for the font measured directly; the
  // two spellings have to stay the same name.
  const Case cases[] = {{"ＭＳ ゴシック", L"ＭＳ ゴシック", 11},
                        {"ＭＳ Ｐゴシック", L"ＭＳ Ｐゴシック", 9}};
  std::set<std::pair<LONG, LONG>> seen;
  for (const Case& c : cases) {
    DialogTemplate t = SampleTemplate();
    t.fontName = c.face;
    t.pointSize = c.pointSize;
    ProbeDlg dlg(t);
    ASSERT_TRUE(dlg.Create(nullptr));
    // Four horizontal units are one average letter width and eight vertical ones one character
    // height, so this rectangle maps to exactly the base units.
    RECT unit{0, 0, 4, 8};
    MapDialogRect(WindowOf(dlg), &unit);
    const SIZE font = BaseUnitsOfFont(c.wideFace, c.pointSize);
    EXPECT_EQ(unit.right, font.cx) << c.pointSize;
    EXPECT_EQ(unit.bottom, font.cy) << c.pointSize;
    // Collects the pairs so that the test also fails if both fonts happen to measure the same,
    // when the comparisons above could not tell them apart.
    seen.emplace(unit.right, unit.bottom);
  }
  EXPECT_EQ(seen.size(), 2u) << "each template has the units of its own font";
}

TEST(Win32DialogBuildTest, ControlsAndTheDialogAreFoundFromTheirWindows) {
  ProbeDlg dlg;
  ASSERT_TRUE(dlg.Create(nullptr));
  // The frame without an id is the dialog manager's IDC_STATIC.
  EXPECT_EQ(GetDlgCtrlID(ChildrenOf(dlg)[3]), -1);
  // The lookup accepts a control's window as well as the dialog's own.
  EXPECT_EQ(DialogOfWindow(ChildrenOf(dlg)[2]), &dlg);
  EXPECT_EQ(DialogOfWindow(WindowOf(dlg)), &dlg);
  // The handle is kept because the dialog no longer has a window to ask for after Destroy; the
  // lookup must then find nothing for the stale handle.
  HWND window = WindowOf(dlg);
  dlg.Destroy();
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(DialogOfWindow(window), nullptr);
}

// The dialog manager turns Enter into IDOK and Escape into IDCANCEL even if no button has that id,
// and the dialog has to take both commands without one.
TEST(Win32DialogBuildTest, EnterWithoutButtonOneReachesTheDialog) {
  DialogTemplate t = SampleTemplate();
  t.controls.resize(4);  // no OK and no Cancel button
  ProbeDlg dlg(t, false);
  ASSERT_TRUE(dlg.Create(nullptr));
  dlg.Item(12)->SetFocus();
  PressKey(dlg, VK_RETURN);
  HandlePendingMessages();
  EXPECT_EQ(dlg.oks, 1);
  PressKey(dlg, VK_ESCAPE);
  HandlePendingMessages();
  EXPECT_EQ(dlg.cancels, 1);
}

TEST(Win32DialogBuildTest, ModalRunDisablesItsOwnerUntilItEnds) {
  ProbeDlg owner;
  ASSERT_TRUE(owner.Create(nullptr));
  ProbeDlg child;
  // Starts as true, so the test fails if the action in the loop never runs.
  bool ownerEnabledDuringRun = true;
  HWND ownerOfChild = nullptr;
  child.onInit = [&](ProbeDlg& d) {
    // DoModal blocks until the dialog ends, so the checks run from its own message loop. They are
    // queued during initialisation, and EndDialog(5) then makes DoModal return 5.
    RunFromLoop([&] {
      ownerEnabledDuringRun = IsWindowEnabled(WindowOf(owner));
      ownerOfChild = GetWindow(WindowOf(d), GW_OWNER);
      d.EndDialog(5);
    });
  };
  EXPECT_EQ(child.DoModal(&owner), 5);
  EXPECT_FALSE(ownerEnabledDuringRun);
  EXPECT_EQ(ownerOfChild, WindowOf(owner));
  // The owner has to be usable again once the run is over, and must not have been closed along
  // with the child.
  EXPECT_TRUE(IsWindowEnabled(WindowOf(owner)));
  EXPECT_TRUE(owner.HasWindow());
}

TEST(Win32DialogBuildTest, ModelessDialogHidesOnEndAndGoesOnDestroy) {
  ProbeDlg dlg;
  ASSERT_TRUE(dlg.Create(nullptr));
  HWND window = WindowOf(dlg);
  EXPECT_TRUE(IsWindowVisible(window));
  dlg.SetWindowText("書き込み中(プログラム)");
  wchar_t caption[64] = {};
  GetWindowTextW(window, caption, 64);
  EXPECT_EQ(std::wstring(caption), L"書き込み中(プログラム)");
  // On a modeless dialog OK only hides the window; the handle stays valid until Destroy.
  dlg.ButtonItem(kIdOk)->Click();
  EXPECT_TRUE(IsWindow(window));
  EXPECT_FALSE(IsWindowVisible(window));
  dlg.Destroy();
  EXPECT_FALSE(IsWindow(window));
}

TEST(Win32DialogBuildTest, SystemMenuEndsWithTheItemThatReachesOnSysCommand) {
  ProbeDlg dlg;
  // Added before the window exists, so the dialog has to keep the item until Create builds the
  // menu.
  dlg.AppendSystemMenuItem(16, "Tesvo のﾊﾞｰｼﾞｮﾝ情報(&A)...");
  ASSERT_TRUE(dlg.Create(nullptr));
  HWND window = WindowOf(dlg);
  // FALSE fetches the window's own menu; TRUE would reset it to the standard one and lose the
  // added item.
  HMENU menu = GetSystemMenu(window, FALSE);
  ASSERT_NE(menu, nullptr);
  const int count = GetMenuItemCount(menu);
  ASSERT_GE(count, 2);
  // Positions count from 0, so the added item is at count - 1 and its separator just before it.
  EXPECT_TRUE(GetMenuState(menu, static_cast<UINT>(count - 2), MF_BYPOSITION) & MF_SEPARATOR);
  EXPECT_EQ(GetMenuItemID(menu, count - 1), 16u);
  wchar_t text[64] = {};
  GetMenuStringW(menu, static_cast<UINT>(count - 1), text, 64, MF_BYPOSITION);
  EXPECT_EQ(std::wstring(text), L"Tesvo のﾊﾞｰｼﾞｮﾝ情報(&A)...");
  SendMessageW(window, WM_SYSCOMMAND, 16, 0);
  // Windows uses the low four bits of a system command itself, and masking them would turn 0x13
  // into 0x10, which is 16 again. The test expects the value to arrive unmasked.
  SendMessageW(window, WM_SYSCOMMAND, 0x13, 0);  // the system's bits below the command
  EXPECT_EQ(dlg.sysCommands, (std::vector<int>{16, 0x13}));
  SendMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_EQ(dlg.sysCommands.size(), 2u) << "the system's own commands keep their processing";
  EXPECT_EQ(dlg.closes, 1);
}

// EnumThreadWindows hands its callback a single value, so this carries the owner to look for in
// and the matches out.
struct TooltipSearch {
  HWND owner;
  std::vector<HWND> found;
};

// Tooltips are popup windows owned by the dialog, not its children, so they are searched among the
// thread's windows and told apart by class and owner.
BOOL CALLBACK CollectTooltip(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<TooltipSearch*>(data);
  if (ClassOf(window) == TOOLTIPS_CLASSW && GetWindow(window, GW_OWNER) == search->owner) {
    search->found.push_back(window);
  }
  // TRUE keeps the enumeration going, as a dialog may own several tooltip windows.
  return TRUE;
}

// The tooltip windows of `dialog`, with the id and text of each one's tools.
std::multiset<std::pair<int, std::wstring>> TooltipsOf(const Dialog& dialog) {
  TooltipSearch search{WindowOf(dialog), {}};
  EnumThreadWindows(GetCurrentThreadId(), CollectTooltip, reinterpret_cast<LPARAM>(&search));
  // A multiset, so a tool registered twice shows up as an extra entry.
  std::multiset<std::pair<int, std::wstring>> tools;
  for (HWND tooltip : search.found) {
    const int count = static_cast<int>(SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      wchar_t text[128] = {};
      TTTOOLINFOW tool{};
      // The control checks this size before it answers; the V2 size is one that older common
      // controls know too.
      tool.cbSize = TTTOOLINFOW_V2_SIZE;
      // The control copies the text into this buffer, so the pointer has to be set before the
      // message.
      tool.lpszText = text;
      SendMessageW(tooltip, TTM_ENUMTOOLSW, static_cast<WPARAM>(i),
                   reinterpret_cast<LPARAM>(&tool));
      const bool wholeControl = (tool.uFlags & TTF_IDISHWND) != 0;
      // With TTF_IDISHWND the tool's id is really a window handle, from which the control's id
      // follows; other tools are listed under 0.
      tools.emplace(wholeControl ? GetDlgCtrlID(reinterpret_cast<HWND>(tool.uId)) : 0, text);
    }
  }
  return tools;
}

TEST(Win32DialogBuildTest, TooltipsBelongToTheirControlsOnly) {
  ProbeDlg dlg;
  dlg.AddTooltip(10, "before the window");
  ASSERT_TRUE(dlg.Create(nullptr));
  dlg.AddTooltip(12, "after the window");
  // An id without a control must add no tool, which the exact comparison below proves.
  dlg.AddTooltip(999, "no such control");
  const std::multiset<std::pair<int, std::wstring>> expected{{10, L"before the window"},
                                                             {12, L"after the window"}};
  EXPECT_EQ(TooltipsOf(dlg), expected);
  // A second text for the same control takes the place of the first and adds no second tool.
  dlg.AddTooltip(10, "replaced");
  const std::multiset<std::pair<int, std::wstring>> replaced{{10, L"replaced"},
                                                             {12, L"after the window"}};
  EXPECT_EQ(TooltipsOf(dlg), replaced);
}

TEST(Win32DialogBuildTest, AppIconIsTheWindowsIconAndItsDragIcon) {
  ProbeDlg dlg;
  ASSERT_TRUE(dlg.Create(nullptr));
  HWND window = WindowOf(dlg);
  dlg.SetAppIcon();
  const LRESULT big = SendMessageW(window, WM_GETICON, ICON_BIG, 0);
  EXPECT_NE(big, 0);
  EXPECT_NE(SendMessageW(window, WM_GETICON, ICON_SMALL, 0), 0);
  EXPECT_EQ(SendMessageW(window, WM_QUERYDRAGICON, 0, 0), big);
}

TEST(Win32DialogBuildTest, CenterOnOwnerPutsTheDialogInTheMiddleOfItsOwner) {
  ProbeDlg owner;
  ASSERT_TRUE(owner.Create(nullptr));
  // SWP_NOSIZE makes the call ignore the two zeros, so the owner only moves.
  SetWindowPos(WindowOf(owner), nullptr, 100, 80, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  DialogTemplate t = SampleTemplate();
  t.width = 100;
  t.height = 50;
  t.style = DialogStyle::SystemMenu | DialogStyle::CenterOnOwner;
  ProbeDlg child(t);
  ASSERT_TRUE(child.Create(&owner));
  RECT outer, inner;
  GetWindowRect(WindowOf(owner), &outer);
  GetWindowRect(WindowOf(child), &inner);
  // The sum of two opposite edges is twice the centre, which avoids halves. A difference of 1 is
  // half a pixel, left when the two widths differ by an odd number.
  EXPECT_LE(std::abs((outer.left + outer.right) - (inner.left + inner.right)), 1);
  EXPECT_LE(std::abs((outer.top + outer.bottom) - (inner.top + inner.bottom)), 1);
}

// Just enough of an application to have a main window; the test never runs it.
class TestApplication final : public Application {
 public:
  TestApplication() : Application("Tesvo") {}

 protected:
  bool InitInstance() override { return true; }
};

TEST(Win32DialogBuildTest, SessionEndClosesTheMainWindowAtOnce) {
  TestApplication application;
  ProbeDlg main;
  ProbeDlg other;
  ASSERT_TRUE(main.Create(nullptr));
  ASSERT_TRUE(other.Create(nullptr));
  application.SetMainWindow(&main);
  // The first parameter says whether the session really ends; FALSE means the shutdown was called
  // off.
  SendMessageW(WindowOf(main), WM_ENDSESSION, FALSE, 0);
  EXPECT_EQ(main.closes, 0) << "the session goes on";
  SendMessageW(WindowOf(other), WM_ENDSESSION, TRUE, 0);
  EXPECT_EQ(other.closes, 0) << "not the main window";
  SendMessageW(WindowOf(main), WM_ENDSESSION, TRUE, 0);
  EXPECT_EQ(main.closes, 1);
  // The dialogs are destroyed before the application, being declared after it, so it must drop its
  // pointer to main first.
  application.SetMainWindow(nullptr);
}

TEST(Win32DialogBuildTest, WaitCursorShowsOverTheDialogWhileItIsUp) {
  ProbeDlg dlg;
  ASSERT_TRUE(dlg.Create(nullptr));
  HWND window = WindowOf(dlg);
  HCURSOR wait = LoadCursorW(nullptr, MAKEINTRESOURCEW(32514));
  // Clears the cursor first, so the result comes from the dialog's answer to WM_SETCURSOR and not
  // from an earlier call. The message names a button as the window under the pointer, since the
  // wait cursor has to show over controls too.
  const auto cursorOverButton = [&] {
    SetCursor(nullptr);
    SendMessageW(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(ChildrenOf(dlg)[0]),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    return GetCursor();
  };
  {
    // The wait cursor lasts as long as this object, so the block's end is what takes it away.
    const ui::WaitCursor waiting;
    EXPECT_EQ(cursorOverButton(), wait);
  }
  EXPECT_NE(cursorOverButton(), wait);
}
}  // namespace

namespace {
// Puts a key press and its release into the system's input queue. They go to whatever window has
// the keyboard focus, so the dialog must be in the foreground first.
void Type(WORD key) {
  INPUT input[2] = {};
  input[0].type = input[1].type = INPUT_KEYBOARD;
  input[0].ki.wVk = input[1].ki.wVk = key;
  input[1].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(2, input, sizeof(INPUT));
}

TEST(Win32DialogBuildTest, EnterOnTheFocusedCancelButtonClicksIt) {
  ProbeDlg dlg(SampleTemplate(), false);
  int cancelClicks = 0;
  dlg.OnClicked(kIdCancel, [&] { ++cancelClicks; });
  ASSERT_TRUE(dlg.Create(nullptr));
  SetForegroundWindow(WindowOf(dlg));
  // With TRUE the first parameter is the handle of the control to focus. Unlike a bare SetFocus,
  // this message also moves the default button's mark, which decides what Enter clicks.
  SendMessageW(WindowOf(dlg), WM_NEXTDLGCTL,
               reinterpret_cast<WPARAM>(GetDlgItem(WindowOf(dlg), kIdCancel)), TRUE);
  HandlePendingMessages();
  Type(VK_RETURN);
  // The typed keys only wait in the queue until the messages are handled, so the counts mean
  // nothing before this.
  HandlePendingMessages();
  EXPECT_EQ(cancelClicks, 1);
  // The click handler took the button's command, so the dialog's own cancel did not run.
  EXPECT_EQ(dlg.cancels, 0);
  Type(VK_ESCAPE);
  HandlePendingMessages();
  // Escape goes the other way round: it reaches the dialog's cancel and leaves the button's
  // handler alone.
  EXPECT_EQ(cancelClicks, 1);
  EXPECT_EQ(dlg.cancels, 1);
}
}  // namespace
