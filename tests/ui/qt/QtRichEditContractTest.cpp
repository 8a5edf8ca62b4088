// The rich-edit contract on the Qt control, in a dialog of the layer.
#include <QTextDocument>

#include "tests/support/RichEditContract.h"
#include "tests/support/RichEditDialog.h"
#include "ui/qt/QtRichEdit.h"

namespace {

// Builds a real dialog and serves its rich edits, 30 for several lines and 31 for a single one, to
// the shared contract tests. If the dialog or a control is lacking, a pointer stays null, so
// Ready() must hold before Edit() is used.
class QtSubject : public RichEditSubject {
 public:
  QtSubject() {
    if (!dialog_.Create(nullptr)) return;
    multi_ = dynamic_cast<QtRichEdit*>(dialog_.RichEditItem(30));
    single_ = dynamic_cast<QtRichEdit*>(dialog_.RichEditItem(31));
    // Applies style and font without showing the window, so that later measurements use the final
    // font.
    if (multi_ != nullptr) multi_->ensurePolished();
  }
  bool Ready() const override { return multi_ != nullptr && single_ != nullptr; }
  RichEdit& Edit() override { return *multi_; }
  RichEdit* SingleLine() override { return single_; }
  Box BoxOf(int position) override {
    QTextCursor cursor(multi_->document());
    cursor.setPosition(position);
    const QRect caret = multi_->cursorRect(cursor);
    // The caret's rectangle is thin, so the box takes its width from the digit '0'.
    const int width = multi_->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    return {caret.left(), caret.top(), width, caret.height()};
  }
  bool CanUndo() override { return multi_->document()->isUndoAvailable(); }

 private:
  Dialog dialog_{RichEditTemplate()};
  QtRichEdit* multi_ = nullptr;
  QtRichEdit* single_ = nullptr;
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Qt, RichEditContractTest, QtSubject);
