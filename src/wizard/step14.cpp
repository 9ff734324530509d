/*
 * Builds a plain wizard page on template 226 and adds nothing to it.
 */
#include "wizard/step14.h"

namespace velm {

CStep14::CStep14(AppContext& context, QWidget* parent) : WizardPage(context, 226, parent) {}

}  // namespace velm
