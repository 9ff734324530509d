/*
 * Helpers for the UI tests: spotting Chinese characters, saving pictures of widgets on request,
 * running the event loop for a set time, and gathering every text a window shows or gives to
 * screen readers. WindowTexts walks the window and all its children and skips Qt's own inner parts
 * and the info tips themselves. It tags each text with the control's class, object name and kind,
 * then sorts the list, so two windows built alike compare equal as lists. PumpEvents must run
 * after a language change before texts or pictures are read.
 */
#include "help/window_texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTableWidget>
#include <QTextBrowser>
#include <QThread>
#include <algorithm>

#include "controls/drop_down_combo.h"
#include "controls/info_tip.h"

namespace velm::test {

// Three Unicode blocks count: CJK unified ideographs, CJK symbols and punctuation, and the
// halfwidth/fullwidth forms. "范围：10" matches on 范 and also on the fullwidth colon, while plain
// ASCII never matches.
bool HasChinese(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) {
    return (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF) ||
           (c.unicode() >= 0x3000 && c.unicode() <= 0x303F) ||  // 。、“ and the like
           (c.unicode() >= 0xFF00 && c.unicode() <= 0xFFEF);    // ：（）！
  });
}

// With the variable unset or empty it returns before touching the disk; mkpath creates any missing
// parent folders.
void SaveGrabFor(QWidget* widget, const QString& name) {
  const QString folder = qEnvironmentVariable("VELM_UI_GRABS");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  widget->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

// The do-while makes at least one pass even for ms <= 0; each pass may spend up to 10 ms in
// processEvents, so the total can overrun `ms` by about one pass.
void PumpEvents(int ms) {
  QElapsedTimer timer;
  timer.start();
  do {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(1);
  } while (timer.elapsed() < ms);
}

QStringList WindowTexts(QWidget* window) {
  QStringList texts;
  // findChildren is recursive but leaves out the window itself, hence the prepend.
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.prepend(window);
  // The tips are no QObjects of their own kind: found by their class.
  std::vector<InfoTip*> tips;
  // Tips are gathered first because each one is asked about every widget, including widgets listed
  // before the tip.
  for (QWidget* w : widgets) {
    if (auto* tip = dynamic_cast<InfoTip*>(w)) tips.push_back(tip);
  }
  // Qt's own inner parts ("qt_menubar_ext_button" and what it holds) fill
  // their texts when they show.
  auto qtsOwn = [window](const QWidget* w) {
    // The walk stops at the window, so a qt_ name on the window itself never hides it.
    for (; w && w != window; w = w->parentWidget()) {
      if (w->objectName().startsWith(QLatin1String("qt_"))) return true;
    }
    return false;
  };
  for (QWidget* w : widgets) {
    if (dynamic_cast<InfoTip*>(w) || qtsOwn(w)) continue;  // a tip's texts are the controls'
    // Prefix such as "QPushButton:okButton " keeps equal texts of different controls apart.
    const QString who = QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(':') +
                        w->objectName() + QLatin1Char(' ');
    auto add = [&](const char* what, const QString& text) {
      // Empty texts are dropped, so a tip that is empty in one window and absent in the other
      // still compares equal.
      if (!text.isEmpty()) texts << who + QLatin1String(what) + QLatin1Char('=') + text;
    };
    if (w->isWindow()) add("title", w->windowTitle());
    add("name", w->accessibleName());
    add("description", w->accessibleDescription());
    add("tip", w->toolTip());
    for (InfoTip* tip : tips) add("info", tip->ToolText(w));
    if (auto* label = qobject_cast<QLabel*>(w)) {
      add("text", label->text());
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
      add("title", group->title());
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      add("text", button->text());
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      add("text", edit->text());
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
      for (int i = 0; i < combo->count(); ++i) {
        add("item", combo->itemText(i));
        add("short", combo->itemData(i, DropDownComboBox::kShortTextRole).toString());
      }
    } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
      for (int i = 0; i < tabs->count(); ++i) add("tab", tabs->tabText(i));
    } else if (auto* table = qobject_cast<QTableWidget*>(w)) {
      for (int c = 0; c < table->columnCount(); ++c) {
        if (QTableWidgetItem* h = table->horizontalHeaderItem(c)) add("header", h->text());
        for (int r = 0; r < table->rowCount(); ++r) {
          if (QTableWidgetItem* item = table->item(r, c)) add("cell", item->text());
        }
      }
    } else if (auto* browser = qobject_cast<QTextBrowser*>(w)) {
      add("document", browser->toPlainText());
    } else if (auto* menu = qobject_cast<QMenu*>(w); menu && !menu->objectName().isEmpty()) {
      // The tool's menus have names; the menu bar's own overflow menu,
      // filled when it opens, has none.
      add("menu", menu->title());
      for (QAction* a : menu->actions()) add("action", a->text());
    }
  }
  // Sorting makes the result independent of child order and of the tip loop; duplicates stay, so a
  // text shown twice must appear twice in both windows.
  texts.sort();
  return texts;
}

}  // namespace velm::test
