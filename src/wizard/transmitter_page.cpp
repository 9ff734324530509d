/*
 * Builds the transmitter page on template 172 with two reference pictures side by side.
 */
#include "wizard/transmitter_page.h"

namespace velm {

TransmitterPage::TransmitterPage(AppContext& context, QWidget* parent) : WizardPage(context, 172, parent) {
  AddPicture(179, {10, 150});   // DX7
  AddPicture(180, {420, 150});  // 8FG
}

}  // namespace velm
