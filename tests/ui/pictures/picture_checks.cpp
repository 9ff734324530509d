/*
 * Measures images for the picture tests: frames cut from a strip, counts of opaque colours, corner
 * transparency, and a mean per-pixel difference taken after shrinking both images, with images
 * converted to ARGB32 before their pixels are read.
 */
#include "picture_checks.h"

#include <QSet>
#include <algorithm>
#include <cstdlib>

namespace velm::picture_checks {

QImage Frame(const QImage& image, int index, int frames) {
  // Integer division drops any leftover columns: a 601-wide strip of 4 frames gives frames 150
  // wide, so column 600 is never in any frame.
  const int w = image.width() / frames;
  return image.copy(index * w, 0, w, image.height()).convertToFormat(QImage::Format_ARGB32);
}

int OpaqueColours(const QImage& image, int limit) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  QSet<QRgb> seen;
  // Both loops stop once `limit` colours are seen, so a result equal to `limit` means at least
  // that many.
  for (int y = 0; y < argb.height() && seen.size() < limit; ++y) {
    for (int x = 0; x < argb.width() && seen.size() < limit; ++x) {
      const QRgb p = argb.pixel(x, y);
      if (qAlpha(p) == 255) seen.insert(p);
    }
  }
  return static_cast<int>(seen.size());
}

bool CornersTransparent(const QImage& image) {
  const int r = image.width() - 1;
  const int b = image.height() - 1;
  return qAlpha(image.pixel(0, 0)) == 0 && qAlpha(image.pixel(r, 0)) == 0 &&
         qAlpha(image.pixel(0, b)) == 0 && qAlpha(image.pixel(r, b)) == 0;
}

double MeanDifference(const QImage& a, const QImage& b) {
  // Each side is clamped to at least 1, so images under 4 pixels still compare one pixel; 150 x 90
  // shrinks to 37 x 22.
  const QSize quarter(std::max(1, a.width() / 4), std::max(1, a.height() / 4));
  const auto reduce = [&](const QImage& image) {
    return image.scaled(quarter, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
  };
  const QImage x = reduce(a);
  const QImage y = reduce(b);
  double sum = 0;
  for (int py = 0; py < x.height(); ++py) {
    for (int px = 0; px < x.width(); ++px) {
      const QRgb p = x.pixel(px, py);
      const QRgb q = y.pixel(px, py);
      sum += std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                       std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
    }
  }
  // Each term is at most 255, so the mean lies between 0 and 255.
  return sum / (x.width() * x.height());
}

}  // namespace velm::picture_checks
