// The generator's pictures in both languages: a picture with words is the
// same drawing in Chinese and English with other words, one without words
// comes out the same in both, and every word fits where it is put.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QStringList>

#include "gen/paint_kit.h"
#include "gen/words.h"
#include "generated_pictures.h"

namespace {

using velm::picture_checks::GeneratedPictures;
using velm::pictures::Language;
using velm::pictures::Picture;

QImage Render(const Picture& picture, Language language, bool words, int scale) {
  return velm::picture_checks::DrawGenerated(picture, language, words, scale);
}

const char* Name(Language language) {
  return language == Language::kEnglish ? "English" : "Chinese";
}

// Taken apart from their words, the two languages draw the same: lines,
// parts and boxes stay where they are and only the words change. A picture
// marked as having words changes them; any other comes out the same in
// English, so it needs no English copy.
TEST(PictureWords, TheLanguagesDifferOnlyInTheWords) {
  for (const int scale : {1, 2}) {
    for (const Picture& picture : GeneratedPictures()) {
      SCOPED_TRACE(testing::Message() << picture.Path().toStdString() << " at " << scale << "x");
      const QImage chinese = Render(picture, Language::kChinese, true, scale);
      const QImage english = Render(picture, Language::kEnglish, true, scale);
      EXPECT_EQ(Render(picture, Language::kChinese, false, scale),
                Render(picture, Language::kEnglish, false, scale))
          << "the drawing without its words changes with the language";
      if (picture.english) {
        EXPECT_NE(chinese, english) << "marked as having words, but the same in English";
      } else {
        EXPECT_EQ(chinese, english) << "its words change with the language, but it has no "
                                       "English copy";
      }
    }
  }
}

// A picture with words shows them in both languages: drawn without them it
// looks different.
TEST(PictureWords, PicturesWithWordsShowThemInBothLanguages) {
  for (const Picture& picture : GeneratedPictures()) {
    if (!picture.english) continue;
    for (const Language language : {Language::kChinese, Language::kEnglish}) {
      SCOPED_TRACE(testing::Message() << picture.Path().toStdString() << " " << Name(language));
      EXPECT_NE(Render(picture, language, true, 1), Render(picture, language, false, 1));
    }
  }
}

// No word is wider than the box it is set in or reaches outside its
// picture, in either language, at either scale.
TEST(PictureWords, EveryWordFitsWhereItIsPut) {
  velm::pictures::TakeMisfits();
  for (const int scale : {1, 2}) {
    for (const Picture& picture : GeneratedPictures()) {
      for (const Language language : {Language::kChinese, Language::kEnglish}) {
        if (language == Language::kEnglish && !picture.english) continue;
        velm::picture_checks::DrawGenerated(picture, language, true, scale);
        const QStringList misfits = velm::pictures::TakeMisfits();
        EXPECT_TRUE(misfits.isEmpty())
            << picture.Path().toStdString() << " " << Name(language) << " at " << scale
            << "x: " << misfits.join(QStringLiteral("; ")).toStdString();
      }
    }
  }
}

// What the fit check notes, on a 100 x 40 picture.
TEST(PictureWords, TextThatDoesNotFitIsNoted) {
  struct Case {
    const char* what;
    QRectF box;
    const char* text;
    bool noted;
  };
  const Case cases[] = {
      {"fits its box", {4, 4, 92, 20}, "Nose", false},
      {"wider than its box", {4, 4, 30, 20}, "Seen from above", true},
      {"centred past the left edge", {-40, 4, 80, 20}, "Nose", true},
      {"past the right edge", {80, 4, 60, 20}, "Nose", true},
      {"below the bottom", {4, 36, 92, 20}, "Nose", true},
  };
  velm::pictures::TakeMisfits();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QImage image(100, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(velm::pictures::UiFont(13));
    velm::pictures::PaintText(painter, c.box, Qt::AlignCenter, QString::fromUtf8(c.text));
    painter.end();
    EXPECT_EQ(!velm::pictures::TakeMisfits().isEmpty(), c.noted);
  }
}

}  // namespace
