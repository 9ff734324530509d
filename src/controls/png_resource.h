// Pictures carried in the application's resources, by number.
#pragma once

#include <QImage>
#include <QString>

namespace velm {

// Decodes resource `id` of type `type` (":/<type>/<id>.png"). A missing or
// undecodable picture gives a null image; callers then draw nothing.
QImage LoadPngResource(unsigned id, const char* type = "PNG");

}  // namespace velm
