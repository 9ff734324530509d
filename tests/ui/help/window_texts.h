// What a pilot reads and hears in a window, for comparing a window that
// changed its language while open with one made in that language.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace velm::test {

// Every text of `window` and its children, each prefixed by the kind of
// control and its object name, sorted: titles, captions, labels, list
// entries, table cells and headers, tab texts, menus, tips (tooltips and
// info tips), names and descriptions for screen readers, and the text of a
// guide. Hidden controls count too: they show their texts when they come
// up.
QStringList WindowTexts(QWidget* window);

// Whether `text` holds a Chinese character.
bool HasChinese(const QString& text);

// Saves a picture of `widget` as NAME.png in the folder VELM_UI_GRABS
// names, for looking at; nothing without it.
void SaveGrabFor(QWidget* widget, const QString& name);

// Runs the event loop for `ms`, so that posted events (a language change)
// are delivered and what they changed is painted.
void PumpEvents(int ms);

}  // namespace velm::test
