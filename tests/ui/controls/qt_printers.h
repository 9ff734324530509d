// Readable test failure messages for the Qt value types the tests compare.
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <ostream>

// Prints all four channels with alpha last, so two colours that differ only in transparency read
// differently in a failure.
inline void PrintTo(const QColor& c, std::ostream* os) {
  *os << "rgb(" << c.red() << "," << c.green() << "," << c.blue() << "," << c.alpha() << ")";
}
inline void PrintTo(const QPoint& p, std::ostream* os) {
  *os << "(" << p.x() << "," << p.y() << ")";
}
inline void PrintTo(const QSize& s, std::ostream* os) {
  *os << s.width() << "x" << s.height();
}
// Size first, then offset: QRect(18, 35, 70, 25) prints as 70x25+18+35.
inline void PrintTo(const QRect& r, std::ostream* os) {
  *os << r.width() << "x" << r.height() << "+" << r.x() << "+" << r.y();
}
// toStdString gives UTF-8, so Chinese texts print as they read.
inline void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
}
