#include "ui/config/OptionEditorDlg.h"

#include "ui/config/OptionEditorTemplate.h"

COptionEditorDlg::COptionEditorDlg(const OptionEditorTable& table)
    : Dialog(BuildOptionEditorTemplate(table)), rows_(table.rows) {
  for (size_t i = 0; i < table.displays.size() && i < displayText_.size(); ++i) {
    displayIds_.push_back(table.displays[i].staticId);
    BindText(table.displays[i].staticId, &displayText_[i]);
  }
  for (const OptionRow& row : rows_) Dialog::OnSelChange(row.listId, [this] { OnSelChange(); });
  OnClicked(kIdOk, [this] { OnSet(); });
}

bool COptionEditorDlg::OnInitDialog() {
  Dialog::OnInitDialog();
  for (const OptionRow& row : rows_) {
    if (ComboBox* list = ComboItem(row.listId))
      for (const std::string& item : row.items) list->AddString(item);
  }
  if (refill_) {
    for (OptionRow& row : rows_) {
      if (row.listId != refill_->listId) continue;
      row = *refill_;
      if (ComboBox* list = ComboItem(row.listId)) {
        list->ResetContent();
        for (const std::string& item : row.items) list->AddString(item);
      }
    }
  }

  for (size_t w = 0; w < targets_.size(); ++w) opened_[w] = targets_[w] ? *targets_[w] : 0;
  const std::vector<int> selections = DecodeSelections(rows_, opened_);
  for (size_t i = 0; i < rows_.size(); ++i)
    if (ComboBox* list = ComboItem(rows_[i].listId)) list->SetCurSel(selections[i]);

  workingCopy_ = opened_;
  for (size_t w = 0; w < displayIds_.size(); ++w) displayText_[w] = LiveValueText(workingCopy_[w]);
  UpdateData(false);
  return true;
}

void COptionEditorDlg::OnSelChange() {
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

void COptionEditorDlg::OnSet() {
  for (size_t w = 0; w < displayIds_.size(); ++w)
    if (targets_[w]) *targets_[w] = workingCopy_[w];
  EndDialog(kIdOk);
}
