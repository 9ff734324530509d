// The pictures on a screen at 200 %: the application runs with
// QT_SCALE_FACTOR=2 on the offscreen platform, so it has device pixel
// ratio 2 as a high-density screen gives it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPixmap>
#include <QRadioButton>
#include <initializer_list>
#include <memory>

#include "controls/framework/app_context.h"
#include "controls/png_button.h"
#include "controls/png_resource.h"
#include "dialogs/advanced_dialog.h"
#include "dialogs/airframe_dialog.h"
#include "support/indicator_check.h"
#include "support/recording_message_service.h"

namespace {

constexpr unsigned kPresetStrip = 243;  // 4 frames of 150 x 90

TEST(HighDensity, PicturesComeSharpAtTheirLogicalSize) {
  ASSERT_EQ(qApp->devicePixelRatio(), 2.0);
  const QImage strip = velm::LoadPngResource(kPresetStrip);
  EXPECT_EQ(strip.devicePixelRatio(), 2.0);
  EXPECT_EQ(strip.size(), QSize(1200, 180));
  EXPECT_EQ(strip.deviceIndependentSize(), QSizeF(600, 90));
}

// A strip button is one frame big in logical pixels and paints the frame of
// its state at full resolution: the frame offsets are scaled with the strip.
TEST(HighDensity, AStripButtonPaintsEachFrameWhole) {
  const QImage strip =
      velm::LoadPngResource(kPresetStrip).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  velm::PngButton button;
  button.SetImage(kPresetStrip, "PNG");
  EXPECT_EQ(button.size(), QSize(150, 90));

  struct Case {
    int selected;
    int frame;
  };
  for (const Case c : {Case{0, 0}, Case{1, 3}}) {
    SCOPED_TRACE(c.frame);
    button.SetSelected(c.selected);
    QPixmap shot(QSize(300, 180));
    shot.setDevicePixelRatio(2.0);
    shot.fill(Qt::transparent);
    button.render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
    QImage expected = strip.copy(c.frame * 300, 0, 300, 180);
    expected.setDevicePixelRatio(2.0);
    EXPECT_EQ(shot.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);
  }
}

// In English the sharp drawing comes in the English words where the
// picture has words, and as it is where it has none.
TEST(HighDensity, EnglishPicturesComeSharpToo) {
  struct Case {
    unsigned id;
    const char* sharp;
  };
  const Case cases[] = {{244, ":/PNG/en/244@2x.png"},  // "Beginner" preset strip
                        {239, ":/PNG/en/239@2x.png"},  // servo-type warning
                        {170, ":/PNG/170@2x.png"}};    // the unit, no words
  velm::SetPictureLanguage(velm::PictureLanguage::kEnglish);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sharp);
    QImage loaded = velm::LoadPngResource(c.id);
    EXPECT_EQ(loaded.devicePixelRatio(), 2.0);
    QImage expected(QString::fromLatin1(c.sharp));
    ASSERT_FALSE(expected.isNull());
    loaded.setDevicePixelRatio(1.0);
    expected.setDevicePixelRatio(1.0);
    EXPECT_EQ(loaded.convertToFormat(QImage::Format_ARGB32),
              expected.convertToFormat(QImage::Format_ARGB32));
  }
  velm::SetPictureLanguage(velm::PictureLanguage::kChinese);
}

TEST(HighDensity, RadioButtonsShowTheirIndicatorsUnderTheSkin) {
  velm::AppContext context(std::make_unique<velm::RecordingMessageService>());
  ASSERT_TRUE(context.skin().Start("IDR_MYTYPE1", "MYTYPE"));
  {
    velm::AdvancedDialog advanced(context, nullptr);
    advanced.show();
    velm::AirframeDialog airframe(context, nullptr);
    airframe.show();
    for (QDialog* dialog : std::initializer_list<QDialog*>{&advanced, &airframe}) {
      const auto radios = dialog->findChildren<QRadioButton*>();
      ASSERT_FALSE(radios.empty());
      for (QRadioButton* radio : radios) {
        // Twice the pixels each way: at least four times the ink of 1x.
        EXPECT_GT(velm::test::IndicatorInkPixels(*radio), 40) << radio->text().toStdString();
      }
    }
  }
  context.skin().Stop();
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_SCALE_FACTOR", "2");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
