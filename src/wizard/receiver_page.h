// Page 2, "接收机": the kind of receiver the unit decodes, stored and sent at
// once, with the wiring and binding help for it.
#pragma once

#include "wizard/wizard_page.h"

class QComboBox;

namespace velm {

class CStep2 : public WizardPage {
 public:
  CStep2(AppContext& context, QWidget* parent);
  const char* ClassName() const override { return "CStep2"; }

  // The list shows "DSM2-4" before "DSMJ" while their codes are the other
  // way round: rows 5 and 6 exchange with codes 6 and 5.
  static int CodeOfRow(int row);
  static int RowOfCode(int code) { return CodeOfRow(code); }

  int ReceiverIndex() const { return index_; }
  // The wiring picture drawn for the current row.
  unsigned ShownPicture() const;
  QComboBox* List() const;

 protected:
  void OnInitDialog() override;
  void UpdateControls() override;
  bool DrawsPicture(unsigned id) const override;

 private:
  void OnSelectionChanged(int row);
  void FillHelp();

  int index_ = 0;
};

}  // namespace velm
