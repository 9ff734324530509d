/*
 * Lays out every picture of the given sets for viewing. Items renders each picture, cuts it into
 * frames and enlarges them. Flow places the items in rows. Panel paints the same layout twice,
 * side by side: light captions on mid grey and dark captions on a light background.
 */
#include "contact_sheet.h"

#include <QFontMetrics>
#include <algorithm>

#include "paint_kit.h"

namespace velm::pictures {

namespace {

constexpr int kMargin = 12;
constexpr int kGap = 10;
constexpr int kFrameGap = 6;
constexpr int kCaption = 16;

// One picture on the sheet: a caption band, then the picture's frames in a row.
struct Item {
  QString caption;
  int caption_width = 0;
  std::vector<QImage> frames;  // already zoomed
  int Width() const {
    int w = 0;
    for (const QImage& f : frames) w += f.width();
    // For example, two 32-pixel frames need 32 + 32 + 6 = 70, unless the caption is wider.
    return std::max(caption_width, w + kFrameGap * (static_cast<int>(frames.size()) - 1));
  }
  // Frames of one strip share their height, so the first frame stands for all of them.
  int Height() const { return frames.front().height() + kCaption; }
};

std::vector<Item> Items(const std::vector<NamedSet>& sets, int zoom) {
  std::vector<Item> items;
  for (const NamedSet& set : sets) {
    for (const Picture& picture : set.pictures) {
      const QImage image = picture.render();
      Item item;
      item.caption =
          QStringLiteral("%1  %2x%3").arg(picture.Path()).arg(image.width()).arg(image.height());
      item.caption_width = QFontMetrics(UiFont(11)).horizontalAdvance(item.caption);
      // For example, a 160-pixel strip with 4 frames gives 40-pixel frames. Any remainder pixels
      // at the right are dropped.
      const int fw = image.width() / picture.frames;
      for (int i = 0; i < picture.frames; ++i) {
        // FastTransformation repeats pixels instead of smoothing, which keeps the enlarged art
        // sharp.
        item.frames.push_back(image.copy(i * fw, 0, fw, image.height())
                                  .scaled(fw * zoom, image.height() * zoom, Qt::IgnoreAspectRatio,
                                          Qt::FastTransformation));
      }
      items.push_back(std::move(item));
    }
  }
  return items;
}

// Places the items in rows no wider than `width`; returns each item's position.
std::vector<QPoint> Flow(const std::vector<Item>& items, int width, int* height) {
  std::vector<QPoint> at;
  int x = kMargin;
  int y = kMargin;
  int row = 0;
  for (const Item& item : items) {
    // An item wraps only if it is not first in its row, so an overlong item still gets placed.
    if (x > kMargin && x + item.Width() > width - kMargin) {
      x = kMargin;
      y += row + kGap;
      row = 0;
    }
    at.emplace_back(x, y);
    // Items in a row are spaced twice kGap apart.
    x += item.Width() + kGap * 2;
    row = std::max(row, item.Height());
  }
  *height = y + row + kMargin;
  return at;
}

void Panel(QPainter& p, const QRect& area, const QColor& background, const QColor& text,
           const std::vector<Item>& items, const std::vector<QPoint>& at) {
  p.fillRect(area, background);
  p.setFont(UiFont(11));
  for (size_t i = 0; i < items.size(); ++i) {
    // Positions are relative to the panel, so both panels reuse one layout.
    QPoint pos = area.topLeft() + at[i];
    p.setPen(text);
    p.drawText(QRect(pos, QSize(items[i].Width(), kCaption)), Qt::AlignLeft | Qt::AlignTop,
               items[i].caption);
    pos.ry() += kCaption;
    for (const QImage& frame : items[i].frames) {
      p.drawImage(pos, frame);
      pos.rx() += frame.width() + kFrameGap;
    }
  }
}

}  // namespace

QImage ContactSheet(const std::vector<NamedSet>& sets, int zoom) {
  const std::vector<Item> items = Items(sets, zoom);
  int widest = 0;
  for (const Item& item : items) widest = std::max(widest, item.Width());
  // Width is at least 160, and wide enough for the widest item plus the margins, so every item
  // fits in a row.
  const int width = std::max(widest + 2 * kMargin, 160);
  int height = 0;
  const std::vector<QPoint> at = Flow(items, width, &height);

  // The sheet is twice as wide for the two panels, and both panels fill their halves completely.
  QImage sheet(width * 2, height, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&sheet);
  Smooth(p);
  Panel(p, QRect(0, 0, width, height), QColor(0x80, 0x80, 0x80), QColor(0xf0, 0xf0, 0xf0), items,
        at);
  Panel(p, QRect(width, 0, width, height), QColor(0xf2, 0xf2, 0xf0), QColor(0x30, 0x30, 0x30),
        items, at);
  return sheet;
}

}  // namespace velm::pictures
