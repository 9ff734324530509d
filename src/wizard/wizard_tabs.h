// The wizard's tab control: a row of tabs that only shows where the pilot
// is, over a frame the pages lie in. A click on a tab is swallowed, so the
// tabs change only when the wizard selects them.
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

class QTabBar;

namespace velm {

class WizardTabs : public QWidget {
 public:
  explicit WizardTabs(QWidget* parent = nullptr);

  void InsertItem(int index, const QString& text);
  // A tab's text in another language; the row keeps its height.
  void SetItemText(int index, const QString& text);
  // Selects tab `index`; an index below 0 is not sent.
  void SetCurSel(int index);
  int GetCurSel() const;
  int GetItemCount() const;
  QString ItemText(int index) const;
  // The first tab in this control's coordinates, and the display area
  // below the tab row where the pages lie.
  QRect ItemRect(int index) const;
  QRect DisplayRect() const;
  QTabBar* Bar() const { return bar_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  // Another language: the row's scroll buttons are named in it, as the
  // tab bar names them when it is made.
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QTabBar* bar_;
};

}  // namespace velm
