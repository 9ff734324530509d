// Page 2, "接收机": the kind of receiver the unit decodes, stored and sent at
// once, with the wiring and binding help for it.
#pragma once

#include "models/receiver_model.h"
#include "wizard/wizard_page.h"

class QComboBox;
class QLabel;
class QTableWidget;

namespace velm {

class ReceiverPage : public WizardPage {
 public:
  ReceiverPage(AppContext& context, QWidget* parent);
  const char* ClassName() const override { return "ReceiverPage"; }

  static int CodeOfRow(int row) { return ReceiverModel::CodeOfRow(row); }

  int ReceiverIndex() const { return model_.Row(); }
  // The wiring picture drawn for the current row.
  unsigned ShownPicture() const;
  QComboBox* List() const { return list_; }
  // The S-BUS row's table of the transmitter's channels (hidden for the
  // others).
  QTableWidget* SbusTable() const { return sbusTable_; }

 protected:
  void OnInitDialog() override;
  void UpdateControls() override;
  void OnLanguageChange() override;
  bool DrawsPicture(unsigned id) const override;

 private:
  void FillHelp();
  void MakeSbusTable();

  ReceiverModel model_;
  QComboBox* list_ = nullptr;
  std::vector<QLabel*> help_;  // the help lines, top to bottom
  QTableWidget* sbusTable_ = nullptr;
};

}  // namespace velm
