/*
 * Builds a plain wizard page on template 197 and adds nothing to it.
 */
#include "wizard/step8.h"

namespace velm {

CStep8::CStep8(AppContext& context, QWidget* parent) : WizardPage(context, 197, parent) {}

}  // namespace velm
