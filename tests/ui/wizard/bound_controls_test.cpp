// Every window reaches its controls by name, bound once after its template
// is built: a binding to an id the template lacks, or to a control of
// another kind, would leave a null pointer behind. None may.
#include <gtest/gtest.h>

#include "dialogs/advanced_dialog.h"
#include "dialogs/airframe_dialog.h"
#include "support/main_window_fixture.h"
#include "wizard/setup_wizard.h"
#include "wizard/wizard_page.h"
#include "wizard_fixture.h"

namespace velm::test {
namespace {

class BoundControls : public WizardFixture {};

TEST_F(BoundControls, EveryWindowFindsEveryControlItBinds) {
  OpenWizard();
  EXPECT_TRUE(wizard->Form().BindErrors().empty());
  ASSERT_EQ(wizard->PageCount(), 13);
  for (int n = 1; n <= wizard->PageCount(); ++n) {
    EXPECT_EQ(wizard->Page(n)->Form().BindErrors(), std::vector<int>{})
        << wizard->Page(n)->ClassName();
  }
  AdvancedDialog advanced(*context, nullptr);
  EXPECT_EQ(advanced.Form().BindErrors(), std::vector<int>{});
  AirframeDialog airframe(*context, nullptr);
  EXPECT_EQ(airframe.Form().BindErrors(), std::vector<int>{});
}

class BoundMainForm : public MainWindowFixture {};

TEST_F(BoundMainForm, TheMainFormFindsEveryControlItBinds) {
  Open({});
  EXPECT_EQ(view->Form().BindErrors(), std::vector<int>{});
  const MainFormControls& c = view->Controls();
  for (std::size_t i = 0; i < kPanelValueCount; ++i) {
    EXPECT_NE(c.sliders[i], nullptr);
    EXPECT_NE(c.edits[i], nullptr);
  }
  EXPECT_NE(c.version, nullptr);
}

}  // namespace
}  // namespace velm::test
