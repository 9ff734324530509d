// Pictures carried in the application's resources, by number.
#pragma once

#include <QImage>
#include <QString>

namespace velm {

// The language of the words painted into pictures.
enum class PictureLanguage { kChinese, kEnglish };

// Sets the language of the pictures loaded from now on (Chinese at start).
// The window language sets it (InstallTranslators); pictures already loaded
// keep their words.
void SetPictureLanguage(PictureLanguage language);
PictureLanguage CurrentPictureLanguage();

// Decodes resource `id` of type `type` (":/<type>/<id>.png"). A missing or
// undecodable picture gives a null image; callers then draw nothing.
// On a high-density screen (the application's device pixel ratio above 1)
// a picture of type "PNG" comes from ":/PNG/<id>@2x.png", drawn at twice the
// pixels, with device pixel ratio 2: painters draw it at the same logical
// size, only sharper. Icons and bitmaps always come at their own pixels.
// In English, a picture of type "PNG" with words comes from ":/PNG/en/<id>.png"
// (and "@2x.png"); one without words has no English copy and comes as it is.
QImage LoadPngResource(unsigned id, const char* type = "PNG");

// The same for a given device pixel ratio.
QImage LoadPngResource(unsigned id, const char* type, qreal devicePixelRatio);

}  // namespace velm
