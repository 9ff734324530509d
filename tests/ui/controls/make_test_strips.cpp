// Draws the picture strips the control tests load as resources: four frames
// side by side, each a flat colour with a transparent top-left corner and a
// row of white marks counting the frame.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>
#include <cstdio>

namespace {

const QColor kFrameColours[4] = {QColor(128, 128, 128), QColor(200, 200, 200), QColor(60, 60, 60),
                                 QColor(220, 0, 0)};

bool WriteStrip(const QString& path, int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  const int frame = width / 4;
  const int corner = height / 4;
  for (int i = 0; i < 4; ++i) {
    const int left = i * frame;
    painter.fillRect(left, 0, frame, height, kFrameColours[i]);
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillRect(left, 0, corner, corner, Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    for (int mark = 0; mark <= i; ++mark)
      painter.fillRect(left + corner + mark * 6, height - 6, 4, 4, Qt::white);
  }
  painter.end();
  return image.save(path, "PNG");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(dir);
  // 9001: the main window's strip size. 9002: a width that four does not
  // divide, so the last column never shows.
  const bool ok = WriteStrip(dir + "/9001.png", 600, 90) && WriteStrip(dir + "/9002.png", 1817, 35);
  return ok ? 0 : 1;
}
