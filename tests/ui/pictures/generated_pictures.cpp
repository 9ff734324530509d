#include "generated_pictures.h"

#include "gen/catalogue.h"
#include "gen/paint_kit.h"

namespace velm::picture_checks {

namespace {

QImage Render(const velm::pictures::Picture& picture, velm::pictures::Language language, bool words,
              int scale) {
  velm::pictures::SetDrawScale(scale);
  velm::pictures::SetDrawLanguage(language);
  velm::pictures::SetWordsPainted(words);
  QImage image = picture.render().convertToFormat(QImage::Format_ARGB32);
  velm::pictures::SetWordsPainted(true);
  velm::pictures::SetDrawLanguage(velm::pictures::Language::kChinese);
  velm::pictures::SetDrawScale(1);
  image.setDevicePixelRatio(1);
  return image;
}

}  // namespace

const std::vector<velm::pictures::Picture>& GeneratedPictures() {
  static const std::vector<velm::pictures::Picture> all = [] {
    std::vector<velm::pictures::Picture> pictures;
    for (const velm::pictures::NamedSet& set : velm::pictures::Catalogue()) {
      pictures.insert(pictures.end(), set.pictures.begin(), set.pictures.end());
    }
    return pictures;
  }();
  return all;
}

const velm::pictures::Picture* FindGenerated(const QString& kind, const QString& name) {
  for (const velm::pictures::Picture& picture : GeneratedPictures()) {
    if (picture.kind == kind && picture.name == name) return &picture;
  }
  return nullptr;
}

QImage DrawGenerated(const velm::pictures::Picture& picture, velm::pictures::Language language,
                     bool words, int scale) {
  // Text under a perspective (the name on the unit's lid) comes out a
  // little differently depending on the text drawn before it in the
  // process. Drawing the picture plainly right before its sharp drawing, as
  // the build does, puts the same text before every sharp drawing of it, in
  // either language.
  if (scale == 2) Render(picture, language, words, 1);
  return Render(picture, language, words, scale);
}

}  // namespace velm::picture_checks
