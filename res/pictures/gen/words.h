// The words painted into pictures. A picture with words is drawn once in
// Chinese and once in English from the same drawing: only its words change
// with the language, never where lines, parts or boxes go (a layout that
// depends on a text's width is measured on the Chinese text in both
// languages). Every text goes through PaintText, which can leave the words
// out, so a picture can be drawn without them and the two languages
// compared, and which notes any text that does not fit where it is put.
#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace velm::pictures {

enum class Language { kChinese, kEnglish };

// The language pictures are drawn in; Chinese by default. Set before
// rendering, like the drawing scale.
void SetDrawLanguage(Language language);
Language DrawLanguage();

// A word or sentence of a picture in both languages.
struct Words {
  QString zh;
  QString en;
  // In the drawing language.
  const QString& Text() const { return DrawLanguage() == Language::kEnglish ? en : zh; }
};

// Words that read the same in both languages: names, numbers, menu items.
inline Words Same(const QString& text) {
  return {text, text};
}

// With false, PaintText paints nothing: the picture comes out as its
// drawing alone. True by default.
void SetWordsPainted(bool painted);
bool WordsPainted();

// QPainter::drawText(box, flags, text) in the painter's font and pen. A text
// wider than `box`, or reaching outside the picture, is noted.
void PaintText(QPainter& p, const QRectF& box, int flags, const QString& text);

// The texts noted since the last call, each as "text: what is wrong", and
// the note cleared.
QStringList TakeMisfits();

}  // namespace velm::pictures
