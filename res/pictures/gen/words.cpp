#include "words.h"

#include <QPaintDevice>

namespace velm::pictures {

namespace {

Language drawLanguage = Language::kChinese;
bool wordsPainted = true;
QStringList misfits;

// Halos and shadows paint a text again a pixel off its box; that much
// beyond the box or the picture's edge is not a misfit.
constexpr qreal kSlack = 1.5;

}  // namespace

void SetDrawLanguage(Language language) {
  drawLanguage = language;
}

Language DrawLanguage() {
  return drawLanguage;
}

void SetWordsPainted(bool painted) {
  wordsPainted = painted;
}

bool WordsPainted() {
  return wordsPainted;
}

void PaintText(QPainter& p, const QRectF& box, int flags, const QString& text) {
  // Measured first, painted or not, so that a picture drawn without its
  // words notes the same misfits as one drawn with them.
  const QRectF needed = p.boundingRect(box, flags, text);
  if (needed.width() > box.width() + kSlack) {
    misfits << QStringLiteral("%1: %2 wide in a box of %3")
                   .arg(text)
                   .arg(needed.width(), 0, 'f', 1)
                   .arg(box.width(), 0, 'f', 1);
  }
  if (const QPaintDevice* device = p.device()) {
    const qreal ratio = device->devicePixelRatioF();
    const QRectF canvas(0, 0, device->width() / ratio, device->height() / ratio);
    const QRectF placed = p.transform().mapRect(needed);
    if (!canvas.adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(placed)) {
      misfits << QStringLiteral("%1: reaches outside the picture (%2,%3 to %4,%5)")
                     .arg(text)
                     .arg(placed.left(), 0, 'f', 1)
                     .arg(placed.top(), 0, 'f', 1)
                     .arg(placed.right(), 0, 'f', 1)
                     .arg(placed.bottom(), 0, 'f', 1);
    }
  }
  if (wordsPainted) p.drawText(box, flags, text);
}

QStringList TakeMisfits() {
  QStringList taken;
  taken.swap(misfits);
  return taken;
}

}  // namespace velm::pictures
