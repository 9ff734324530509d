// One picture the generator draws, and the sets they come in.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

namespace velm::pictures {

struct Picture {
  QString kind;  // resource folder: "PNG" for pictures and strips, "ICON" for icons,
                 // "BITMAP" for the opaque backgrounds drawn pixel by pixel
  QString name;  // file name without ".png": "170", "157_48"
  QSize size;    // exact pixel size of the result
  std::function<QImage()> render;
  int frames = 1;  // button strips: 4 frames side by side
  // Pictures with words (see words.h) are drawn in Chinese as PNG/NAME and
  // in English as PNG/en/NAME; the others once, whatever the language.
  bool english = false;

  // "PNG/170", the name the build declares for the file.
  QString Path() const { return kind + QLatin1Char('/') + name; }
  // "PNG/en/244", the name the build declares for the English picture.
  QString EnglishPath() const { return kind + QStringLiteral("/en/") + name; }

  // Pictures (not icons, bitmaps or the desktop's icons) are also drawn at
  // twice the pixels for high-density screens, as "PNG/170@2x"; the build
  // declares those files by the same rule.
  bool HasDoubleSize() const { return kind == QLatin1String("PNG"); }
};

// `picture`, marked as one with words in both languages.
inline Picture Worded(Picture picture) {
  picture.english = true;
  return picture;
}

using PictureSet = std::vector<Picture>;

}  // namespace velm::pictures
