// Pictures of the later pages of the setup wizard and of the airframe dialog:
//   191..195        swash plate type strips: mechanical mixing, 120, 135, 140, 90 CCPM
//   196             the nose's direction
//   198..202        the swash plate types with their servos (198 mechanical,
//                   200 120, 201 135, 202 140, 199 90 CCPM)
//   203             a servo with its arm
//   214, 250        swash servo limits: elevator (from the side), aileron (from behind)
//   217, 218        collective: measuring with the pitch gauge, the zero-pitch start
//   220, 221, 222   correction directions: roll, yaw, pitch
//   224, 225        tail servo and pushrod, the tail blades' pitch
//   229             the pirouette check
//   240             the correction checks' 40-second reminder
//   256..259, 263   the other airframes: aeroplane, delta, X and plus quads; their strip
//   ICON 205..212   green chevrons for the small stepping buttons
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStringList>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "airframes.h"
#include "button_strip.h"
#include "catalogue.h"
#include "helicopter_views.h"
#include "marks.h"
#include "paint_kit.h"
#include "rotor_head.h"
#include "swash_plate.h"
#include "words.h"

namespace velm::pictures {

namespace {

FaceFn SwashFace(SwashType type) {
  return [type](QPainter& p, QSizeF frame, const FaceTone& tone) {
    ButtonBody(p, frame, tone, 12);
    SwashTopViewOn(p, QPointF(frame.width() / 2 - 0.5, 71), 0.8, type, tone);
    ShadowedText(p, QRectF(8, 5, 44, 20), SwashCaption(type), UiFont(14, true), tone.ink,
                 tone.shade);
  };
}

// The other airframes, two multirotors over the two aeroplanes.
void OtherAirframesFace(QPainter& p, QSizeF frame, const FaceTone& tone) {
  ButtonBody(p, frame, tone, 12);
  const qreal w = frame.width();
  const qreal h = frame.height();
  AirframePictogram(p, QPointF(w * 0.29, h * 0.28), 62, Airframe::kQuadPlus, tone);
  AirframePictogram(p, QPointF(w * 0.71, h * 0.28), 62, Airframe::kQuadX, tone);
  AirframePictogram(p, QPointF(w * 0.29, h * 0.73), 64, Airframe::kPlane, tone);
  AirframePictogram(p, QPointF(w * 0.71, h * 0.73), 64, Airframe::kDelta, tone);
}

// Swash servo limits: the stick at its end, the plate tilted as far as it
// may go, its bore just clear of the shaft.

struct LimitView {
  QPointF hub;
  qreal tilt_deg;
  QPointF stick_centre;
  QPointF stick;  // where the stick is pushed
  Words stick_name;
  QPointF bubble;  // centre of the magnified view of the gap
  QRectF seen_from_box;
  Words seen_from;
  bool nose_left;  // seen from the left side: the nose marked
};

constexpr qreal kLimitScale = 1.9;
constexpr qreal kBubbleZoom = 3.2;

RotorHeadView LimitHead(qreal tilt_deg) {
  RotorHeadView head;
  head.swash_tilt_deg = tilt_deg;
  head.blade_reach = 36;
  head.servos = false;
  head.cutaway = true;
  return head;
}

void DrawSwashLimit(QPainter& p, const LimitView& v) {
  StickGimbal(p, v.stick_centre, 56, v.stick);
  NoteText(p, QRectF(v.stick_centre.x() - 40, v.stick_centre.y() + 31, 80, 20), Qt::AlignCenter,
           v.stick_name.Text(), UiFont(15, true));
  NoteText(p, v.seen_from_box, Qt::AlignCenter, v.seen_from.Text(), UiFont(12));
  if (v.nose_left) {
    const QPointF tip(v.seen_from_box.left() + 4, v.seen_from_box.bottom() + 12);
    StraightArrow(p, tip + QPointF(24, 0), tip, kMotionRed, 2.4, 9);
    NoteText(p, QRectF(tip.x() + 28, tip.y() - 9, 40, 18), Qt::AlignLeft | Qt::AlignVCenter,
             Words{QStringLiteral("机头"), QStringLiteral("Nose")}.Text(), UiFont(13, true));
  }

  const RotorHeadPoints at = RotorHeadLayout(v.hub, kLimitScale, LimitHead(v.tilt_deg));
  const QPointF gap = (at.gap_lip + at.gap_shaft) / 2;

  // The tight spot ringed, and shown enlarged beside the head.
  const qreal ring = 7;
  const qreal r = 38;
  MagnifierLeader(p, gap, ring, v.bubble, r);
  RotorHead(p, v.hub, kLimitScale, LimitHead(v.tilt_deg));
  p.setPen(QPen(kMotionRed, 1.8));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(gap, ring, ring);
  Magnifier(p, v.bubble, r, [&] {
    QTransform zoom;
    zoom.translate(v.bubble.x(), v.bubble.y());
    zoom.scale(kBubbleZoom, kBubbleZoom);
    zoom.translate(-gap.x(), -gap.y());
    p.setTransform(zoom, true);
    RotorHead(p, v.hub, kLimitScale, LimitHead(v.tilt_deg));
  });
  // The gap between the two red ticks.
  const QPointF lip = v.bubble + (at.gap_lip - gap) * kBubbleZoom;
  const QPointF shaft = v.bubble + (at.gap_shaft - gap) * kBubbleZoom;
  const QPointF tick(0, 7);
  p.setPen(QPen(kMotionRed, 1.6, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(lip - tick * 2.6, lip - tick * 1.2);
  p.drawLine(shaft - tick * 2.6, shaft - tick * 1.2);
  StraightArrow(p, lip - tick * 1.9 + (lip - shaft) * 1.6, lip - tick * 1.9, kMotionRed, 1.4, 5);
  StraightArrow(p, shaft - tick * 1.9 + (shaft - lip) * 1.6, shaft - tick * 1.9, kMotionRed, 1.4,
                5);
  NoteText(p, QRectF(v.bubble.x() - 50, v.bubble.y() + r - 2, 100, 17), Qt::AlignCenter,
           Words{QStringLiteral("留少许间隙"), QStringLiteral("Leave a gap")}.Text(),
           UiFont(12, true), kMotionRed);
}

// Collective: the head with its blades, and the blade seen end-on in a
// round window below, level or with the pitch gauge on it.

void BladeSection(QPainter& p, QPointF centre, qreal chord, qreal pitch_deg) {
  QPainterPath airfoil;
  const qreal t = chord * 0.12;
  airfoil.moveTo(-chord / 2, 0);
  airfoil.cubicTo(-chord / 2, -t * 0.7, -chord * 0.3, -t, -chord * 0.1, -t);
  airfoil.cubicTo(chord * 0.15, -t, chord * 0.4, -t * 0.35, chord / 2, 0);
  airfoil.cubicTo(chord * 0.4, t * 0.35, chord * 0.15, t, -chord * 0.1, t);
  airfoil.cubicTo(-chord * 0.3, t, -chord / 2, t * 0.7, -chord / 2, 0);
  p.save();
  p.translate(centre);
  p.rotate(-pitch_deg);
  p.scale(-1, 1);  // leading edge to the right
  QLinearGradient fill(QPointF(0, -t), QPointF(0, t));
  fill.setColorAt(0.0, QColor(0x5a, 0x60, 0x68));
  fill.setColorAt(1.0, QColor(0x1e, 0x22, 0x28));
  p.setPen(QPen(QColor(0x10, 0x12, 0x16), 1.0));
  p.setBrush(fill);
  p.drawPath(airfoil);
  p.restore();
}

// The pitch gauge clamped on the blade: jaws round the blade, a scale
// turning with it and a pointer that stays upright, reading the pitch.
void PitchGauge(QPainter& p, QPointF centre, qreal pitch_deg) {
  p.save();
  p.translate(centre);
  p.save();
  p.rotate(-pitch_deg);
  // Jaws.
  p.setPen(QPen(QColor(0x10, 0x12, 0x16), 1.0));
  p.setBrush(QColor(0xf4, 0xc4, 0x20, 230));
  p.drawRoundedRect(QRectF(-10, -11, 20, 22), 3, 3);
  p.setBrush(QColor(0x10, 0x12, 0x16));
  p.drawRect(QRectF(-2, 11, 4, 5));  // clamp screw
  // Scale, -20..+20 degrees, on an arc above the blade.
  const qreal r = 44;
  QPainterPath face;
  face.moveTo(0, -8);
  face.arcTo(QRectF(-r - 6, -8 - r - 6, 2 * (r + 6), 2 * (r + 6)), 62, 56);
  face.closeSubpath();
  p.setBrush(QColor(0xff, 0xf6, 0xd0, 235));
  p.drawPath(face);
  p.setFont(UiFont(9));
  for (int d = -20; d <= 20; d += 5) {
    p.save();
    p.translate(0, -8);
    p.rotate(d);
    const bool major = d % 10 == 0;
    p.setPen(QPen(QColor(0x10, 0x12, 0x16), major ? 1.2 : 0.8));
    p.drawLine(QPointF(0, -r - 5), QPointF(0, -r + (major ? 3 : 0)));
    p.restore();
  }
  p.restore();
  // Pointer, upright from the pivot.
  p.setPen(QPen(kMotionRed, 2.0, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(0, -8), QPointF(0, -8 - 48));
  p.setPen(Qt::NoPen);
  p.setBrush(kMotionRed);
  p.drawEllipse(QPointF(0, -8), 3, 3);
  p.restore();
}

void DrawCollective(QPainter& p, QSizeF size, bool measuring) {
  const qreal pitch = measuring ? 10 : 0;
  RotorHeadView head;
  head.pitch_deg = pitch;
  head.swash_lift = measuring ? 5 : 0;
  head.blade_reach = 82;
  const RotorHeadPoints at = RotorHead(p, QPointF(size.width() / 2, 30), 1.75, head);

  // The window onto the blade's end.
  const QPointF c(size.width() / 2, 303);
  const qreal r = 78;
  p.save();
  QRadialGradient glass(c, r, c + QPointF(-20, -30));
  glass.setColorAt(0.0, QColor(0xff, 0xff, 0xff, 235));
  glass.setColorAt(1.0, QColor(0xe4, 0xec, 0xf4, 235));
  p.setPen(QPen(kNoteInk, 1.6));
  p.setBrush(glass);
  p.drawEllipse(c, r, r);
  // Leader from the blade to the window.
  const QPointF from(size.width() - 36, at.right_blade.y());
  p.setPen(QPen(kNoteInk, 1.2, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF({from, QPointF(from.x(), c.y()), c + QPointF(r, 0)}));
  p.setPen(Qt::NoPen);
  p.setBrush(kNoteInk);
  p.drawEllipse(from, 2.5, 2.5);
  if (measuring) {
    p.save();
    p.translate(from);
    p.scale(0.4, 0.4);
    PitchGauge(p, QPointF(0, 0), 0);
    p.restore();
  }
  // Level reference.
  p.setPen(QPen(QColor(0x5a, 0x6a, 0x7c), 1.0, Qt::DashLine));
  p.drawLine(c + QPointF(-r + 8, 10), c + QPointF(r - 8, 10));
  BladeSection(p, c + QPointF(0, 10), 112, pitch);
  if (measuring) {
    PitchGauge(p, c + QPointF(0, 10), pitch);
    NoteText(p, QRectF(c.x() + 20, c.y() + 24, 56, 20), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("+10°"), UiFont(16, true), kMotionRed);
  } else {
    NoteText(p, QRectF(c.x() - 30, c.y() - 40, 60, 22), Qt::AlignCenter, QStringLiteral("0°"),
             UiFont(18, true), kCorrectionGreen);
  }
  p.restore();
}

// The nose's direction: a red arrow pointing up with the word down its shaft.
void DrawNoseArrow(QPainter& p, QSizeF s) {
  const qreal w = s.width();
  const qreal h = s.height();
  const qreal shaft = w * 0.22;
  QPainterPath arrow;
  arrow.moveTo(w / 2, 1.5);
  arrow.lineTo(w - 1.5, 40);
  arrow.lineTo(w / 2 + shaft, 40);
  arrow.lineTo(w / 2 + shaft, h - 1.5);
  arrow.lineTo(w / 2 - shaft, h - 1.5);
  arrow.lineTo(w / 2 - shaft, 40);
  arrow.lineTo(1.5, 40);
  arrow.closeSubpath();
  QLinearGradient fill(QPointF(0, 0), QPointF(w, 0));
  fill.setColorAt(0.0, QColor(0xf2, 0x5a, 0x48));
  fill.setColorAt(0.5, QColor(0xd8, 0x24, 0x18));
  fill.setColorAt(1.0, QColor(0xa0, 0x12, 0x0c));
  p.setPen(QPen(QColor(0x6a, 0x08, 0x04), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
  p.setBrush(fill);
  p.drawPath(arrow);
  p.setPen(QPen(QColor(255, 255, 255, 90), 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(w / 2, 6), QPointF(6, 37));
  // The word down the shaft, a character or a letter to a line.
  const QRectF word(w / 2 - shaft, 44, 2 * shaft, h - 48);
  const Words nose{QStringLiteral("机头"), QStringLiteral("NOSE")};
  const QString& letters = nose.Text();
  const qreal line = word.height() / static_cast<qreal>(letters.size());
  const QFont font = UiFont(DrawLanguage() == Language::kEnglish ? 15 : 20, true);
  for (qsizetype i = 0; i < letters.size(); ++i) {
    ShadowedText(p,
                 QRectF(word.left(), word.top() + static_cast<qreal>(i) * line, word.width(), line),
                 letters.mid(i, 1), font, Qt::white, QColor(0x6a, 0x08, 0x04));
  }
}

// A standard servo from above with a bar-shaped arm on its spline.
void DrawServo(QPainter& p, QSizeF s) {
  ServoPose pose;
  pose.length = 74;
  pose.spline = QPointF(s.width() / 2, 5 + 0.42 * pose.length);
  pose.case_deg = 90;
  pose.arm_deg = 0;
  pose.reach = 28;
  pose.both_sides = true;
  Servo(p, pose);
}

// A tail blade's section at about 8 degrees against the level line.
void DrawTailPitch(QPainter& p, QSizeF s) {
  const qreal pitch = 8;
  const QPointF pivot(3, s.height() / 2 + 6);
  const qreal chord = 64;
  const qreal reach = 86;
  const qreal a = pitch * std::numbers::pi / 180.0;
  const QPointF dir(std::cos(a), -std::sin(a));
  p.setPen(QPen(QColor(0x5a, 0x6a, 0x7c), 1.2, Qt::DashLine));
  p.drawLine(pivot, pivot + QPointF(reach, 0));
  p.setPen(QPen(QColor(0x5a, 0x6a, 0x7c), 1.2));
  p.drawLine(pivot, pivot + dir * reach);
  BladeSection(p, pivot + dir * (chord / 2 + 1), chord, pitch);
  // The angle marked past the blade's nose as a drawing would: arrows
  // coming in to the two lines from outside, its size beside them.
  const qreal r = reach - 6;
  const QPen dim(kMotionRed, 1.5, Qt::SolidLine, Qt::FlatCap);
  ArcArrow(p, pivot, r, -16, 16, dim, 6);
  ArcArrow(p, pivot, r, pitch + 16, -16, dim, 6);
  p.setPen(dim);
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(pivot.x() - r, pivot.y() - r, 2 * r, 2 * r), 0, static_cast<int>(pitch * 16));
  const QPointF mid = pivot + QPointF(r + 8, -r * std::sin(a / 2));
  NoteText(p, QRectF(mid.x(), mid.y() - 11, s.width() - mid.x(), 22),
           Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("8°"), UiFont(15, true), kMotionRed);
}

// The reminder over the correction checks, in red beside a warning sign.
void DrawCheckTimeout(QPainter& p, QSizeF s) {
  WarningSign(p, QPointF(34, s.height() / 2 - 24), 47);
  const Words reminder{
      QStringLiteral("请在40秒内完成设置，40秒后十字盘将自动回平；\n"
                     "如需重新设置，请点击“退出检查”后再点击“检查优化方向”。"),
      QStringLiteral("Finish within 40 seconds: after 40 s the swash levels itself.\n"
                     "To set it again, click \"End check\", then \"Check direction\".")};
  WarningText(p, QRectF(72, 0, s.width() - 76, s.height()),
              reminder.Text().split(QLatin1Char('\n')), 26);
}

// Chevron icons: one or two green chevrons pointing one way.
enum class Towards { kUp, kDown, kLeft, kRight };

Picture ChevronIcon(int id, Towards towards, int count) {
  return Drawn(
      QStringLiteral("ICON"), QString::number(id), QSize(16, 16),
      [towards, count](QPainter& p, QSizeF s) {
        p.translate(s.width() / 2, s.height() / 2);
        switch (towards) {
          case Towards::kDown:
            break;
          case Towards::kUp:
            p.rotate(180);
            break;
          case Towards::kLeft:
            p.rotate(90);
            break;
          case Towards::kRight:
            p.rotate(-90);
            break;
        }
        // Drawn pointing down, centred on the origin.
        const qreal step = 6;
        const qreal first = -(count - 1) * step / 2;
        for (int i = 0; i < count; ++i) {
          const qreal y = first + i * step;
          const QPolygonF v({QPointF(-5, y - 2.5), QPointF(0, y + 2.5), QPointF(5, y - 2.5)});
          p.setPen(QPen(QColor(0x0c, 0x5a, 0x18), 3.8, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
          p.drawPolyline(v);
          p.setPen(QPen(QColor(0x3a, 0xc8, 0x4a), 1.9, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
          p.drawPolyline(v);
        }
      });
}

}  // namespace

PictureSet WizardTwoPictures() {
  const QString png = QStringLiteral("PNG");
  PictureSet set;
  const struct {
    int strip;
    int diagram;
    SwashType type;
  } swashes[] = {{191, 198, SwashType::kMechanical},
                 {192, 200, SwashType::kCcpm120},
                 {193, 201, SwashType::kCcpm135},
                 {194, 202, SwashType::kCcpm140},
                 {195, 199, SwashType::kCcpm90}};
  for (const auto& s : swashes) {
    set.push_back(
        Worded(ButtonStrip(QString::number(s.strip), QSize(133, 133), SwashFace(s.type))));
  }
  for (const auto& s : swashes) {
    const SwashType type = s.type;
    set.push_back(Worded(
        Drawn(png, QString::number(s.diagram), QSize(151, 145), [type](QPainter& p, QSizeF size) {
          SwashTopView(p, QPointF(size.width() / 2, 72), 0.97, type);
        })));
  }

  set.push_back(ButtonStrip(QStringLiteral("263"), QSize(198, 133), OtherAirframesFace));
  const struct {
    int id;
    QSize size;
    Airframe airframe;
  } airframes[] = {{259, {187, 200}, Airframe::kQuadPlus},
                   {258, {202, 200}, Airframe::kQuadX},
                   {256, {200, 167}, Airframe::kPlane},
                   {257, {215, 200}, Airframe::kDelta}};
  for (const auto& a : airframes) {
    const Airframe airframe = a.airframe;
    Picture diagram =
        Drawn(png, QString::number(a.id), a.size,
              [airframe](QPainter& p, QSizeF size) { AirframeDiagram(p, size, airframe); });
    // The aeroplanes name what each channel drives; the quads only number them.
    diagram.english = a.airframe == Airframe::kPlane || a.airframe == Airframe::kDelta;
    set.push_back(std::move(diagram));
  }

  set.push_back(Worded(Drawn(png, QStringLiteral("250"), QSize(324, 200), [](QPainter& p, QSizeF) {
    DrawSwashLimit(p, {QPointF(228, 30), 12, QPointF(46, 42), QPointF(1, 0),
                       Words{QStringLiteral("副翼"), QStringLiteral("Aileron")}, QPointF(62, 140),
                       QRectF(252, 0, 72, 16),
                       Words{QStringLiteral("从机尾看"), QStringLiteral("Rear view")}, false});
  })));
  set.push_back(Worded(Drawn(png, QStringLiteral("214"), QSize(357, 200), [](QPainter& p, QSizeF) {
    DrawSwashLimit(p, {QPointF(138, 30), -12, QPointF(311, 42), QPointF(0, -1),
                       Words{QStringLiteral("升降"), QStringLiteral("Elevator")}, QPointF(295, 140),
                       QRectF(0, 0, 72, 16),
                       Words{QStringLiteral("从左侧看"), QStringLiteral("Left side view")}, true});
  })));
  set.push_back(Drawn(png, QStringLiteral("218"), QSize(300, 385),
                      [](QPainter& p, QSizeF s) { DrawCollective(p, s, false); }));
  set.push_back(Drawn(png, QStringLiteral("217"), QSize(300, 385),
                      [](QPainter& p, QSizeF s) { DrawCollective(p, s, true); }));

  set.push_back(Worded(Drawn(png, QStringLiteral("220"), QSize(427, 200), DrawRollCorrection)));
  set.push_back(Worded(Drawn(png, QStringLiteral("221"), QSize(186, 200), DrawYawCorrection)));
  set.push_back(Worded(Drawn(png, QStringLiteral("222"), QSize(459, 240), DrawPitchCorrection)));
  set.push_back(Worded(Drawn(png, QStringLiteral("224"), QSize(392, 248), DrawTailServo)));
  set.push_back(Worded(Drawn(png, QStringLiteral("229"), QSize(250, 390), DrawPirouetteCheck)));

  set.push_back(Worded(Drawn(png, QStringLiteral("196"), QSize(72, 114), DrawNoseArrow)));
  set.push_back(Drawn(png, QStringLiteral("203"), QSize(75, 113), DrawServo));
  set.push_back(Drawn(png, QStringLiteral("225"), QSize(113, 75), DrawTailPitch));
  set.push_back(Worded(Drawn(png, QStringLiteral("240"), QSize(869, 67), DrawCheckTimeout)));

  set.push_back(ChevronIcon(205, Towards::kDown, 1));
  set.push_back(ChevronIcon(206, Towards::kUp, 1));
  set.push_back(ChevronIcon(207, Towards::kDown, 2));
  set.push_back(ChevronIcon(208, Towards::kLeft, 1));
  set.push_back(ChevronIcon(209, Towards::kLeft, 2));
  set.push_back(ChevronIcon(210, Towards::kRight, 1));
  set.push_back(ChevronIcon(211, Towards::kRight, 2));
  set.push_back(ChevronIcon(212, Towards::kUp, 2));
  return set;
}

}  // namespace velm::pictures
