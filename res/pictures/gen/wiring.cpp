#include "wiring.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <array>
#include <cmath>
#include <vector>

#include "paint_kit.h"
#include "unit_picture.h"
#include "words.h"

namespace velm::pictures {

namespace {


// The receiver inputs on the unit's pin header, by column from the left.
constexpr int kAilColumn = 0;
constexpr int kRudColumn = 3;
const std::array<const char*, 5> kInputPorts = {"AIL", "ELE", "PIT", "RUD", "AUX"};

const QColor kNoteInk(0x1c, 0x2a, 0x3c);
const QColor kPortInk(0xb0, 0x1c, 0x14);

const Words kGyroName{QStringLiteral("VELM 陀螺仪"), QStringLiteral("VELM gyro")};

// Where the unit drawing is placed: its canvas origin and scale.
struct Placement {
  QPointF origin;
  qreal scale = 1.0;
  QPointF Map(QPointF unit) const { return origin + unit * scale; }
};

void PlacedUnit(QPainter& p, const Placement& at) {
  p.save();
  p.translate(at.origin);
  p.scale(at.scale, at.scale);
  DrawUnit(p, QSizeF(150, 101));
  p.restore();
}

// Text with a light halo so it stays readable over cables and shadows.
void NoteText(QPainter& p, const QRectF& box, int flags, const QString& text, const QFont& font,
              const QColor& ink) {
  p.save();
  p.setFont(font);
  p.setPen(QColor(255, 255, 255, 150));
  for (const QPointF d : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)}) {
    PaintText(p, box.translated(d), flags, text);
  }
  p.setPen(ink);
  PaintText(p, box, flags, text);
  p.restore();
}

// A servo lead: three wires side by side (brown, red, orange), drawn as
// nested strokes.
void ServoLead(QPainter& p, const QPainterPath& path) {
  p.save();
  p.setBrush(Qt::NoBrush);
  const std::array<std::pair<qreal, QColor>, 4> layers = {
      std::pair{6.5, QColor(0x24, 0x16, 0x0e)}, std::pair{5.2, QColor(0x6e, 0x3e, 0x1e)},
      std::pair{3.4, QColor(0xcc, 0x2c, 0x1e)}, std::pair{1.4, QColor(0xf4, 0xa8, 0x30)}};
  for (const auto& [width, colour] : layers) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
  }
  p.restore();
}

// A round black cable (USB, adapter leads) with a highlight along it.
void RoundCable(QPainter& p, const QPainterPath& path, qreal width, Qt::PenStyle style) {
  p.save();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0x10, 0x11, 0x13), width, style, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
  p.setPen(QPen(QColor(0x6a, 0x70, 0x78), width * 0.3, style, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path.translated(-width * 0.15, -width * 0.2));
  p.restore();
}

QPainterPath Curve(QPointF from, QPointF c1, QPointF c2, QPointF to) {
  QPainterPath path(from);
  path.cubicTo(c1, c2, to);
  return path;
}

// A servo plug pushed onto column `column` of the unit's pin header, drawn as
// a small box over the three pins; returns where its lead leaves the front
// face, in screen coordinates.
QPointF UnitPlug(QPainter& p, const Placement& at, int column) {
  p.save();
  p.translate(at.origin);
  p.scale(at.scale, at.scale);
  const qreal x = 10.0 + column * 9.0;
  const QRectF foot(x - 3.6, 31.0, 7.2, 17.0);
  const QPolygonF base = UnitDrawingLayout().top.map(QPolygonF(foot));
  const QPointF up(0, -6.0);
  const QPolygonF top = base.translated(up);
  // QPolygonF(QRectF) gives top left, top right, bottom right, bottom left, top left.
  p.setPen(QPen(QColor(0x05, 0x05, 0x06), 0.4));
  p.setBrush(QColor(0x17, 0x18, 0x1a));
  p.drawPolygon(QPolygonF({base[3], base[2], top[2], top[3]}));  // front
  p.setBrush(QColor(0x0c, 0x0c, 0x0d));
  p.drawPolygon(QPolygonF({base[2], base[1], top[1], top[2]}));  // right side
  QLinearGradient shine(top[0], top[2]);
  shine.setColorAt(0.0, QColor(0x56, 0x5a, 0x60));
  shine.setColorAt(1.0, QColor(0x2a, 0x2c, 0x30));
  p.setBrush(shine);
  p.drawPolygon(top);
  const QPointF exit = (base[3] + base[2] + top[2] + top[3]) / 4.0;
  p.restore();
  return at.Map(exit);
}

// The point of `path` nearest to height `y`, found by sampling.
QPointF PointAtHeight(const QPainterPath& path, qreal y) {
  QPointF best = path.pointAtPercent(0);
  for (int i = 1; i <= 200; ++i) {
    const QPointF at = path.pointAtPercent(i / 200.0);
    if (std::abs(at.y() - y) < std::abs(best.y() - y)) best = at;
  }
  return best;
}

// A port's name on a small tag, centred on `centre` (on the lead going into it).
void PortTag(QPainter& p, QPointF centre, const QString& name) {
  p.save();
  const QFont font = UiFont(11, true);
  const qreal w = QFontMetricsF(font).horizontalAdvance(name) + 8;
  const QRectF tag(centre.x() - w / 2, centre.y() - 7.5, w, 15);
  p.setPen(QPen(kPortInk, 1.0));
  p.setBrush(QColor(0xff, 0xfc, 0xf4));
  p.drawRoundedRect(tag, 3, 3);
  p.setFont(font);
  p.setPen(kPortInk);
  PaintText(p, tag, Qt::AlignCenter, name);
  p.restore();
}

// Where the unit drawing has its USB socket, in screen coordinates.
QPointF UnitUsbSocket(const Placement& at) {
  return at.Map(UnitDrawingLayout().frontLeft + UnitDrawingLayout().alongLength * 85.0 + QPointF(0, 13.5));
}

// A mini-USB plug in the unit's socket, its cable leaving towards the viewer.
void UsbPlugAt(QPainter& p, QPointF socket, qreal scale) {
  p.save();
  p.translate(socket);
  p.scale(scale, scale);
  QLinearGradient body(QPointF(-6, 0), QPointF(6, 0));
  body.setColorAt(0.0, QColor(0x3a, 0x3d, 0x42));
  body.setColorAt(0.5, QColor(0x22, 0x24, 0x27));
  body.setColorAt(1.0, QColor(0x0e, 0x0f, 0x11));
  p.setPen(QPen(QColor(0x05, 0x05, 0x06), 0.5));
  p.setBrush(body);
  p.drawRoundedRect(QRectF(-6, -3.5, 12, 10), 2, 2);
  p.restore();
}

// The receiver drawings: a case seen from the front, its ports along the
// top edge as three-pin sockets with their names printed under them.
struct Receiver {
  QRectF body;
  Words name;     // printed on the label: "接收机"
  QString brand;  // small print: "2.4GHz"
  std::vector<QString> ports;
  QColor top;  // case gradient
  QColor bottom;
};

// Draws the receiver and returns the top centre of each port's socket.
std::vector<QPointF> DrawReceiver(QPainter& p, const Receiver& rx) {
  p.save();
  const QRectF& b = rx.body;
  // Antenna leads from the left end, each with its bare tip.
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 2; ++i) {
    const QPointF from(b.left() + 4, b.top() + 30 + i * 14.0);
    QPainterPath wire(from);
    wire.cubicTo(from + QPointF(-20, 0), from + QPointF(-30, 8 + i * 6.0),
                 from + QPointF(-36, 22 + i * 10.0));
    p.setPen(QPen(QColor(0x1a, 0x1a, 0x1c), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(wire);
    p.setPen(QPen(QColor(0xe8, 0xe8, 0xea), 1.2, Qt::SolidLine, Qt::RoundCap));
    const QPointF end = wire.currentPosition();
    p.drawLine(end, end + QPointF(-1.5, 8));
  }

  QLinearGradient fill(b.topLeft(), b.bottomLeft());
  fill.setColorAt(0.0, rx.top);
  fill.setColorAt(1.0, rx.bottom);
  p.setPen(QPen(QColor(0x14, 0x16, 0x19), 1.0));
  p.setBrush(fill);
  p.drawRoundedRect(b, 6, 6);
  p.setPen(QPen(QColor(255, 255, 255, 60), 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(b.adjusted(1.5, 1.5, -1.5, -1.5), 5, 5);

  // Sockets across the top, names under them.
  const qreal n = static_cast<qreal>(rx.ports.size());
  const qreal pitch = (b.width() - 24) / n;
  std::vector<QPointF> sockets;
  for (size_t i = 0; i < rx.ports.size(); ++i) {
    const qreal cx = b.left() + 12 + pitch * (static_cast<qreal>(i) + 0.5);
    const QRectF socket(cx - 10, b.top() + 6, 20, 10);
    p.setPen(QPen(QColor(0x05, 0x05, 0x06), 1.0));
    p.setBrush(QColor(0x0e, 0x0e, 0x10));
    p.drawRect(socket);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xc8, 0xa0, 0x40));
    for (int k = -1; k <= 1; ++k)
      p.drawRect(QRectF(cx + k * 6.0 - 1.2, socket.top() + 3.8, 2.4, 2.4));
    p.setFont(UiFont(rx.ports[i].size() > 4 ? 10 : 11, true));
    p.setPen(QColor(0xf0, 0xf2, 0xf4));
    PaintText(p, QRectF(cx - pitch / 2 - 4, socket.bottom() + 2, pitch + 8, 14), Qt::AlignCenter,
              rx.ports[i]);
    sockets.emplace_back(cx, socket.top());
  }

  // Label plate.
  const QRectF plate(b.left() + 14, b.top() + 40, b.width() - 28, b.height() - 48);
  p.setPen(QPen(QColor(0, 0, 0, 120), 1.0));
  p.setBrush(QColor(0xe6, 0xe9, 0xed));
  p.drawRoundedRect(plate, 3, 3);
  p.setFont(UiFont(std::min(18.0, plate.height() * 0.55), true));
  p.setPen(QColor(0x22, 0x26, 0x2c));
  PaintText(p, plate.adjusted(8, 0, -8, 0), Qt::AlignLeft | Qt::AlignVCenter, rx.name.Text());
  p.setFont(UiFont(11));
  p.setPen(QColor(0x55, 0x5c, 0x66));
  PaintText(p, plate.adjusted(8, 0, -8, 0), Qt::AlignRight | Qt::AlignVCenter, rx.brand);
  p.restore();
  return sockets;
}

// A servo plug standing in a receiver socket; returns the top of the plug,
// where its lead leaves.
QPointF SocketPlug(QPainter& p, QPointF socket_top) {
  p.save();
  const QRectF plug(socket_top.x() - 9, socket_top.y() - 14, 18, 17);
  QLinearGradient body(plug.topLeft(), plug.topRight());
  body.setColorAt(0.0, QColor(0x4a, 0x4d, 0x52));
  body.setColorAt(0.4, QColor(0x24, 0x26, 0x29));
  body.setColorAt(1.0, QColor(0x0e, 0x0f, 0x10));
  p.setPen(QPen(QColor(0x04, 0x04, 0x05), 1.0));
  p.setBrush(body);
  p.drawRoundedRect(plug, 1.5, 1.5);
  p.restore();
  return QPointF(socket_top.x(), plug.top() + 1);
}

// A speed controller in blue shrink wrap, battery leads from the left end
// and motor wires from the right; returns where its signal lead leaves.
QPointF DrawEsc(QPainter& p, const QRectF& b) {
  p.save();
  // Battery leads: red and black, ending in a connector.
  const QPointF plug(b.left() - 34, b.center().y() + 28);
  for (int i = 0; i < 2; ++i) {
    const QPointF from(b.left() + 2, b.center().y() - 8 + i * 14.0);
    QPainterPath lead(from);
    lead.cubicTo(from + QPointF(-22, 0), plug + QPointF(10, -24), plug + QPointF(i * 8.0 - 4, 0));
    p.setPen(QPen(QColor(0x0a, 0x0a, 0x0b), 5.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(lead);
    p.setPen(QPen(i == 0 ? QColor(0xd8, 0x24, 0x1c) : QColor(0x2a, 0x2a, 0x2e), 4.0, Qt::SolidLine,
                  Qt::RoundCap));
    p.drawPath(lead);
  }
  p.setPen(QPen(QColor(0x5a, 0x40, 0x08), 1.0));
  p.setBrush(QColor(0xf0, 0xc0, 0x2a));
  p.drawRoundedRect(QRectF(plug.x() - 10, plug.y() - 2, 20, 12), 2, 2);

  // Motor wires: three, with gold bullets.
  for (int i = 0; i < 3; ++i) {
    const QPointF from(b.right() - 2, b.top() + 14 + i * 12.0);
    const QPointF to = from + QPointF(26, -14 + i * 4.0);
    QPainterPath wire(from);
    wire.quadTo(from + QPointF(14, 0), to);
    p.setPen(QPen(QColor(0x0a, 0x0a, 0x0b), 5.0, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(wire);
    p.setPen(QPen(QColor(0x2c, 0x4a, 0x8a), 3.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(wire);
    p.setPen(QPen(QColor(0xd8, 0xb0, 0x40), 3.4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(to, to + QPointF(6, -1.5));
  }

  // Body.
  QLinearGradient wrap(b.topLeft(), b.bottomLeft());
  wrap.setColorAt(0.0, QColor(0x5a, 0x9c, 0xe0));
  wrap.setColorAt(0.5, QColor(0x1e, 0x5c, 0xb0));
  wrap.setColorAt(1.0, QColor(0x10, 0x34, 0x70));
  p.setPen(QPen(QColor(0x0a, 0x1e, 0x40), 1.0));
  p.setBrush(wrap);
  p.drawRoundedRect(b, 9, 9);
  p.setPen(QPen(QColor(255, 255, 255, 70), 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(b.adjusted(2, 2, -2, -b.height() * 0.45), 7, 7);
  ShadowedText(p, b, Words{QStringLiteral("电调 ESC"), QStringLiteral("ESC")}.Text(),
               UiFont(16, true), Qt::white, QColor(0x06, 0x14, 0x2c));
  p.restore();
  return QPointF(b.left() + 26, b.bottom() - 1);
}

// A laptop seen from the front, screen showing the configuration tool;
// returns the USB port on the left side of its base.
QPointF DrawLaptop(QPainter& p, const QRectF& screen) {
  p.save();
  // Lid.
  const QRectF lid = screen.adjusted(-8, -8, 8, 8);
  p.setPen(QPen(QColor(0x20, 0x22, 0x26), 1.0));
  QLinearGradient shell(lid.topLeft(), lid.bottomLeft());
  shell.setColorAt(0.0, QColor(0x6a, 0x70, 0x78));
  shell.setColorAt(1.0, QColor(0x34, 0x38, 0x3e));
  p.setBrush(shell);
  p.drawRoundedRect(lid, 6, 6);
  QLinearGradient glass(screen.topLeft(), screen.bottomRight());
  glass.setColorAt(0.0, QColor(0x3e, 0x6e, 0xb0));
  glass.setColorAt(1.0, QColor(0x14, 0x2c, 0x52));
  p.setBrush(glass);
  p.drawRect(screen);
  // The tool's window on the screen: title bar and a few panels.
  const QRectF window = screen.adjusted(10, 8, -10, -8);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xe8, 0xec, 0xf0));
  p.drawRect(window);
  p.setBrush(QColor(0x2a, 0x52, 0x82));
  p.drawRect(QRectF(window.left(), window.top(), window.width(), 7));
  p.setBrush(QColor(0xb8, 0xc8, 0xda));
  const qreal inner = window.height() - 13;
  p.drawRect(QRectF(window.left() + 4, window.top() + 10, window.width() * 0.3, inner));
  for (int i = 0; i < 4; ++i) {
    p.setBrush(i == 1 ? QColor(0xd0, 0x40, 0x30) : QColor(0x8a, 0xa4, 0xc2));
    p.drawRect(QRectF(window.left() + window.width() * 0.36, window.top() + 12 + i * inner / 4.5,
                      window.width() * (0.55 - i * 0.06), inner / 8));
  }
  // Base, in perspective under the lid.
  const QPolygonF base({lid.bottomLeft() + QPointF(4, 0), lid.bottomRight() + QPointF(-4, 0),
                        lid.bottomRight() + QPointF(22, 18), lid.bottomLeft() + QPointF(-22, 18)});
  QLinearGradient deck(base[0], base[3]);
  deck.setColorAt(0.0, QColor(0x8a, 0x90, 0x98));
  deck.setColorAt(1.0, QColor(0x50, 0x55, 0x5c));
  p.setPen(QPen(QColor(0x20, 0x22, 0x26), 1.0));
  p.setBrush(deck);
  p.drawPolygon(base);
  p.setBrush(QColor(0x2c, 0x2f, 0x34));
  p.drawRect(QRectF(base[3].x(), base[3].y(), base[2].x() - base[3].x(), 4));
  p.restore();
  return base[3] + QPointF(6, 2);
}

// The programming box: a small case with a display and four keys; returns
// the top of its cable.
QPointF DrawProgrammingBox(QPainter& p, const QRectF& b) {
  p.save();
  QLinearGradient body(b.topLeft(), b.bottomLeft());
  body.setColorAt(0.0, QColor(0x4a, 0x50, 0x58));
  body.setColorAt(1.0, QColor(0x1c, 0x1f, 0x23));
  p.setPen(QPen(QColor(0x0a, 0x0b, 0x0c), 1.0));
  p.setBrush(body);
  p.drawRoundedRect(b, 6, 6);
  const QRectF lcd(b.left() + 8, b.top() + 8, b.width() - 16, b.height() * 0.42);
  p.setBrush(QColor(0x9c, 0xc8, 0x7a));
  p.drawRect(lcd);
  p.setFont(UiFont(11, true));
  p.setPen(QColor(0x1e, 0x30, 0x14));
  PaintText(p, lcd, Qt::AlignCenter, QStringLiteral("VELM  1520"));
  const qreal key_y = lcd.bottom() + (b.bottom() - lcd.bottom()) / 2;
  for (int i = 0; i < 4; ++i) {
    const QPointF c(b.left() + b.width() * (0.2 + i * 0.2), key_y);
    QRadialGradient cap(c, 6, c + QPointF(-1.5, -1.5));
    cap.setColorAt(0.0, QColor(0xe0, 0xe4, 0xe8));
    cap.setColorAt(1.0, QColor(0x6a, 0x70, 0x78));
    p.setPen(QPen(QColor(0x08, 0x08, 0x09), 0.8));
    p.setBrush(cap);
    p.drawEllipse(c, 5.5, 5.5);
  }
  p.restore();
  return QPointF(b.center().x(), b.top());
}

// A Spektrum-style satellite receiver: a small black case with its antenna
// and status lamp; returns where its lead leaves (the bottom).
QPointF DrawSatellite(QPainter& p, const QRectF& b, const QString& mark) {
  p.save();
  p.setPen(QPen(QColor(0x1a, 0x1a, 0x1c), 2.0, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(b.left() + 8, b.top()), QPointF(b.left() - 6, b.top() - 26));
  p.setPen(QPen(QColor(0xe8, 0xe8, 0xea), 1.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(b.left() - 6, b.top() - 26), QPointF(b.left() - 10, b.top() - 34));
  QLinearGradient body(b.topLeft(), b.bottomLeft());
  body.setColorAt(0.0, QColor(0x3a, 0x3d, 0x42));
  body.setColorAt(1.0, QColor(0x0e, 0x0f, 0x11));
  p.setPen(QPen(QColor(0x05, 0x05, 0x06), 1.0));
  p.setBrush(body);
  p.drawRoundedRect(b, 4, 4);
  const QRectF label(b.left() + 5, b.top() + 5, b.width() - 10, b.height() * 0.5);
  p.setBrush(QColor(0xf0, 0x6a, 0x10));
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(label, 2, 2);
  p.setFont(UiFont(10, true));
  p.setPen(Qt::white);
  PaintText(p, label, Qt::AlignCenter, mark);
  p.setBrush(QColor(0xff, 0x9a, 0x2a));
  p.drawEllipse(QPointF(b.right() - 8, b.bottom() - 7), 2.2, 2.2);
  p.restore();
  return QPointF(b.center().x(), b.bottom());
}

// A satellite lead: three thin wires, black, red and grey.
void SatelliteLead(QPainter& p, const QPainterPath& path) {
  p.save();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0x10, 0x10, 0x12), 4.6, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(path);
  p.setPen(QPen(QColor(0xc0, 0x28, 0x1e), 2.6, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(path);
  p.setPen(QPen(QColor(0xb8, 0xbc, 0xc2), 0.9, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(path);
  p.restore();
}

// A leader line from a note to what it names, with a dot at the far end.
void Leader(QPainter& p, QPointF from, QPointF to) {
  p.save();
  p.setPen(QPen(kNoteInk, 1.0));
  p.drawLine(from, to);
  p.setPen(Qt::NoPen);
  p.setBrush(kNoteInk);
  p.drawEllipse(to, 2.2, 2.2);
  p.restore();
}

}  // namespace

void DrawReceiverWiring(QPainter& p, QSizeF canvas) {
  const Placement unit{QPointF(262, 4), 2.4};
  PlacedUnit(p, unit);
  NoteText(p, QRectF(canvas.width() - 212, 6, 200, 24), Qt::AlignRight | Qt::AlignVCenter,
           kGyroName.Text(), UiFont(17, true), kNoteInk);

  const Receiver rx{QRectF(54, 300, 290, 96),
                    {QStringLiteral("接收机"), QStringLiteral("Receiver")},
                    QStringLiteral("2.4GHz"),
                    {QStringLiteral("THR"), QStringLiteral("AIL"), QStringLiteral("ELE"),
                     QStringLiteral("PIT"), QStringLiteral("RUD"), QStringLiteral("GYRO/AUX")},
                    QColor(0x5a, 0x60, 0x68),
                    QColor(0x26, 0x29, 0x2e)};
  const std::vector<QPointF> sockets = DrawReceiver(p, rx);

  // Speed controller on the throttle channel.
  const QPointF esc_lead = DrawEsc(p, QRectF(70, 56, 150, 62));
  NoteText(p, QRectF(4, 130, 90, 18), Qt::AlignLeft,
           Words{QStringLiteral("接电池"), QStringLiteral("To battery")}.Text(), UiFont(13),
           kNoteInk);
  NoteText(p, QRectF(212, 22, 80, 18), Qt::AlignLeft,
           Words{QStringLiteral("接电机"), QStringLiteral("To motor")}.Text(), UiFont(13),
           kNoteInk);
  const QPointF thr = SocketPlug(p, sockets[0]);
  ServoLead(p, Curve(esc_lead, esc_lead + QPointF(0, 70), thr + QPointF(0, -80), thr));
  NoteText(p, QRectF(4, 196, 84, 40), Qt::AlignLeft | Qt::TextWordWrap,
           Words{QStringLiteral("油门通道\n接电调"), QStringLiteral("Throttle\nto ESC")}.Text(),
           UiFont(13), kNoteInk);

  // Five leads from the receiver to the unit's inputs, channel for channel,
  // each tagged with the unit's port name just below the unit.
  std::vector<QPointF> exits;
  for (int c = 0; c < 5; ++c) exits.push_back(UnitPlug(p, unit, kAilColumn + c));
  std::vector<QPainterPath> leads;
  for (int c = 0; c < 5; ++c) {
    const QPointF from = SocketPlug(p, sockets[static_cast<size_t>(c) + 1]);
    const QPointF to = exits[static_cast<size_t>(c)];
    leads.push_back(Curve(from, from + QPointF(0, -60), to + QPointF(-(4 - c) * 14.0, 110), to));
  }
  for (int c = 4; c >= 0; --c) ServoLead(p, leads[static_cast<size_t>(c)]);
  for (int c = 0; c < 5; ++c) {
    PortTag(p, PointAtHeight(leads[static_cast<size_t>(c)], 232),
            QString::fromLatin1(kInputPorts[static_cast<size_t>(kAilColumn + c)]));
  }

  // USB data cable to the computer, or the programming box instead.
  const QPointF socket = UnitUsbSocket(unit);
  const QPointF laptop_port = DrawLaptop(p, QRectF(646, 144, 130, 84));
  NoteText(p, QRectF(636, 262, 150, 20), Qt::AlignCenter,
           Words{QStringLiteral("电脑"), QStringLiteral("Computer")}.Text(), UiFont(15, true),
           kNoteInk);
  const QPointF box_cable = DrawProgrammingBox(p, QRectF(652, 322, 110, 70));
  RoundCable(p,
             Curve(box_cable, box_cable + QPointF(-110, -10), socket + QPointF(-50, 90),
                   socket + QPointF(-2, 34)),
             3.0, Qt::DashLine);
  RoundCable(p, Curve(socket, socket + QPointF(0, 70), laptop_port + QPointF(-90, 30), laptop_port),
             5.0, Qt::SolidLine);
  UsbPlugAt(p, socket, unit.scale);
  NoteText(p, QRectF(560, 222, 100, 18), Qt::AlignLeft,
           Words{QStringLiteral("USB数据线"), QStringLiteral("USB cable")}.Text(), UiFont(13),
           kNoteInk);
  NoteText(p, QRectF(600, 400, 196, 20), Qt::AlignCenter,
           Words{QStringLiteral("或接编程盒（外场调参）"),
                 QStringLiteral("or a program box in the field")}
               .Text(),
           UiFont(13), kNoteInk);

  // Key to the channels.
  const QRectF key(372, 290, 236, 124);
  p.save();
  p.setPen(QPen(QColor(0x9a, 0xa8, 0xb8), 1.0));
  p.setBrush(QColor(255, 255, 255, 225));
  p.drawRoundedRect(key, 5, 5);
  // What the channel does, the receiver's output and the unit's input.
  struct KeyRow {
    Words role;
    const char* output;
    Words input;
  };
  const std::array<KeyRow, 6> rows = {{
      {{QStringLiteral("副翼"), QStringLiteral("Aileron")}, "AIL", Same(QStringLiteral("AIL"))},
      {{QStringLiteral("升降"), QStringLiteral("Elevator")}, "ELE", Same(QStringLiteral("ELE"))},
      {{QStringLiteral("螺距"), QStringLiteral("Pitch")}, "PIT", Same(QStringLiteral("PIT"))},
      {{QStringLiteral("尾舵"), QStringLiteral("Rudder")}, "RUD", Same(QStringLiteral("RUD"))},
      {{QStringLiteral("感度"), QStringLiteral("Gain")}, "GYRO/AUX", Same(QStringLiteral("AUX"))},
      {{QStringLiteral("油门"), QStringLiteral("Throttle")},
       "THR",
       {QStringLiteral("电调"), QStringLiteral("ESC")}},
  }};
  const Words receiver{QStringLiteral("接收机 "), QStringLiteral("Rx ")};
  // The English roles are wider, the receiver's word shorter.
  const bool english = DrawLanguage() == Language::kEnglish;
  const qreal role_x = english ? 8 : 10;
  const qreal role_w = english ? 58 : 34;
  const qreal output_x = english ? 68 : 44;
  const qreal output_w = english ? 92 : 120;
  p.setFont(UiFont(12.5));
  for (size_t i = 0; i < rows.size(); ++i) {
    const qreal y = key.top() + 8 + static_cast<qreal>(i) * 18.0;
    p.setPen(kNoteInk);
    PaintText(p, QRectF(key.left() + role_x, y, role_w, 18), Qt::AlignLeft | Qt::AlignVCenter,
              rows[i].role.Text());
    PaintText(p, QRectF(key.left() + output_x, y, output_w, 18), Qt::AlignLeft | Qt::AlignVCenter,
              receiver.Text() + QString::fromLatin1(rows[i].output));
    PaintText(p, QRectF(key.left() + 160, y, 20, 18), Qt::AlignCenter, QStringLiteral("→"));
    p.setPen(kPortInk);
    PaintText(p, QRectF(key.left() + 184, y, 50, 18), Qt::AlignLeft | Qt::AlignVCenter,
              rows[i].input.Text());
  }
  p.restore();
}

void DrawSbusWiring(QPainter& p, QSizeF canvas) {
  const Placement unit{QPointF(330, 30), 2.2};
  PlacedUnit(p, unit);
  NoteText(p, QRectF(canvas.width() - 212, 8, 200, 22), Qt::AlignRight | Qt::AlignVCenter,
           kGyroName.Text(), UiFont(16, true), kNoteInk);

  const Receiver rx{
      QRectF(46, 150, 230, 92),
      {QStringLiteral("S.BUS 接收机"), QStringLiteral("S.BUS receiver")},
      QStringLiteral("FASST"),
      {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
       QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("S.BUS")},
      QColor(0x8a, 0x90, 0x98),
      QColor(0x3a, 0x3e, 0x44)};
  const std::vector<QPointF> sockets = DrawReceiver(p, rx);

  // The adapter cable: a short end into the receiver, the moulded joint,
  // then the long end into RUD.
  const QPointF short_end = SocketPlug(p, sockets.back());
  const QPointF long_end = UnitPlug(p, unit, kRudColumn);
  const QPointF joint = short_end + QPointF(14, -44);
  const QPainterPath long_lead =
      Curve(joint, joint + QPointF(20, -50), long_end + QPointF(-30, 150), long_end);
  RoundCable(p, Curve(short_end, short_end + QPointF(0, -24), joint + QPointF(-8, 14), joint), 4.0,
             Qt::SolidLine);
  RoundCable(p, long_lead, 4.0, Qt::SolidLine);
  p.save();
  p.translate(joint);
  p.rotate(-65);
  p.setPen(QPen(QColor(0x05, 0x05, 0x06), 1.0));
  p.setBrush(QColor(0x2a, 0x2c, 0x30));
  p.drawRoundedRect(QRectF(-9, -5, 18, 10), 3, 3);
  p.restore();
  const QPointF tag = PointAtHeight(long_lead, 226);
  PortTag(p, tag, QStringLiteral("RUD"));

  NoteText(p, QRectF(226, 58, 160, 20), Qt::AlignLeft,
           Words{QStringLiteral("S.BUS 转接线"), QStringLiteral("S.BUS adapter")}.Text(),
           UiFont(15, true), kNoteInk);
  const QRectF short_note(20, 110, short_end.x() - 44, 20);
  NoteText(p, short_note, Qt::AlignRight | Qt::AlignVCenter,
           Words{QStringLiteral("短端：插接收机的 S.BUS 口"),
                 QStringLiteral("Short end: receiver's S.BUS port")}
               .Text(),
           UiFont(13), kNoteInk);
  Leader(p, QPointF(short_note.right() + 3, short_note.center().y()), short_end + QPointF(-10, 6));
  const QRectF long_note(tag.x() - 60, 262, 220, 20);
  NoteText(p, long_note, Qt::AlignLeft | Qt::AlignVCenter,
           Words{QStringLiteral("长端：插 VELM 的 RUD 口"),
                 QStringLiteral("Long end: the VELM's RUD port")}
               .Text(),
           UiFont(13), kNoteInk);
  Leader(p, QPointF(tag.x(), long_note.top()), tag + QPointF(0, 8));
}

void DrawSatelliteWiring(QPainter& p, QSizeF canvas) {
  const qreal half = canvas.width() / 2;
  const std::array<Words, 2> titles = {
      Words{QStringLiteral("DSM2 / DSMJ 卫星接收机"), QStringLiteral("DSM2 / DSMJ satellite")},
      Words{QStringLiteral("DSMX 卫星接收机"), QStringLiteral("DSMX satellite")}};
  const std::array<QString, 2> marks = {QStringLiteral("DSM2"), QStringLiteral("DSMX")};
  for (int i = 0; i < 2; ++i) {
    const qreal left = half * i;
    const Placement unit{QPointF(left + 44, 66), 1.5};
    PlacedUnit(p, unit);
    const QPointF lead = DrawSatellite(p, QRectF(left + 22, 52, 56, 30), marks[i]);
    const QPointF plug = UnitPlug(p, unit, kRudColumn);
    const QPainterPath path = Curve(lead, lead + QPointF(0, 130), plug + QPointF(-10, 80), plug);
    SatelliteLead(p, path);
    PortTag(p, PointAtHeight(path, 210), QStringLiteral("RUD"));
    NoteText(p, QRectF(left + 8, 12, half - 16, 22), Qt::AlignCenter, titles[i].Text(),
             UiFont(15, true), kNoteInk);
    NoteText(p, QRectF(left + 8, 256, half - 16, 20), Qt::AlignCenter,
             Words{QStringLiteral("卫星接收机插 VELM 的 RUD 口"),
                   QStringLiteral("Satellite into the VELM's RUD port")}
                 .Text(),
             UiFont(13), kNoteInk);
  }
  p.save();
  p.setPen(QPen(QColor(0x9a, 0xa8, 0xb8), 1.0, Qt::DashLine));
  p.drawLine(QPointF(half + 0.5, 20), QPointF(half + 0.5, canvas.height() - 20));
  p.restore();
}

}  // namespace velm::pictures
