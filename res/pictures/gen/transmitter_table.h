// Tables of reference transmitter settings: a title line naming the radio,
// then one row per setting with its item, the radio's menu and the value.
#pragma once

#include <QPainter>
#include <QSizeF>
#include <QString>
#include <vector>

#include "words.h"

namespace velm::pictures {

// The columns are as wide as their Chinese texts need; the English texts
// are set in those columns, smaller where one would not fit.
struct SettingRow {
  Words item;   // what is set
  Words menu;   // where the radio has it
  Words value;  // what to set it to
};

struct SettingsTable {
  QString title;  // the radio: "DX7"
  std::vector<SettingRow> rows;
};

// Draws the table filling `canvas` on a white card with rounded corners.
void DrawSettingsTable(QPainter& p, QSizeF canvas, const SettingsTable& table);

}  // namespace velm::pictures
