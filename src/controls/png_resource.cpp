#include "controls/png_resource.h"

#include <QFile>

namespace velm {

QImage LoadPngResource(unsigned id, const char* type) {
  // The bytes are read into memory first and decoded from there; the image
  // keeps its own copy of the pixels.
  QFile file(QStringLiteral(":/%1/%2.png").arg(QString::fromLatin1(type)).arg(id));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  QImage image;
  image.loadFromData(bytes, "PNG");
  return image;
}

}  // namespace velm
