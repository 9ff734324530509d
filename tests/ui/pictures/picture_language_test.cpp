// The pictures as the windows get them in either language: which pictures
// have an English copy, that the loader hands out the window language's
// picture at both sizes, that these are the generator's drawings, that
// picture buttons follow, and that the About box's icon is the desktop's.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QStringList>

#include "controls/framework/translations.h"
#include "controls/png_button.h"
#include "controls/png_resource.h"
#include "gen/words.h"
#include "generated_pictures.h"
#include "picture_checks.h"

namespace {

using velm::picture_checks::Frame;
using velm::picture_checks::kSamePicture;
using velm::picture_checks::MeanDifference;
using velm::picture_checks::OpaqueColours;
using velm::pictures::Language;
using velm::pictures::Picture;

// Every picture whose words change with the language: the presets but
// "F-3C", the transmitter tables, the wiring, the servo-type strips and the
// two warnings, the swash plates with their nose mark, the nose arrow, the
// limit, correction, tail and pirouette views and the aeroplanes' outputs.
const unsigned kWithWords[] = {179, 180, 182, 191, 192, 193, 194, 195, 196, 198, 199, 200, 201,
                               202, 214, 220, 221, 222, 224, 229, 231, 232, 233, 234, 235, 236,
                               239, 240, 244, 245, 246, 247, 250, 256, 257, 260, 261};

// Pictures without words (or with words the same in both languages, as
// 243's "F-3C"), looked up in English all the same.
const unsigned kWithoutWords[] = {170, 243, 186, 203, 217, 225, 258, 263};

const Picture* Generated(const QString& kind, unsigned id) {
  return velm::picture_checks::FindGenerated(kind, QString::number(id));
}

QImage Flat(QImage image) {
  image = image.convertToFormat(QImage::Format_ARGB32);
  image.setDevicePixelRatio(1);
  return image;
}

// What the generator draws for picture `kind`/`id`.
QImage Drawn(const QString& kind, unsigned id, Language language, int scale) {
  const Picture* picture = Generated(kind, id);
  if (picture == nullptr) return {};
  return velm::picture_checks::DrawGenerated(*picture, language, true, scale);
}

QImage Resource(const QString& path) {
  QImage image(path);
  return image.isNull() ? image : Flat(image);
}

class PictureLanguage : public testing::Test {
 protected:
  void TearDown() override {
    velm::InstallTranslators(*QCoreApplication::instance(), velm::UiLanguage::kChinese);
  }
};

// The English copies are exactly those of the pictures with words, each at
// both sizes.
TEST_F(PictureLanguage, OnlyPicturesWithWordsHaveAnEnglishCopy) {
  QStringList expected;
  for (const unsigned id : kWithWords) {
    expected << QStringLiteral("%1.png").arg(id) << QStringLiteral("%1@2x.png").arg(id);
  }
  QStringList present = QDir(QStringLiteral(":/PNG/en")).entryList(QDir::Files);
  expected.sort();
  present.sort();
  EXPECT_EQ(present, expected);
}

// Each English copy is its Chinese picture's size, not blank, and not the
// Chinese picture.
TEST_F(PictureLanguage, EnglishCopiesAreTheirPicturesWithOtherWords) {
  for (const char* suffix : {".png", "@2x.png"}) {
    for (const unsigned id : kWithWords) {
      SCOPED_TRACE(testing::Message() << id << suffix);
      const QImage chinese =
          Resource(QStringLiteral(":/PNG/%1%2").arg(id).arg(QLatin1String(suffix)));
      const QImage english =
          Resource(QStringLiteral(":/PNG/en/%1%2").arg(id).arg(QLatin1String(suffix)));
      ASSERT_FALSE(chinese.isNull());
      ASSERT_FALSE(english.isNull());
      EXPECT_EQ(english.size(), chinese.size());
      EXPECT_GT(OpaqueColours(english, 2), 1);
      EXPECT_GT(OpaqueColours(chinese, 2), 1);
      EXPECT_NE(english, chinese);
    }
  }
}

// After the window language is installed, the loader gives that language's
// picture, plain and sharp; pictures without words come as they are in
// either language.
TEST_F(PictureLanguage, TheLoaderFollowsTheWindowLanguage) {
  struct Case {
    velm::UiLanguage ui;
    qreal ratio;
    const char* worded;  // folder of the pictures with words
    const char* suffix;
  };
  const Case cases[] = {{velm::UiLanguage::kEnglish, 1.0, ":/PNG/en/", ".png"},
                        {velm::UiLanguage::kEnglish, 2.0, ":/PNG/en/", "@2x.png"},
                        {velm::UiLanguage::kChinese, 1.0, ":/PNG/", ".png"},
                        {velm::UiLanguage::kChinese, 2.0, ":/PNG/", "@2x.png"}};
  for (const Case& c : cases) {
    velm::InstallTranslators(*QCoreApplication::instance(), c.ui);
    const auto check = [&c](unsigned id, const char* folder) {
      const QString expected =
          QLatin1String(folder) + QString::number(id) + QLatin1String(c.suffix);
      SCOPED_TRACE(expected.toStdString());
      const QImage loaded = velm::LoadPngResource(id, "PNG", c.ratio);
      ASSERT_FALSE(loaded.isNull());
      EXPECT_EQ(loaded.devicePixelRatio(), c.ratio);
      EXPECT_EQ(Flat(loaded), Resource(expected));
    };
    for (const unsigned id : kWithWords) check(id, c.worded);
    for (const unsigned id : kWithoutWords) check(id, ":/PNG/");
  }
}

// Share of the pixels of two images of one size that differ.
double ShareDiffering(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return 1.0;
  qint64 differing = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
  }
  return static_cast<double>(differing) / (static_cast<double>(a.width()) * a.height());
}

// The pictures in the resources are what the generator draws now, in each
// language. Drawn at twice the pixels, the name on the unit's lid (under a
// perspective) comes out a little differently depending on the text drawn
// before it in the process, so there a few pixels may differ.
TEST_F(PictureLanguage, TheResourcesAreTheGeneratorsDrawings) {
  struct Case {
    Language language;
    const char* folder;
  };
  for (const Case c : {Case{Language::kChinese, ":/PNG/"}, Case{Language::kEnglish, ":/PNG/en/"}}) {
    for (const unsigned id : kWithWords) {
      SCOPED_TRACE(testing::Message() << c.folder << id);
      EXPECT_EQ(Resource(QStringLiteral("%1%2.png").arg(QLatin1String(c.folder)).arg(id)),
                Drawn(QStringLiteral("PNG"), id, c.language, 1));
      EXPECT_LT(ShareDiffering(
                    Resource(QStringLiteral("%1%2@2x.png").arg(QLatin1String(c.folder)).arg(id)),
                    Drawn(QStringLiteral("PNG"), id, c.language, 2)),
                0.002);
    }
  }
}

// English pictures come sharp on a high-density screen as the Chinese ones
// do: the same picture at twice the pixels, frame for frame.
TEST_F(PictureLanguage, EnglishSharpPicturesAreTheSamePictures) {
  velm::InstallTranslators(*QCoreApplication::instance(), velm::UiLanguage::kEnglish);
  for (const unsigned id : kWithWords) {
    SCOPED_TRACE(testing::Message() << "picture " << id);
    const Picture* picture = Generated(QStringLiteral("PNG"), id);
    ASSERT_NE(picture, nullptr);
    const QImage plain = velm::LoadPngResource(id, "PNG", 1.0);
    const QImage sharp = velm::LoadPngResource(id, "PNG", 2.0);
    ASSERT_EQ(plain.size(), picture->size);
    ASSERT_EQ(sharp.size(), picture->size * 2);
    QImage halved = sharp.scaled(plain.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    halved.setDevicePixelRatio(1.0);
    for (int f = 0; f < picture->frames; ++f) {
      EXPECT_LT(MeanDifference(Frame(halved, f, picture->frames), Frame(plain, f, picture->frames)),
                kSamePicture)
          << "frame " << f;
    }
  }
}

// A picture button loads its strip through the loader, so its face reads in
// the window language.
TEST_F(PictureLanguage, PictureButtonsShowTheWindowLanguage) {
  constexpr unsigned kBeginnerStrip = 244;
  struct Case {
    velm::UiLanguage ui;
    const char* strip;
  };
  const Case cases[] = {{velm::UiLanguage::kEnglish, ":/PNG/en/244.png"},
                        {velm::UiLanguage::kChinese, ":/PNG/244.png"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.strip);
    velm::InstallTranslators(*QCoreApplication::instance(), c.ui);
    velm::PngButton button;
    button.SetImage(kBeginnerStrip, "PNG");
    ASSERT_EQ(button.size(), QSize(150, 90));
    QPixmap shot(button.size());
    shot.fill(Qt::transparent);
    button.render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_EQ(Flat(shot.toImage()), Frame(Resource(QString::fromLatin1(c.strip)), 0, 4));
  }
}

// The About box shows icon 128: the application icon the desktop shows,
// drawn from the same drawing at the same size.
TEST_F(PictureLanguage, TheAboutIconIsTheDesktopIcon) {
  struct Case {
    const char* icon;
    int pixels;
  };
  for (const Case c : {Case{"128", 32}, Case{"128_48", 48}}) {
    SCOPED_TRACE(c.icon);
    const QImage about = Resource(QStringLiteral(":/ICON/%1.png").arg(QLatin1String(c.icon)));
    ASSERT_EQ(about.size(), QSize(c.pixels, c.pixels));
    EXPECT_EQ(about, Drawn(QStringLiteral("HICOLOR"), static_cast<unsigned>(c.pixels),
                           Language::kChinese, 1));
  }
}

}  // namespace
