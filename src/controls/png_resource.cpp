#include "controls/png_resource.h"

#include <QFile>
#include <QGuiApplication>
#include <cstring>

namespace velm {
namespace {

QImage Decode(const QString& path) {
  // The bytes are read into memory first and decoded from there; the image
  // keeps its own copy of the pixels.
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  QImage image;
  image.loadFromData(bytes, "PNG");
  return image;
}

}  // namespace

QImage LoadPngResource(unsigned id, const char* type) {
  return LoadPngResource(id, type, qGuiApp ? qGuiApp->devicePixelRatio() : 1.0);
}

QImage LoadPngResource(unsigned id, const char* type, qreal devicePixelRatio) {
  const QString base = QStringLiteral(":/%1/%2").arg(QString::fromLatin1(type)).arg(id);
  if (devicePixelRatio > 1.0 && std::strcmp(type, "PNG") == 0) {
    QImage sharp = Decode(base + QStringLiteral("@2x.png"));
    if (!sharp.isNull()) {
      sharp.setDevicePixelRatio(2.0);
      return sharp;
    }
  }
  return Decode(base + QStringLiteral(".png"));
}

}  // namespace velm
