/*
 * Builds a plain wizard page on template 216 and adds nothing to it.
 */
#include "wizard/step12.h"

namespace velm {

CStep12::CStep12(AppContext& context, QWidget* parent) : WizardPage(context, 216, parent) {}

}  // namespace velm
