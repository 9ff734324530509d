// Numbers the pilot reads or types do not follow the desktop's locale: the
// firmware version keeps its point, the boxes show and take plain digits.
#include <QRegularExpression>
#include <clocale>
#include <cstdio>
#include <string>

#include "controls/framework/data_exchange.h"
#include "controls/png_button.h"
#include "link/unit.h"
#include "support/main_window_fixture.h"

namespace velm::test {
namespace {

// printf's decimal point follows LC_NUMERIC, which a Qt application takes
// from the desktop at start.
TEST(NumberLocale, FirmwareVersionKeepsItsPointUnderAGermanCLocale) {
  const std::string before = std::setlocale(LC_NUMERIC, nullptr);
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
    GTEST_SKIP() << "the de_DE.UTF-8 locale is not generated on this machine";
  }
  char probe[16];
  std::snprintf(probe, sizeof probe, "%.2f", 4.0);
  const std::string decimal = probe;
  const std::string v400 = Unit::FormatVersion(400);
  const std::string v412 = Unit::FormatVersion(412);
  const std::string v7 = Unit::FormatVersion(7);
  std::setlocale(LC_NUMERIC, before.c_str());
  ASSERT_EQ(decimal, "4,00") << "the locale does not use a decimal comma";
  EXPECT_EQ(v400, "V4.00");
  EXPECT_EQ(v412, "V4.12");
  EXPECT_EQ(v7, "V0.07");
}

// German groups thousands with a point, Arabic writes its own digits: a
// number formatted with the default QLocale would show either.
class DefaultLocaleTest : public MainWindowFixture,
                          public ::testing::WithParamInterface<QLocale::Language> {
 protected:
  void SetUp() override {
    saved_ = QLocale();
    QLocale::setDefault(QLocale(GetParam()));
  }
  void TearDown() override {
    MainWindowFixture::TearDown();
    QLocale::setDefault(saved_);
  }
  QLocale saved_;
};

TEST_P(DefaultLocaleTest, EditBoxesShowAndTakePlainIntegers) {
  Open({});
  view->Slider(0)->triggerAction(QAbstractSlider::SliderToMaximum);
  view->Slider(6)->triggerAction(QAbstractSlider::SliderToMaximum);
  static const QRegularExpression kPlain(QStringLiteral("^-?[0-9]+$"));
  for (std::size_t i = 0; i < kPanelValueCount; ++i) {
    EXPECT_TRUE(kPlain.match(EditText(i)).hasMatch()) << i << ": " << EditText(i).toStdString();
  }
  QLineEdit* edit = view->Edit(0);
  edit->setText(QStringLiteral("-100"));
  int value = 0;
  EXPECT_EQ(ReadIntInRange(edit, value, -125, 125, *messages), ExchangeResult::kOk);
  EXPECT_EQ(value, -100);
  edit->setText(QStringLiteral("1.000"));  // German grouping is not a number here
  EXPECT_EQ(ReadIntInRange(edit, value, -2000, 2000, *messages), ExchangeResult::kNotInteger);
}

INSTANTIATE_TEST_SUITE_P(Locales, DefaultLocaleTest,
                         ::testing::Values(QLocale::German, QLocale::Arabic));

}  // namespace
}  // namespace velm::test
