#pragma once

#include <gtest/gtest.h>

#include "tests/support/RecordingInput.h"
#include "tests/support/RichEditDialog.h"
#include "ui/platform/Dialog.h"

// The dialog's program view with a recorder attached, holding "0000H : 3FFF" with the "3"
// selected and the focus.
class RichEditInputFixture : public testing::Test {
 protected:
  void SetUp() override {
    dlg.AttachInput(30, &recorder);
    ASSERT_TRUE(dlg.Create(nullptr));
    edit = dlg.RichEditItem(30);
    ASSERT_NE(edit, nullptr);
    edit->SetText("0000H : 3FFF");
    edit->SetSelection({8, 9});
    dlg.Item(30)->SetFocus();
  }
  Dialog dlg{RichEditTemplate()};
  RecordingInput recorder;
  RichEdit* edit = nullptr;
};
