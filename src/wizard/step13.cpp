/*
 * Builds a plain wizard page on template 219 and adds nothing to it.
 */
#include "wizard/step13.h"

namespace velm {

CStep13::CStep13(AppContext& context, QWidget* parent) : WizardPage(context, 219, parent) {}

}  // namespace velm
