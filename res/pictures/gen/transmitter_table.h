// Tables of reference transmitter settings: a title line naming the radio,
// then one row per setting with its item, the radio's menu and the value.
#pragma once

#include <QPainter>
#include <QSizeF>
#include <QString>
#include <vector>

namespace velm::pictures {

struct SettingRow {
  QString item;   // what is set, in Chinese
  QString menu;   // where the radio has it
  QString value;  // what to set it to
};

struct SettingsTable {
  QString title;  // the radio: "DX7"
  std::vector<SettingRow> rows;
};

// Draws the table filling `canvas` on a white card with rounded corners.
void DrawSettingsTable(QPainter& p, QSizeF canvas, const SettingsTable& table);

}  // namespace velm::pictures
