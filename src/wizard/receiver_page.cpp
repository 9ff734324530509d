#include "wizard/receiver_page.h"

#include <QComboBox>
#include <QLabel>

#include "controls/framework/app_context.h"
#include "wizard/wizard_templates.h"

namespace velm {
namespace {

constexpr int kIdReceiverList = 1179;

}  // namespace

CStep2::CStep2(AppContext& context, QWidget* parent) : WizardPage(context, 173, parent) {
  index_ = RowOfCode(context.unit().record.ReceiverType);
  AddPicture(182, {50, 80});    // conventional receiver
  AddPicture(261, {180, 150});  // S-BUS
  AddPicture(260, {330, 210});  // satellites
}

int CStep2::CodeOfRow(int row) {
  if (row == 5) return 6;
  if (row == 6) return 5;
  return row;
}

QComboBox* CStep2::List() const {
  return form_.ItemAs<QComboBox>(kIdReceiverList);
}

void CStep2::OnInitDialog() {
  QComboBox* list = List();
  for (const char* row : ReceiverRows()) list->addItem(TemplateText(row));
  UpdateControls();
  FillHelp();
  // Only the pilot's own choice counts as a selection change.
  connect(list, &QComboBox::activated, this, [this](int row) { OnSelectionChanged(row); });
}

void CStep2::UpdateControls() {
  // A code outside the list leaves no row selected.
  List()->setCurrentIndex(index_ >= 0 && index_ < static_cast<int>(kReceiverRows) ? index_ : -1);
}

void CStep2::OnSelectionChanged(int row) {
  index_ = row;
  Unit& unit = context_.unit();
  const auto code = static_cast<std::int8_t>(CodeOfRow(row));
  unit.record.ReceiverType = code;
  unit.image[ReceiverType] = code;
  unit.SendSettings();
  FillHelp();
  update();  // the picture for the new kind
}

void CStep2::FillHelp() {
  const auto& ids = ReceiverHelpIds();
  const auto& lines = ReceiverHelp(index_);
  for (std::size_t i = 0; i < kReceiverHelpLines; ++i) {
    if (auto* label = form_.ItemAs<QLabel>(ids[i])) label->setText(TemplateText(lines[i]));
  }
}

unsigned CStep2::ShownPicture() const {
  if (index_ == 0) return 182;  // conventional receiver
  if (index_ == 1) return 261;  // S-BUS
  return 260;                   // every other row: satellites
}

bool CStep2::DrawsPicture(unsigned id) const {
  return id == ShownPicture();
}

}  // namespace velm
