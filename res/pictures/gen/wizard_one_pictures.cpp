// Pictures of the first five pages of the setup wizard:
//   179, 180        reference transmitter settings (DX7, 8FG)
//   182, 261, 260   wiring with a conventional, an S.BUS and a satellite receiver
//   186             a transmitter with its stick movements
//   187..189        mounting strips: flat, flat turned 90 degrees, upright
//   231..236        servo-type strips
//   239             the servo-type warning
//   BITMAP 183, 184 the stick monitor's vertical and horizontal scales
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <functional>

#include "button_strip.h"
#include "catalogue.h"
#include "helicopter.h"
#include "marks.h"
#include "paint_kit.h"
#include "transmitter_table.h"
#include "wiring.h"
#include "words.h"

namespace velm::pictures {

namespace {

// Reference transmitter settings.

SettingsTable Dx7Table() {
  return {QStringLiteral("DX7"),
          {{{QStringLiteral("陀螺仪感度模式"), QStringLiteral("Gyro gain mode")},
            Same(QStringLiteral("GYRO")),
            {QStringLiteral("开关切换"), QStringLiteral("By switch")}},
           {{QStringLiteral("尾锁感度 0"), QStringLiteral("Tail gain 0")},
            Same(QStringLiteral("GYRO › RATE 0")),
            Same(QStringLiteral("28 %"))},
           {{QStringLiteral("尾锁感度 1"), QStringLiteral("Tail gain 1")},
            Same(QStringLiteral("GYRO › RATE 1")),
            Same(QStringLiteral("74 %"))},
           {{QStringLiteral("感度切换开关"), QStringLiteral("Gain switch")},
            Same(QStringLiteral("GYRO › SW")),
            Same(QStringLiteral("GEAR"))},
           {{QStringLiteral("所有通道行程"), QStringLiteral("Travel, all ch.")},
            Same(QStringLiteral("TRAVEL ADJ")),
            Same(QStringLiteral("100 %"))},
           {{QStringLiteral("所有通道微调"), QStringLiteral("Sub-trim, all ch.")},
            Same(QStringLiteral("SUB TRIM")),
            Same(QStringLiteral("0"))},
           {{QStringLiteral("所有通道大小舵"), QStringLiteral("Dual rate, all ch.")},
            Same(QStringLiteral("D/R & EXP › D/R")),
            Same(QStringLiteral("100 %"))},
           {{QStringLiteral("副翼、升降指数"), QStringLiteral("Expo, AIL and ELE")},
            Same(QStringLiteral("D/R & EXP › EXP")),
            Same(QStringLiteral("+40 %"))}}};
}

SettingsTable Futaba8fgTable() {
  return {QStringLiteral("8FG"),
          {{{QStringLiteral("陀螺仪功能"), QStringLiteral("Gyro function")},
            {QStringLiteral("模型菜单 › GYRO"), QStringLiteral("Model menu › GYRO")},
            Same(QStringLiteral("ACT"))},
           {{QStringLiteral("陀螺仪感度模式"), QStringLiteral("Gyro gain mode")},
            Same(QStringLiteral("GYRO › MODE")),
            Same(QStringLiteral("AVCS"))},
           {{QStringLiteral("各飞行状态尾锁感度"), QStringLiteral("Tail gain, each condition")},
            {QStringLiteral("GYRO › RATE（各状态）"), QStringLiteral("GYRO › RATE (each)")},
            Same(QStringLiteral("35 %"))},
           {{QStringLiteral("所有通道行程量"), QStringLiteral("Travel, all ch.")},
            Same(QStringLiteral("END POINT")),
            Same(QStringLiteral("100"))},
           {{QStringLiteral("所有通道微调"), QStringLiteral("Sub-trim, all ch.")},
            Same(QStringLiteral("SUB-TRIM")),
            Same(QStringLiteral("0"))},
           {{QStringLiteral("所有通道大小舵"), QStringLiteral("Dual rate, all ch.")},
            Same(QStringLiteral("D/R,EXP › D/R")),
            Same(QStringLiteral("100"))},
           {{QStringLiteral("副翼、升降指数"), QStringLiteral("Expo, AIL and ELE")},
            Same(QStringLiteral("D/R,EXP › EXP")),
            Same(QStringLiteral("40"))}}};
}

// The transmitter seen from the front, sticks in the middle of their
// gimbals, red arrows showing each stick's two axes.

void FourWayArrow(QPainter& p, QPointF c, qreal reach) {
  p.save();
  const QColor red(0xd8, 0x1e, 0x14);
  p.setPen(QPen(red, 2.2, Qt::SolidLine, Qt::FlatCap));
  const qreal gap = 5.5;  // clear of the stick's ball
  const qreal head = 5.0;
  const std::array<QPointF, 4> dirs = {QPointF(0, -1), QPointF(0, 1), QPointF(-1, 0),
                                       QPointF(1, 0)};
  for (const QPointF d : dirs) {
    const QPointF tip = c + d * reach;
    p.setPen(QPen(red, 2.2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(c + d * gap, tip - d * head * 0.8);
    const QPointF n(-d.y(), d.x());
    p.setPen(QPen(QColor(0x5a, 0x08, 0x04), 0.6));
    p.setBrush(red);
    p.drawPolygon(QPolygonF(
        {tip, tip - d * head * 1.3 + n * head * 0.85, tip - d * head * 1.3 - n * head * 0.85}));
  }
  p.restore();
}

void Gimbal(QPainter& p, QPointF c) {
  p.save();
  const QRectF plate(c.x() - 25, c.y() - 25, 50, 50);
  QLinearGradient recess(plate.topLeft(), plate.bottomLeft());
  recess.setColorAt(0.0, QColor(0x12, 0x13, 0x15));
  recess.setColorAt(1.0, QColor(0x40, 0x44, 0x4a));
  p.setPen(QPen(QColor(0x8a, 0x90, 0x98), 1.0));
  p.setBrush(recess);
  p.drawRoundedRect(plate, 5, 5);
  p.setPen(QPen(QColor(0x5a, 0x5e, 0x64), 0.8));
  p.setBrush(QColor(0x24, 0x26, 0x29));
  p.drawEllipse(c, 14, 14);
  // The stick seen end-on: shaft and knurled end.
  QRadialGradient knob(c, 6.5, c + QPointF(-2, -2));
  knob.setColorAt(0.0, QColor(0xf2, 0xf4, 0xf6));
  knob.setColorAt(0.6, QColor(0xa0, 0xa6, 0xae));
  knob.setColorAt(1.0, QColor(0x50, 0x54, 0x5a));
  p.setPen(QPen(QColor(0x1a, 0x1c, 0x1f), 0.8));
  p.setBrush(knob);
  p.drawEllipse(c, 5.5, 5.5);
  p.restore();
}

void DrawTransmitter(QPainter& p, QSizeF s) {
  const qreal cx = s.width() / 2;
  // Carrying handle and antenna.
  p.setPen(QPen(QColor(0x2a, 0x2c, 0x30), 5.0, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  QPainterPath handle(QPointF(cx - 32, 44));
  handle.cubicTo(QPointF(cx - 32, 16), QPointF(cx + 32, 16), QPointF(cx + 32, 44));
  p.drawPath(handle);
  p.setPen(QPen(QColor(0x22, 0x24, 0x27), 6.0, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(s.width() - 36, 42), QPointF(s.width() - 22, 6));
  // Toggle switches on the shoulders: dark collar, metal lever.
  for (const qreal x : {24.0, 40.0, s.width() - 40, s.width() - 24}) {
    const qreal lean = x < cx ? -2.5 : 2.5;
    p.setPen(QPen(QColor(0x14, 0x16, 0x19), 4.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x, 46), QPointF(x + lean, 35));
    p.setPen(QPen(QColor(0xd8, 0xdc, 0xe0), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x, 46), QPointF(x + lean, 35));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1a, 0x1c, 0x1f));
    p.drawRoundedRect(QRectF(x - 5, 41, 10, 5), 1.5, 1.5);
  }

  // Case.
  QPainterPath body;
  body.moveTo(12, 52);
  body.quadTo(12, 44, 22, 44);
  body.lineTo(s.width() - 22, 44);
  body.quadTo(s.width() - 12, 44, s.width() - 12, 52);
  body.lineTo(s.width() - 4, 150);
  body.quadTo(s.width() - 4, 172, s.width() - 26, 172);
  body.lineTo(26, 172);
  body.quadTo(4, 172, 4, 150);
  body.closeSubpath();
  QLinearGradient shell(QPointF(0, 44), QPointF(0, 172));
  shell.setColorAt(0.0, QColor(0x8a, 0x90, 0x98));
  shell.setColorAt(0.35, QColor(0x4a, 0x4f, 0x56));
  shell.setColorAt(1.0, QColor(0x24, 0x27, 0x2b));
  p.setPen(QPen(QColor(0x14, 0x16, 0x19), 1.2));
  p.setBrush(shell);
  p.drawPath(body);
  p.setPen(QPen(QColor(255, 255, 255, 60), 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(24, 47), QPointF(s.width() - 24, 47));

  // Gimbals, trims and the display.
  const QPointF left(44, 92);
  const QPointF right(s.width() - 44, 92);
  Gimbal(p, left);
  Gimbal(p, right);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x1a, 0x1c, 0x1f));
  for (const QPointF c : {left, right}) {
    p.drawRoundedRect(QRectF(c.x() - 20, c.y() + 30, 40, 4), 2, 2);
    p.drawRoundedRect(QRectF(c.x() + (c.x() < cx ? -33 : 29), c.y() - 20, 4, 40), 2, 2);
  }
  const QRectF lcd(cx - 28, 132, 56, 28);
  p.setPen(QPen(QColor(0x10, 0x11, 0x13), 1.0));
  p.setBrush(QColor(0x9c, 0xc8, 0x7a));
  p.drawRoundedRect(lcd, 2, 2);
  p.setFont(UiFont(10, true));
  p.setPen(QColor(0x1e, 0x30, 0x14));
  PaintText(p, lcd, Qt::AlignCenter, QStringLiteral("HELI"));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xb0, 0xb6, 0xbe));
  for (const qreal x : {24.0, 36.0, s.width() - 36, s.width() - 24})
    p.drawEllipse(QPointF(x, 150), 3.2, 3.2);

  FourWayArrow(p, left, 24);
  FourWayArrow(p, right, 24);
}

// Mounting strips: the helicopter with the unit on it.

// The unit as a small pictogram seen square-on: dark case, bright edge,
// orange name stripe, the three lamps and the pin header along its front.
// Drawn `length` long, centred on the origin, long side along x. With
// `edge`, the case's thickness shows along its top, as when it stands on
// edge and is seen from the side.
void UnitPictogram(QPainter& p, qreal length, bool edge = false) {
  p.save();
  const qreal depth = length * 0.55;
  const QRectF box(-length / 2, -depth / 2, length, depth);
  const QColor rim(0xff, 0xd2, 0x5a);
  if (edge) {
    const qreal t = depth * 0.32;
    p.setPen(QPen(rim, 1.2));
    p.setBrush(QColor(0x50, 0x56, 0x5e));
    p.drawPolygon(QPolygonF({box.topLeft(), box.topLeft() + QPointF(t * 0.6, -t),
                             box.topRight() + QPointF(t * 0.6, -t), box.topRight()}));
  }
  p.setPen(QPen(rim, 1.4));
  p.setBrush(QColor(0x2c, 0x30, 0x36));
  p.drawRoundedRect(box, 2, 2);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xe8, 0x4a, 0x1e));
  p.drawRect(
      QRectF(box.left() + length * 0.1, box.top() + depth * 0.28, length * 0.42, depth * 0.1));
  const std::array<QColor, 3> leds = {QColor(0xff, 0x3a, 0x2a), QColor(0x4a, 0x90, 0xff),
                                      QColor(0xff, 0xd8, 0x2a)};
  for (int i = 0; i < 3; ++i) {
    p.setBrush(leds[i]);
    p.drawEllipse(QPointF(box.left() + length * (0.66 + i * 0.1), box.top() + depth * 0.25),
                  length * 0.035, length * 0.035);
  }
  p.setBrush(QColor(0xe0, 0xb8, 0x50));
  for (int i = 0; i < 8; ++i) {
    p.drawRect(QRectF(box.left() + length * (0.1 + i * 0.07), box.top() + depth * 0.62,
                      length * 0.035, depth * 0.22));
  }
  p.restore();
}

// The helicopter from above, nose to the right, hub at `hub`: rotor disc,
// fuselage and canopy, boom with stabiliser, fin and tail rotor. The blades
// and hub come last, after `mounted` has drawn what sits on the frame.
void HelicopterFromAbove(QPainter& p, QPointF hub, const FaceTone& tone,
                         const std::function<void(QPainter&)>& mounted) {
  const HeliLook look = LookOn(tone);
  p.save();
  p.translate(hub);
  p.setPen(Qt::NoPen);
  p.setBrush(look.disc);
  p.drawEllipse(QPointF(0, 0), 58, 58);

  p.setBrush(look.ink);
  p.drawPolygon(
      QPolygonF({QPointF(-20, -4.5), QPointF(-86, -1.8), QPointF(-86, 1.8), QPointF(-20, 4.5)}));
  p.drawRoundedRect(QRectF(-68, -14, 6, 28), 2.5, 2.5);  // horizontal stabiliser
  p.setPen(QPen(look.ink, 2.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(-86, 0), QPointF(-94, 0));      // fin, edge-on
  p.drawLine(QPointF(-84, 2), QPointF(-84, 6));      // tail rotor shaft
  p.drawLine(QPointF(-92, 7.5), QPointF(-76, 7.5));  // tail rotor, edge-on
  p.setPen(Qt::NoPen);
  QPainterPath body;
  body.moveTo(44, 0);
  body.cubicTo(42, -9, 26, -14, 10, -14);
  body.cubicTo(-8, -14, -22, -9, -26, -4);
  body.lineTo(-26, 4);
  body.cubicTo(-22, 9, -8, 14, 10, 14);
  body.cubicTo(26, 14, 42, 9, 44, 0);
  p.drawPath(body);
  QPainterPath canopy;
  canopy.moveTo(41, 0);
  canopy.cubicTo(39, -7, 30, -10.5, 20, -10.5);
  canopy.cubicTo(24, -5, 24, 5, 20, 10.5);
  canopy.cubicTo(30, 10.5, 39, 7, 41, 0);
  p.setBrush(look.window);
  p.drawPath(canopy);
  mounted(p);

  // Blades and head over everything on the frame.
  p.setPen(QPen(look.ink, 3.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(-28, 50), QPointF(28, -50));
  p.setPen(QPen(tone.shade, 1.0));
  p.setBrush(look.ink);
  p.drawEllipse(QPointF(0, 0), 5, 5);
  p.restore();
}

QPointF FrameCentre(QSizeF frame) {
  return QPointF(frame.width() / 2, frame.height() / 2);
}

// The hub a little right of the frame's centre, so the tail fits.
QPointF TopViewHub(QSizeF frame) {
  return FrameCentre(frame) + QPointF(24, 0);
}

// Flat on the frame behind the main shaft, long side along the fuselage.
void FlatMountFace(QPainter& p, QSizeF frame, const FaceTone& tone) {
  ButtonBody(p, frame, tone, 12);
  HelicopterFromAbove(p, TopViewHub(frame), tone, [](QPainter& q) {
    q.save();
    q.translate(-20, 0);
    UnitPictogram(q, 34);
    q.restore();
  });
}

// Flat, turned a quarter turn: long side across the fuselage.
void TurnedMountFace(QPainter& p, QSizeF frame, const FaceTone& tone) {
  ButtonBody(p, frame, tone, 12);
  HelicopterFromAbove(p, TopViewHub(frame), tone, [](QPainter& q) {
    q.save();
    q.translate(-16, 0);
    q.rotate(90);
    UnitPictogram(q, 34);
    q.restore();
  });
}

// Seen from the side, the unit standing on edge against the frame, so its
// face looks out sideways.
void UprightMountFace(QPainter& p, QSizeF frame, const FaceTone& tone) {
  ButtonBody(p, frame, tone, 12);
  const QPointF centre = FrameCentre(frame) + QPointF(5, 6);
  Helicopter(p, centre, 162, 0, LookOn(tone));
  p.save();
  p.translate(centre + QPointF(-4, -1));
  UnitPictogram(p, 34, true);
  p.restore();
}

// Servo-type strips: the number to pick by, then the caption.

QFont FittingFont(const QString& text, qreal width, qreal pixels) {
  QFont font = UiFont(pixels, true);
  while (pixels > 10 && QFontMetricsF(font).horizontalAdvance(text) > width) {
    pixels -= 0.5;
    font = UiFont(pixels, true);
  }
  return font;
}

FaceFn ServoTypeFace(int number, const Words& words) {
  return [number, words](QPainter& p, QSizeF frame, const FaceTone& tone) {
    const QString& caption = words.Text();
    ButtonBody(p, frame, tone, 7);
    // Number in a round badge.
    const QPointF badge(19, frame.height() / 2 - 0.5);
    p.setPen(QPen(tone.shade, 1.0));
    p.setBrush(tone.ink);
    p.drawEllipse(badge, 11, 11);
    p.setFont(UiFont(15, true));
    p.setPen(tone.bottom);
    PaintText(p, QRectF(badge.x() - 11, badge.y() - 11, 22, 22), Qt::AlignCenter,
              QString::number(number));
    const QRectF text(36, 1, frame.width() - 44, frame.height() - 4);
    ShadowedText(p, text, caption, FittingFont(caption, text.width(), 16), tone.ink, tone.shade);
  };
}

// The warning line: a sign and the sentence in red.
void DrawServoWarning(QPainter& p, QSizeF s) {
  const qreal h = s.height();
  const QPointF top(34, h * 0.5 - 24);
  QPainterPath sign;
  sign.moveTo(top);
  sign.lineTo(top + QPointF(27, 47));
  sign.lineTo(top + QPointF(-27, 47));
  sign.closeSubpath();
  QLinearGradient fill(top, top + QPointF(0, 47));
  fill.setColorAt(0.0, QColor(0xff, 0xe0, 0x4a));
  fill.setColorAt(1.0, QColor(0xf2, 0xae, 0x10));
  p.setPen(QPen(QColor(0x1a, 0x14, 0x04), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(fill);
  p.drawPath(sign);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x1a, 0x14, 0x04));
  p.drawRoundedRect(QRectF(top.x() - 3, top.y() + 15, 6, 19), 3, 3);
  p.drawEllipse(QPointF(top.x(), top.y() + 40), 3.4, 3.4);

  // One line in Chinese; the longer English in two.
  const Words warning{
      QStringLiteral("请在连接舵机之前选择正确的舵机类型，否则可能损坏舵机和陀螺仪！"),
      QStringLiteral("Choose the right servo type before you connect the servos,\n"
                     "or the servos and the gyro may be damaged!")};
  WarningText(p, QRectF(72, 0, s.width() - 76, h), warning.Text().split(QLatin1Char('\n')), 25);
}

// The stick monitor's scales: a white field in a one-pixel black frame with
// a black centre line, opaque, set pixel by pixel.
Picture Scale(const QString& name, QSize size, bool vertical) {
  return Picture{QStringLiteral("BITMAP"), name, size, [size, vertical] {
                   QImage image(size, QImage::Format_RGB32);
                   image.fill(Qt::white);
                   const QRgb black = qRgb(0, 0, 0);
                   const int w = size.width();
                   const int h = size.height();
                   for (int x = 0; x < w; ++x) {
                     image.setPixel(x, 0, black);
                     image.setPixel(x, h - 1, black);
                   }
                   for (int y = 0; y < h; ++y) {
                     image.setPixel(0, y, black);
                     image.setPixel(w - 1, y, black);
                   }
                   if (vertical) {
                     for (int x = 0; x < w; ++x) image.setPixel(x, h / 2, black);
                   } else {
                     for (int y = 0; y < h; ++y) image.setPixel(w / 2, y, black);
                   }
                   return image;
                 }};
}

}  // namespace

PictureSet WizardOnePictures() {
  const QString png = QStringLiteral("PNG");
  PictureSet set;
  set.push_back(Worded(Drawn(png, QStringLiteral("179"), QSize(393, 300),
                             [](QPainter& p, QSizeF s) { DrawSettingsTable(p, s, Dx7Table()); })));
  set.push_back(
      Worded(Drawn(png, QStringLiteral("180"), QSize(448, 300),
                   [](QPainter& p, QSizeF s) { DrawSettingsTable(p, s, Futaba8fgTable()); })));
  set.push_back(Worded(Drawn(png, QStringLiteral("182"), QSize(800, 427), DrawReceiverWiring)));
  set.push_back(Worded(Drawn(png, QStringLiteral("261"), QSize(686, 300), DrawSbusWiring)));
  set.push_back(Worded(Drawn(png, QStringLiteral("260"), QSize(552, 300), DrawSatelliteWiring)));
  set.push_back(Drawn(png, QStringLiteral("186"), QSize(161, 179), DrawTransmitter));

  const QSize mount(198, 133);
  set.push_back(ButtonStrip(QStringLiteral("187"), mount, FlatMountFace));
  set.push_back(ButtonStrip(QStringLiteral("188"), mount, TurnedMountFace));
  set.push_back(ButtonStrip(QStringLiteral("189"), mount, UprightMountFace));

  const std::array<Words, 6> servo_types = {
      Words{QStringLiteral("尾舵机与斜盘舵机均为1520µs模拟舵机"),
            QStringLiteral("Tail and swash servos: 1520µs analog")},
      Words{QStringLiteral("尾舵机1520µs数字舵机，斜盘舵机1520µs模拟舵机"),
            QStringLiteral("Tail: 1520µs digital, swash: 1520µs analog")},
      Words{QStringLiteral("尾舵机1520µs数字舵机，斜盘舵机1520µs数字舵机"),
            QStringLiteral("Tail: 1520µs digital, swash: 1520µs digital")},
      Words{QStringLiteral("尾舵机760µs数字舵机，斜盘舵机1520µs模拟舵机"),
            QStringLiteral("Tail: 760µs digital, swash: 1520µs analog")},
      Words{QStringLiteral("尾舵机760µs数字舵机，斜盘舵机1520µs数字舵机"),
            QStringLiteral("Tail: 760µs digital, swash: 1520µs digital")},
      Words{QStringLiteral("尾舵机960µs数字舵机，斜盘舵机1520µs数字舵机"),
            QStringLiteral("Tail: 960µs digital, swash: 1520µs digital")}};
  for (int i = 0; i < 6; ++i) {
    set.push_back(Worded(ButtonStrip(QString::number(231 + i), QSize(454, 35),
                                     ServoTypeFace(i + 1, servo_types[static_cast<size_t>(i)]))));
  }
  set.push_back(Worded(Drawn(png, QStringLiteral("239"), QSize(869, 67), DrawServoWarning)));

  set.push_back(Scale(QStringLiteral("183"), QSize(17, 161), true));
  set.push_back(Scale(QStringLiteral("184"), QSize(161, 17), false));
  return set;
}

}  // namespace velm::pictures
