/*
 * Builds a plain wizard page on template 215 and adds nothing to it.
 */
#include "wizard/step11.h"

namespace velm {

CStep11::CStep11(AppContext& context, QWidget* parent) : WizardPage(context, 215, parent) {}

}  // namespace velm
