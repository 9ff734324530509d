/*
 * Builds a plain wizard page on template 213 and adds nothing to it.
 */
#include "wizard/step10.h"

namespace velm {

CStep10::CStep10(AppContext& context, QWidget* parent) : WizardPage(context, 213, parent) {}

}  // namespace velm
