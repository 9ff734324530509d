/*
 * Builds a plain wizard page on template 190 and adds nothing to it.
 */
#include "wizard/step7.h"

namespace velm {

CStep7::CStep7(AppContext& context, QWidget* parent) : WizardPage(context, 190, parent) {}

}  // namespace velm
