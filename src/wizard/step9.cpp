/*
 * Builds a plain wizard page on template 204 and adds nothing to it.
 */
#include "wizard/step9.h"

namespace velm {

CStep9::CStep9(AppContext& context, QWidget* parent) : WizardPage(context, 204, parent) {}

}  // namespace velm
