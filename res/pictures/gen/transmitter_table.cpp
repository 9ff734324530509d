/*
 * Draws a reference-settings table on a white rounded card: a title line, a gradient header band,
 * then rows that share the body height equally, with stripes and grid lines drawn over them.
 * Column widths come from the Chinese header and cell texts, measured in the fonts used to draw
 * them, so the layout stays the same whichever language is shown. Each cell's text is then shrunk
 * by Fitted where it overflows its column. DrawSettingsTable saves and restores the painter, so
 * its pen, brush and font changes stay local.
 */
#include "transmitter_table.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <algorithm>
#include <array>
#include <cmath>

#include "paint_kit.h"
#include "words.h"

namespace velm::pictures {

namespace {

constexpr qreal kMargin = 0.5;  // keeps the card's outline on whole pixels
constexpr qreal kRadius = 7.0;
constexpr qreal kTitleHeight = 30.0;
constexpr qreal kHeaderHeight = 24.0;
constexpr qreal kCellPadding = 7.0;

const QColor kCardEdge(0x8a, 0x9c, 0xb2);
const QColor kGrid(0xc6, 0xd0, 0xdc);
const QColor kStripe(0xee, 0xf3, 0xf9);
const QColor kTitleInk(0x17, 0x33, 0x57);
const QColor kItemInk(0x22, 0x26, 0x2c);
const QColor kMenuInk(0x1f, 0x4a, 0x7c);
const QColor kValueInk(0xb0, 0x1c, 0x14);

QFont CellFont() {
  return UiFont(12.5);
}
QFont ValueFont() {
  return UiFont(12.5, true);
}

// Column widths: each column's widest text plus padding, with what is left
// over shared out in proportion.
std::array<qreal, 3> ColumnWidths(const SettingsTable& table, qreal width) {
  const QFontMetricsF cell(CellFont());
  const QFontMetricsF value(ValueFont());
  const QFontMetricsF header(UiFont(13, true));
  // Widths start from the header titles, measured in the same bold 13 font the header band draws
  // them with.
  std::array<qreal, 3> need = {header.horizontalAdvance(QStringLiteral("项目")),
                               header.horizontalAdvance(QStringLiteral("菜单位置")),
                               header.horizontalAdvance(QStringLiteral("设定值"))};
  for (const SettingRow& row : table.rows) {
    need[0] = std::max(need[0], cell.horizontalAdvance(row.item.zh));
    need[1] = std::max(need[1], cell.horizontalAdvance(row.menu.zh));
    need[2] = std::max(need[2], value.horizontalAdvance(row.value.zh));
  }
  qreal total = 0;
  for (qreal& n : need) {
    n += 2 * kCellPadding;
    total += n;
  }
  const qreal spare = std::max(0.0, width - total);
  // Each padded need gets a share of the spare in proportion to its size, e.g. needs 60, 80 and 40
  // (total 180) in a width of 240 leave 60 spare and become 80, 106.7 and 53.3. Where the texts
  // need more than `width`, spare is zero and the columns keep their needs, so their sum exceeds
  // `width`.
  for (qreal& n : need) n += spare * n / total;
  return need;
}

// `font`, made smaller until `text` fits `width`.
QFont Fitted(QFont font, const QString& text, qreal width) {
  // Steps down one pixel at a time, rebuilding the font through UiFont with the same boldness. It
  // stops at 9 pixels even if the text still overflows.
  int pixels = font.pixelSize();
  while (pixels > 9 && QFontMetricsF(font).horizontalAdvance(text) > width) {
    font = UiFont(--pixels, font.bold());
  }
  return font;
}

// A cell's text in `font`, or smaller where it would not fit `room`.
void CellText(QPainter& p, const QRectF& box, qreal room, int flags, const QString& text,
              const QFont& font) {
  p.setFont(Fitted(font, text, room));
  PaintText(p, box, flags, text);
}

}  // namespace

void DrawSettingsTable(QPainter& p, QSizeF canvas, const SettingsTable& table) {
  p.save();
  const QRectF card = QRectF(QPointF(0, 0), canvas).adjusted(kMargin, kMargin, -kMargin, -kMargin);
  p.setPen(QPen(kCardEdge, 1.0));
  p.setBrush(Qt::white);
  p.drawRoundedRect(card, kRadius, kRadius);

  // Title: the radio's name, with a rule under it.
  const QRectF title(card.left() + 10, card.top(), card.width() - 20, kTitleHeight);
  p.setFont(UiFont(19, true));
  p.setPen(kTitleInk);
  PaintText(p, title, Qt::AlignLeft | Qt::AlignVCenter, table.title);
  p.setFont(UiFont(12));
  p.setPen(QColor(0x5a, 0x66, 0x74));
  PaintText(p, title, Qt::AlignRight | Qt::AlignVCenter,
            Words{QStringLiteral("发射机参考设置"), QStringLiteral("Reference settings")}.Text());

  const qreal left = card.left() + 4;
  const qreal width = card.width() - 8;
  const std::array<qreal, 3> columns = ColumnWidths(table, width);
  const qreal header_top = card.top() + kTitleHeight;
  const qreal body_top = header_top + kHeaderHeight;
  const qreal body_bottom = card.bottom() - 4;
  // Rows split the body height evenly, e.g. a 200-pixel body with 8 rows gives 25-pixel rows.
  const qreal row_height = (body_bottom - body_top) / static_cast<qreal>(table.rows.size());

  // Header band.
  const QRectF header(left, header_top, width, kHeaderHeight);
  QLinearGradient band(header.topLeft(), header.bottomLeft());
  band.setColorAt(0.0, QColor(0x5c, 0x8b, 0xc0));
  band.setColorAt(1.0, QColor(0x2a, 0x52, 0x82));
  p.setPen(Qt::NoPen);
  p.setBrush(band);
  p.drawRoundedRect(header, 3, 3);
  const std::array<Words, 3> names = {Words{QStringLiteral("项目"), QStringLiteral("Setting")},
                                      Words{QStringLiteral("菜单位置"), QStringLiteral("Menu")},
                                      Words{QStringLiteral("设定值"), QStringLiteral("Value")}};
  qreal x = left;
  // Each header title is centred by ShadowedText across its column's full width, including the
  // padding.
  for (int c = 0; c < 3; ++c) {
    ShadowedText(p, QRectF(x, header_top, columns[c], kHeaderHeight), names[c].Text(),
                 UiFont(13, true), Qt::white, QColor(0x10, 0x24, 0x3e));
    x += columns[c];
  }

  // Rows, striped, with the grid over them.
  for (size_t r = 0; r < table.rows.size(); ++r) {
    const qreal top = body_top + row_height * static_cast<qreal>(r);
    // Only odd rows are filled, so the first row stays white.
    if (r % 2 == 1) p.fillRect(QRectF(left, top, width, row_height), kStripe);
    const SettingRow& row = table.rows[r];
    qreal cx = left;
    p.setPen(kItemInk);
    // The text box starts after the left padding and is as wide as the column less padding on both
    // sides.
    const qreal room0 = columns[0] - 2 * kCellPadding;
    CellText(p, QRectF(cx + kCellPadding, top, room0, row_height), room0,
             Qt::AlignLeft | Qt::AlignVCenter, row.item.Text(), CellFont());
    cx += columns[0];
    p.setPen(kMenuInk);
    const qreal room1 = columns[1] - 2 * kCellPadding;
    CellText(p, QRectF(cx + kCellPadding, top, room1, row_height), room1,
             Qt::AlignLeft | Qt::AlignVCenter, row.menu.Text(), CellFont());
    cx += columns[1];
    p.setPen(kValueInk);
    // The value box spans the whole column so the value is centred in it, but the fit is measured
    // against the padded width.
    CellText(p, QRectF(cx, top, columns[2], row_height), columns[2] - 2 * kCellPadding,
             Qt::AlignCenter, row.value.Text(), ValueFont());
  }
  p.setPen(QPen(kGrid, 1.0));
  for (size_t r = 1; r <= table.rows.size(); ++r) {
    // Rounding and then subtracting 0.5 puts each 1-pixel line on a pixel centre, so it is drawn
    // crisp.
    const qreal y = std::round(body_top + row_height * static_cast<qreal>(r)) - 0.5;
    // Lines go only between rows; the position for r == size would fall on body_bottom, so it is
    // skipped.
    if (r < table.rows.size()) p.drawLine(QPointF(left, y), QPointF(left + width, y));
  }
  x = left;
  // Two dividers separate the three columns. They run through the body only, leaving the header
  // band undivided.
  for (int c = 0; c < 2; ++c) {
    x += columns[c];
    const qreal gx = std::round(x) - 0.5;
    p.drawLine(QPointF(gx, body_top), QPointF(gx, body_bottom));
  }
  p.restore();
}

}  // namespace velm::pictures
