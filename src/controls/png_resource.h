// Pictures carried in the application's resources, by number.
#pragma once

#include <QImage>
#include <QString>

namespace velm {

// Decodes resource `id` of type `type` (":/<type>/<id>.png"). A missing or
// undecodable picture gives a null image; callers then draw nothing.
// On a high-density screen (the application's device pixel ratio above 1)
// a picture of type "PNG" comes from ":/PNG/<id>@2x.png", drawn at twice the
// pixels, with device pixel ratio 2: painters draw it at the same logical
// size, only sharper. Icons and bitmaps always come at their own pixels.
QImage LoadPngResource(unsigned id, const char* type = "PNG");

// The same for a given device pixel ratio.
QImage LoadPngResource(unsigned id, const char* type, qreal devicePixelRatio);

}  // namespace velm
