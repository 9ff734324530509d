#include "controls/png_resource.h"

#include <QFile>
#include <QGuiApplication>
#include <QStringList>
#include <cstring>

namespace velm {
namespace {

PictureLanguage pictureLanguage = PictureLanguage::kChinese;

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

void SetPictureLanguage(PictureLanguage language) {
  pictureLanguage = language;
}

PictureLanguage CurrentPictureLanguage() {
  return pictureLanguage;
}

QImage LoadPngResource(unsigned id, const char* type) {
  return LoadPngResource(id, type, qGuiApp ? qGuiApp->devicePixelRatio() : 1.0);
}

QImage LoadPngResource(unsigned id, const char* type, qreal devicePixelRatio) {
  const bool picture = std::strcmp(type, "PNG") == 0;
  const QString name = QString::number(id);
  // The folders to look in, best first: the English copy before the
  // Chinese picture, so that a picture without words still shows in
  // English windows; and within each, the sharp drawing before the plain.
  QStringList folders;
  if (picture && pictureLanguage == PictureLanguage::kEnglish)
    folders << QStringLiteral(":/PNG/en/");
  folders << QStringLiteral(":/%1/").arg(QString::fromLatin1(type));
  for (const QString& folder : folders) {
    if (picture && devicePixelRatio > 1.0) {
      QImage sharp = Decode(folder + name + QStringLiteral("@2x.png"));
      if (!sharp.isNull()) {
        sharp.setDevicePixelRatio(2.0);
        return sharp;
      }
    }
    QImage plain = Decode(folder + name + QStringLiteral(".png"));
    if (!plain.isNull()) return plain;
  }
  return {};
}

}  // namespace velm
