// The rich-edit contract on the plain stand-in, so that the dump editor's table on it means
// what it means on the real controls.
#include "tests/support/PlainRichEdit.h"
#include "tests/support/RichEditContract.h"

namespace {

class PlainSubject : public RichEditSubject {
 public:
  bool Ready() const override { return true; }
  RichEdit& Edit() override { return edit_; }
  RichEdit* SingleLine() override { return nullptr; }
  Box BoxOf(int position) override {
    const int line = edit_.LineFromChar(position);
    int lineStart = 0;
    for (int l = 0; l < line; ++l) lineStart += edit_.LineLength(l) + 1;
    return {(position - lineStart) * PlainRichEdit::kCharWidth, line * PlainRichEdit::kLineHeight,
            PlainRichEdit::kCharWidth, PlainRichEdit::kLineHeight};
  }
  bool CanUndo() override { return false; }  // the stand-in has no undo at all

 private:
  PlainRichEdit edit_;
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Plain, RichEditContractTest, PlainSubject);
