// The dialogs' behaviour through the layer, on every backend: finding controls, data
// exchange, the endings of modal and modeless runs, the owner, the caption.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/LayerDialogs.h"
#include "tests/support/LayerUser.h"
#include "ui/platform/Dialog.h"
#include "ui/platform/RichEditInput.h"

namespace {

// A typed lookup needs both the id and the kind to match. Id 10 is a button, so ButtonItem(10)
// finds it while ComboItem(10) gives null instead of a control of the wrong type. After Destroy,
// even an id that was found before gives null, so callers must not look up controls without a
// window.
TEST(LayerDialogTest, ControlsAreFoundByIdAndKindWhileTheWindowExists) {
  ProbeDlg dlg;
  ASSERT_TRUE(dlg.Create(nullptr));
  EXPECT_NE(dlg.Item(11), nullptr);
  EXPECT_NE(dlg.ButtonItem(10), nullptr);
  EXPECT_EQ(dlg.ButtonItem(11), nullptr) << "a label is no button";
  EXPECT_EQ(dlg.ComboItem(10), nullptr);
  EXPECT_EQ(dlg.ProgressItem(12), nullptr);
  EXPECT_EQ(dlg.RichEditItem(12), nullptr);
  EXPECT_EQ(dlg.Item(kNoId), nullptr);
  EXPECT_EQ(dlg.Item(999), nullptr);
  dlg.Destroy();
  EXPECT_FALSE(dlg.HasWindow());
  EXPECT_EQ(dlg.Item(10), nullptr);
}

TEST(LayerDialogTest, DataExchangeRunsBothWaysInBindingOrder) {
  ProbeDlg dlg;
  ASSERT_TRUE(dlg.Create(nullptr));
  // Initialisation exchanged towards the controls: the template text "Static" is gone.
  EXPECT_EQ(dlg.Item(11)->Text(), "");
  EXPECT_EQ(dlg.Item(12)->Text(), "typed");
  // UpdateData(true) copies from the controls to the members and UpdateData(false) the other way,
  // so each direction is checked by changing one side first and reading the other.
  dlg.Item(12)->SetText("changed");
  dlg.UpdateData(true);
  EXPECT_EQ(dlg.edit, "changed");
  dlg.label = "shown";
  dlg.UpdateData(false);
  EXPECT_EQ(dlg.Item(11)->Text(), "shown");
}

TEST(LayerDialogTest, ModalRunReturnsTheEndingValue) {
  struct Case {
    const char* name;
    std::function<void(ProbeDlg&)> end;
    int expected;
  };
  const Case cases[] = {
      {"OK button without handler", [](ProbeDlg& d) { d.ButtonItem(kIdOk)->Click(); }, kIdOk},
      {"Cancel button", [](ProbeDlg& d) { d.ButtonItem(kIdCancel)->Click(); }, kIdCancel},
      {"Escape", [](ProbeDlg& d) { layer_user::PressKey(d, VirtualKey::kEscape); }, kIdCancel},
      {"Enter in the edit box: the default button",
       [](ProbeDlg& d) {
         d.Item(12)->SetFocus();
         layer_user::PressKey(d, VirtualKey::kReturn);
       },
       kIdOk},
      {"close box", [](ProbeDlg& d) { layer_user::ClickCloseBox(d); }, kIdCancel},
      {"any value", [](ProbeDlg& d) { d.EndDialog(0x378); }, 0x378},
  };
  for (const Case& c : cases) {
    ProbeDlg dlg;
    // DoModal blocks until the dialog ends, so the ending action is queued during initialisation
    // and runs once the modal loop turns. Capturing c by reference is sound because DoModal
    // returns before the loop moves on to the next case.
    dlg.onInit = [&](ProbeDlg& d) { layer_user::RunFromLoop(d, [&d, &c] { c.end(d); }); };
    EXPECT_EQ(dlg.DoModal(), c.expected) << c.name;
    EXPECT_FALSE(dlg.HasWindow()) << c.name;
  }
}

TEST(LayerDialogTest, OkCopiesTheControlsToTheMembers) {
  ProbeDlg dlg;
  dlg.onInit = [](ProbeDlg& d) {
    d.Item(12)->SetText("entered");
    layer_user::RunFromLoop(d, [&d] { d.ButtonItem(kIdOk)->Click(); });
  };
  EXPECT_EQ(dlg.DoModal(), kIdOk);
  // The window has ended by now, so the text can only come from the copy made when OK was handled.
  EXPECT_EQ(dlg.edit, "entered");
}

// A click handler takes the place of the dialog's own ending. The Cancel click raises cancelClicks
// and leaves dlg.cancels at 0, while Escape goes past the button and raises dlg.cancels alone.
// Enter differs from Escape: it clicks the default button, so okClicks becomes 1 and dlg.oks stays
// 0.
TEST(LayerDialogTest, EscapeCancelsWhileTheCancelButtonRunsItsHandler) {
  ProbeDlg dlg(SampleTemplate(), false);
  int cancelClicks = 0, okClicks = 0;
  dlg.OnClicked(kIdCancel, [&] { ++cancelClicks; });
  dlg.OnClicked(kIdOk, [&] { ++okClicks; });
  ASSERT_TRUE(dlg.Create(nullptr));
  dlg.ButtonItem(kIdCancel)->Click();
  EXPECT_EQ(cancelClicks, 1);
  EXPECT_EQ(dlg.cancels, 0);
  layer_user::PressKey(dlg, VirtualKey::kEscape);
  layer_user::HandlePendingEvents();
  EXPECT_EQ(cancelClicks, 1);
  EXPECT_EQ(dlg.cancels, 1);
  dlg.Item(12)->SetFocus();
  layer_user::PressKey(dlg, VirtualKey::kReturn);
  layer_user::HandlePendingEvents();
  EXPECT_EQ(okClicks, 1) << "Enter clicks the default button";
  EXPECT_EQ(dlg.oks, 0);
}

TEST(LayerDialogTest, ModelessDialogKeepsItsOwnerAndGoesOnDestroy) {
  ProbeDlg owner;
  ASSERT_TRUE(owner.Create(nullptr));
  ProbeDlg child;
  ASSERT_TRUE(child.Create(&owner));
  EXPECT_EQ(child.Owner(), &owner);
  owner.EnableWindow(false);
  EXPECT_FALSE(owner.IsWindowEnabled());
  owner.EnableWindow(true);
  EXPECT_TRUE(owner.IsWindowEnabled());
  EXPECT_FALSE(child.Create(&owner)) << "already created";
  // OK ends the child but leaves its window in existence; only the Destroy below removes it, and
  // the owner's window is untouched by that.
  child.ButtonItem(kIdOk)->Click();
  EXPECT_TRUE(child.HasWindow()) << "ending a modeless dialog only hides it";
  child.Destroy();
  EXPECT_FALSE(child.HasWindow());
  EXPECT_TRUE(owner.HasWindow());
}

TEST(LayerDialogTest, EndingDuringInitialisationNeverShowsTheDialog) {
  ProbeDlg dlg;
  bool loopRan = false;
  dlg.onInit = [&](ProbeDlg& d) {
    // Ending the dialog here, before the modal loop starts, makes DoModal return 7 at once, so the
    // action queued next has no loop to run it.
    d.EndDialog(7);
    layer_user::RunFromLoop(d, [&] { loopRan = true; });
  };
  EXPECT_EQ(dlg.DoModal(), 7);
  EXPECT_FALSE(loopRan) << "no event loop ran";
  // The queued action holds loopRan by reference, so leftovers are handled while that variable
  // still lives.
  layer_user::HandlePendingEvents();
}

TEST(LayerDialogTest, PostedCloseReachesOnCloseWhileTheWindowExists) {
  ProbeDlg modal;
  // The close is posted, not carried out on the spot: it waits for the modal loop, then reaches
  // the close handling once and ends the run with kIdCancel.
  modal.onInit = [](ProbeDlg& d) { d.PostClose(); };
  EXPECT_EQ(modal.DoModal(), kIdCancel);
  EXPECT_EQ(modal.closes, 1);

  ProbeDlg gone;
  ASSERT_TRUE(gone.Create(nullptr));
  gone.PostClose();
  // Destroying the window before events are handled drops the posted close, so closes stays 0.
  gone.Destroy();
  layer_user::HandlePendingEvents();
  EXPECT_EQ(gone.closes, 0);
}

TEST(LayerDialogTest, CaptionChangesWhileTheTemplateStays) {
  ProbeDlg dlg;
  ASSERT_TRUE(dlg.Create(nullptr));
  EXPECT_EQ(dlg.WindowText(), "sample");
  dlg.SetWindowText("書き込み中(プログラム)");
  EXPECT_EQ(dlg.WindowText(), "書き込み中(プログラム)");
  EXPECT_EQ(dlg.Template().title, "sample") << "the template stays as it was";
}
}  // namespace
