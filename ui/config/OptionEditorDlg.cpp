#include "ui/config/OptionEditorDlg.h"

#include "ui/config/OptionEditorTemplate.h"

OptionEditorDlg::OptionEditorDlg(const OptionEditorRow& editor)
    : Dialog(BuildOptionEditorTemplate(editor)), rows_(OptionRowsOf(editor)) {
  for (size_t i = 0; i < editor.displays.size() && i < displayText_.size(); ++i) {
    displayIds_.push_back(editor.displays[i].staticId);
    BindText(editor.displays[i].staticId, &displayText_[i]);
  }
  for (const OptionRow& row : rows_) Dialog::OnSelChange(row.listId, [this] { OnSelChange(); });
  OnClicked(kIdOk, [this] { OnSet(); });
}

bool OptionEditorDlg::OnInitDialog() {
  Dialog::OnInitDialog();
  for (const OptionRow& row : rows_) {
    if (ComboBox* list = ComboItem(row.listId))
      for (const std::string& item : row.items) list->AddString(item);
  }
  opened_ = target_ ? *target_ : ConfigWords{};
  const std::vector<int> selections = DecodeSelections(rows_, opened_);
  for (size_t i = 0; i < rows_.size(); ++i)
    if (ComboBox* list = ComboItem(rows_[i].listId)) list->SetCurSel(selections[i]);

  workingCopy_ = opened_;
  for (size_t w = 0; w < displayIds_.size(); ++w) displayText_[w] = LiveValueText(workingCopy_[w]);
  UpdateData(false);
  return true;
}

void OptionEditorDlg::OnSelChange() {
  std::vector<int> selections;
  for (const OptionRow& row : rows_) {
    const ComboBox* list = ComboItem(row.listId);
    selections.push_back(list ? list->GetCurSel() : 0);
  }
  for (size_t w = 0; w < displayIds_.size(); ++w) {
    workingCopy_[w] = RebuildWord(rows_, selections, static_cast<int>(w), opened_[w]);
    displayText_[w] = LiveValueText(workingCopy_[w]);
  }
  UpdateData(false);
}

void OptionEditorDlg::OnSet() {
  if (target_)
    for (size_t w = 0; w < displayIds_.size(); ++w) (*target_)[w] = workingCopy_[w];
  EndDialog(kIdOk);
}
