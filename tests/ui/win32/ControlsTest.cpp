// The Win32 side of the layer's controls; their behaviour through the layer is in
// tests/ui/platform/LayerControlsTest.cpp.
#include <windows.h>

#include <gtest/gtest.h>

#include "tests/support/LayerDialogs.h"
#include "tests/ui/win32/Win32DialogTesting.h"
#include "ui/platform/Dialog.h"

namespace {
TEST(Win32ControlsTest, EditReportsAPasteAsTheUsersChange) {
  Dialog dlg(ControlsTemplate());
  int changes = 0;
  dlg.OnTextChange(25, [&] { ++changes; });
  ASSERT_TRUE(dlg.Create(nullptr));
  SendMessageW(GetDlgItem(WindowOf(dlg), 25), EM_REPLACESEL, TRUE,
               reinterpret_cast<LPARAM>(L"B"));  // a paste
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(dlg.Item(25)->Text(), "B");
  dlg.Item(25)->SetText("abc");
  EXPECT_EQ(changes, 1) << "the program's own text is no edit";
}
}  // namespace
