// Measures of drawn pictures shared by the picture tests.
#pragma once

#include <QImage>

namespace velm::picture_checks {

// Frame `index` of a strip of `frames` side by side, as ARGB32.
QImage Frame(const QImage& image, int index, int frames);

// Distinct colours among the fully opaque pixels, counted up to `limit`.
int OpaqueColours(const QImage& image, int limit);

bool CornersTransparent(const QImage& image);

// Mean difference of two images of one size, per pixel the largest over
// the four channels, compared at a quarter of their size: drawing the same
// picture at another scale moves the edges of lines and letters by a
// fraction of a pixel, which the reduction evens out, while a misplaced
// frame, a shifted drawing or a wrong colour changes whole areas.
double MeanDifference(const QImage& a, const QImage& b);

// Dense bold text (the warnings) differs most between a picture and its
// drawing at twice the pixels halved, by up to about 20; strips by about 6.
inline constexpr double kSamePicture = 25.0;

}  // namespace velm::picture_checks
