#include "wizard/receiver_page.h"

#include <QComboBox>
#include <QLabel>

#include "controls/framework/app_context.h"
#include "wizard/wizard_templates.h"

namespace velm {
namespace {

constexpr unsigned kConventionalPicture = 182;
constexpr unsigned kSBusPicture = 261;
constexpr unsigned kSatellitePicture = 260;

}  // namespace

CStep2::CStep2(AppContext& context, QWidget* parent)
    : WizardPage(context, 173, parent), model_(context.unit()) {
  AddPicture(kConventionalPicture, {50, 80});
  AddPicture(kSBusPicture, {180, 150});
  AddPicture(kSatellitePicture, {330, 210});
}

void CStep2::OnInitDialog() {
  list_ = form_.Bind<QComboBox>(kIdReceiverList);
  for (int id : ReceiverHelpIds()) help_.push_back(form_.Bind<QLabel>(id));
  for (const char* row : ReceiverRows()) list_->addItem(TemplateText(row));
  UpdateControls();
  FillHelp();
  // Only the pilot's own choice counts as a selection change.
  connect(list_, &QComboBox::activated, this, [this](int row) {
    model_.Choose(row);
    FillHelp();
    update();  // the picture for the new kind
  });
}

void CStep2::UpdateControls() {
  // The page keeps its own row; a code outside the list leaves no row
  // selected.
  list_->setCurrentIndex(model_.RowListed() ? model_.Row() : -1);
}

void CStep2::FillHelp() {
  const auto& lines = ReceiverHelp(model_.Row());
  for (std::size_t i = 0; i < help_.size(); ++i) help_[i]->setText(TemplateText(lines[i]));
}

unsigned CStep2::ShownPicture() const {
  switch (model_.Wiring()) {
    case ReceiverWiring::kConventional:
      return kConventionalPicture;
    case ReceiverWiring::kSBus:
      return kSBusPicture;
    case ReceiverWiring::kSatellite:
      break;
  }
  return kSatellitePicture;
}

bool CStep2::DrawsPicture(unsigned id) const {
  return id == ShownPicture();
}

}  // namespace velm
