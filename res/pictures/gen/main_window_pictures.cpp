// Pictures of the main window: the unit seen from above (170), the status
// lamps (241 red, 242 green) and the five flight-style preset strips
// (243..247).
#include <QPainterPath>

#include "button_strip.h"
#include "catalogue.h"
#include "helicopter.h"
#include "paint_kit.h"
#include "unit_picture.h"
#include "words.h"

namespace velm::pictures {

namespace {

// Preset buttons.

// The pictogram area of a 150 x 90 face, above the label.
const QPointF kSceneCentre(75, 32);

// Keeps the face's ink colour but replaces its alpha, so motion marks follow the tone of the
// button state while staying fainter. The default is 210, and the beginner's ground line drops to
// 120.
QPen MotionPen(const FaceTone& tone, qreal width, int alpha = 210) {
  QColor c = tone.ink;
  c.setAlpha(alpha);
  return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Calm hover just above the ground.
void BeginnerScene(QPainter& p, const FaceTone& tone) {
  // The ground shadow is the shade at alpha 110: a flat ellipse 48 wide and about 5 tall, with a
  // faint line just below it. The helicopter is drawn last so it sits over both.
  QColor ground = tone.shade;
  ground.setAlpha(110);
  p.setPen(Qt::NoPen);
  p.setBrush(ground);
  p.drawEllipse(QPointF(75, 51), 24, 2.6);
  p.setPen(MotionPen(tone, 1.2, 120));
  p.drawLine(QPointF(34, 53.5), QPointF(116, 53.5));
  Helicopter(p, QPointF(75, 30), 72, 0, LookOn(tone));
}

// Precise forward flight.
void F3cScene(QPainter& p, const FaceTone& tone) {
  // Three streaks trail on the left, while the helicopter sits right of centre at (84, 31), so the
  // streaks read as wake behind it.
  p.setPen(MotionPen(tone, 2.0, 170));
  p.drawLine(QPointF(22, 24), QPointF(42, 24));
  p.drawLine(QPointF(14, 32), QPointF(40, 32));
  p.drawLine(QPointF(22, 40), QPointF(42, 40));
  Helicopter(p, QPointF(84, 31), 70, 10, LookOn(tone));
}

// Gentle climb into a loop.
void Soft3dScene(QPainter& p, const FaceTone& tone) {
  ArcArrow(p, kSceneCentre, 25, 215, -120, MotionPen(tone, 2.2), 7);
  Helicopter(p, kSceneCentre + QPointF(0, 2), 66, -35, LookOn(tone));
}

// Inverted, flipping over.
void HardCore3dScene(QPainter& p, const FaceTone& tone) {
  // Both arcs use the same values apart from the second one, 110 versus 290, which lie 180 apart,
  // so the pair is symmetric about the centre.
  ArcArrow(p, kSceneCentre, 27, 110, 110, MotionPen(tone, 2.4), 7.5);
  ArcArrow(p, kSceneCentre, 27, 290, 110, MotionPen(tone, 2.4), 7.5);
  Helicopter(p, kSceneCentre + QPointF(0, 2), 64, 180, LookOn(tone));
}

// Tumbling through a tight loop with a counter-flip inside it.
void Extreme3dScene(QPainter& p, const FaceTone& tone) {
  ArcArrow(p, kSceneCentre, 28, 60, 285, MotionPen(tone, 2.6), 8);
  // The inner arrow uses a thinner pen at lower alpha (1.8 at 170, against 2.6 at the default
  // 210), so it reads as secondary to the outer one.
  ArcArrow(p, kSceneCentre, 19, 250, -150, MotionPen(tone, 1.8, 170), 6);
  // Bursts at the outer corners.
  p.setPen(MotionPen(tone, 1.8, 190));
  // Two short strokes sit near each side edge of the 150-wide face, all above the divider at y
  // 60.5.
  for (const QLineF& l : {QLineF(14, 12, 24, 18), QLineF(10, 28, 22, 29), QLineF(126, 46, 136, 52),
                          QLineF(128, 30, 140, 29)}) {
    p.drawLine(l);
  }
  Helicopter(p, kSceneCentre + QPointF(0, 1), 60, 140, LookOn(tone));
}

using SceneFn = void (*)(QPainter&, const FaceTone&);

FaceFn PresetFace(const Words& label, SceneFn scene) {
  // label and scene are captured by value so the returned drawer stays usable after this call. It
  // paints the body first, then the scene, then the divider and label, so the pictogram can never
  // cover the label.
  return [label, scene](QPainter& p, QSizeF frame, const FaceTone& tone) {
    ButtonBody(p, frame, tone, 12);
    scene(p, tone);
    // Label strip under the pictogram.
    QColor line = tone.ink;
    line.setAlpha(60);
    p.setPen(QPen(line, 1.0));
    // On the 150 frame the divider runs from 16 to 133. The .5 offset puts the 1-wide line on a
    // single pixel row at scale 1, and the label box below it spans 4 to 145 horizontally and 61
    // to 85 vertically.
    p.drawLine(QPointF(16, 60.5), QPointF(frame.width() - 17, 60.5));
    ShadowedText(p, QRectF(4, 61, frame.width() - 9, 24), label.Text(), UiFont(18, true), tone.ink,
                 tone.shade);
  };
}

}  // namespace

PictureSet MainWindowPictures() {
  PictureSet set;
  set.push_back(Drawn(QStringLiteral("PNG"), QStringLiteral("170"), QSize(150, 101), DrawUnit));
  set.push_back(
      Drawn(QStringLiteral("PNG"), QStringLiteral("241"), QSize(27, 28), [](QPainter& p, QSizeF s) {
        // Each lamp fills its whole canvas s, so it follows whatever size is passed to Drawn.
        GlossyLamp(p, QRectF(QPointF(0, 0), s), QColor(0xe8, 0x1e, 0x1e));
      }));
  set.push_back(
      Drawn(QStringLiteral("PNG"), QStringLiteral("242"), QSize(28, 28), [](QPainter& p, QSizeF s) {
        GlossyLamp(p, QRectF(QPointF(0, 0), s), QColor(0x22, 0xc8, 0x3c));
      }));
  // 150 x 90 matches the coordinates written into the scenes: kSceneCentre's 75 is half the width,
  // and the label strip spans 60.5 to 85.
  const QSize frame(150, 90);
  // "F-3C" reads the same in both languages.
  set.push_back(
      ButtonStrip(QStringLiteral("243"), frame,
                  PresetFace({QStringLiteral("F-3C"), QStringLiteral("F-3C")}, F3cScene)));
  // Worded is applied to the four strips whose Chinese and English labels differ.
  set.push_back(Worded(ButtonStrip(
      QStringLiteral("244"), frame,
      PresetFace({QStringLiteral("初学者"), QStringLiteral("Beginner")}, BeginnerScene))));
  set.push_back(Worded(ButtonStrip(
      QStringLiteral("245"), frame,
      PresetFace({QStringLiteral("温柔3D"), QStringLiteral("Gentle 3D")}, Soft3dScene))));
  set.push_back(Worded(ButtonStrip(
      QStringLiteral("246"), frame,
      PresetFace({QStringLiteral("激烈3D"), QStringLiteral("Hard 3D")}, HardCore3dScene))));
  set.push_back(Worded(ButtonStrip(
      QStringLiteral("247"), frame,
      PresetFace({QStringLiteral("3D极限"), QStringLiteral("Extreme 3D")}, Extreme3dScene))));
  return set;
}

}  // namespace velm::pictures
