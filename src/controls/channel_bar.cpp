#include "controls/channel_bar.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>

#include "controls/png_resource.h"

namespace velm {
namespace {

int Trunc(float v) { return static_cast<int>(v); }

// The background stretched to `size` the way a monochrome blit does it: the
// source rows and columns that fall together are combined keeping the
// darker, so the frame and the centre line never drop out.
QImage StretchKeepingBlack(const QImage& source, QSize size) {
  if (source.isNull() || size.isEmpty()) return {};
  const QImage from = source.convertToFormat(QImage::Format_RGB32);
  QImage to(size, QImage::Format_RGB32);
  const int sw = from.width(), sh = from.height();
  for (int y = 0; y < size.height(); ++y) {
    const int y0 = y * sh / size.height();
    const int y1 = std::max(y0 + 1, (y + 1) * sh / size.height());
    for (int x = 0; x < size.width(); ++x) {
      const int x0 = x * sw / size.width();
      const int x1 = std::max(x0 + 1, (x + 1) * sw / size.width());
      int darkest = 255;
      QRgb keep = from.pixel(x0, y0);
      for (int sy = y0; sy < y1; ++sy) {
        for (int sx = x0; sx < x1; ++sx) {
          const QRgb p = from.pixel(sx, sy);
          if (qGray(p) < darkest) {
            darkest = qGray(p);
            keep = p;
          }
        }
      }
      to.setPixel(x, y, keep);
    }
  }
  return to;
}
float F(int v) { return static_cast<float>(v); }

}  // namespace

ChannelBarBase::ChannelBarBase(bool vertical, unsigned bitmapId, QWidget* parent)
    : QWidget(parent), vertical_(vertical), background_(LoadPngResource(bitmapId, "BITMAP")) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

ChannelBar::ChannelBar(QWidget* parent) : ChannelBarBase(true, 183, parent) {}

ChannelHBar::ChannelHBar(QWidget* parent) : ChannelBarBase(false, 184, parent) {}

void ChannelBarBase::SetRange(int a, int b) {
  minimum_ = std::min(a, b);
  maximum_ = std::max(a, b);
}

float ChannelBarBase::Fraction(int value) const {
  return maximum_ != 0 ? static_cast<float>(value) / static_cast<float>(maximum_) : 0.0f;
}

QRect ChannelBarBase::FillRect(int value, QSize size) const {
  const float r = Fraction(value);
  const int w = size.width();
  const int h = size.height();
  QRect fill;
  if (vertical_) {
    const int half = (h + 1) / 2;
    if (r > 0) fill = QRect(1, Trunc((1 - r) * F(half)), w - 2, Trunc(r * F(half) + 1));
    if (r < 0) fill = QRect(1, half, w - 2, Trunc(-r * F(half) + 1));
  } else {
    const int half = (w + 1) / 2;
    if (r > 0) fill = QRect(Trunc((1 - r) * F(half)), 1, Trunc(r * F(half) + 1), h - 2);
    if (r < 0) fill = QRect(half, 1, Trunc(-r * F(half) - 1), h - 2);
  }
  return fill.isValid() ? fill : QRect();
}

QRect ChannelBarBase::Band(int value, int previous) const {
  const QRect all = client_;
  const int w = all.width();
  const int h = all.height();
  if (value == 0) return all;
  if (value > 0) {
    if (previous <= 0) return all;
    // From the edge to where the shorter of the two positive fills starts.
    const float shorter = Fraction(std::min(value, previous));
    if (vertical_) return QRect(0, 0, w, Trunc((1 - shorter) * F((h + 1) / 2)));
    return QRect(0, 0, Trunc((1 - shorter) * F((w + 1) / 2)), h);
  }
  // Negative: from the far end of the previous positive fill (or the centre),
  // or from the end of the shorter negative fill, to the far edge.
  const float r = previous >= 0 ? Fraction(previous) : Fraction(std::max(value, previous));
  if (vertical_) {
    const int from = Trunc(static_cast<float>(h / 2) - static_cast<float>(h) * r * 0.5f);
    return QRect(0, from, w, h - from);
  }
  const int from = Trunc(static_cast<float>(w / 2) - static_cast<float>(w) * r * 0.5f) - 1;
  return QRect(from, 0, w - from, h);
}

int ChannelBarBase::SetPos(int value) {
  const int previous = value_;
  value_ = value;
  lastBand_ = Band(value, previous);
  // The fills' lengths round differently at each value, so an old fill can
  // end a row beyond the band: those rows are repainted too.
  lastRepaint_ = (lastBand_ | FillRect(previous, client_.size()) | FillRect(value, client_.size()))
                     .intersected(client_);
  update(lastRepaint_);
  if (value_ < minimum_ || value_ > maximum_) {
    value_ = std::clamp(value_, minimum_, maximum_);
    return 0;
  }
  return 1;
}

void ChannelBarBase::paintEvent(QPaintEvent*) {
  client_ = rect();
  QPainter painter(this);
  if (stretched_.size() != client_.size()) stretched_ = StretchKeepingBlack(background_, client_.size());
  if (!stretched_.isNull()) {
    painter.drawImage(client_.topLeft(), stretched_);
  } else {
    painter.fillRect(client_, Qt::white);
  }
  const QRect fill = FillRect(value_, client_.size());
  if (!isEnabled()) {
    if (!fill.isEmpty()) painter.fillRect(fill, QColor(kGreyed));
    painter.fillRect(client_, QColor(255, 255, 255, 140));
    return;
  }
  if (!fill.isEmpty()) painter.fillRect(fill, QColor(value_ > 0 ? kPositive : kNegative));
}

void ChannelBarBase::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::EnabledChange) update();
}

}  // namespace velm
