/*
 * A tab control whose row of tabs is a QTabBar child that takes no focus and swallows left
 * presses, releases, double clicks and the wheel, so the user's clicks and keys cannot move the
 * selection. The control draws only the pane frame below the row and reports where tabs and pages
 * lie. A language change renames the row's scroll buttons.
 */
#include "wizard/wizard_tabs.h"

#include <QCoreApplication>
#include <QEvent>
#include <QToolButton>

#include <QMouseEvent>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>

namespace velm {
namespace {

// The row of tabs: a left-button press gets no default processing.
class TabRow : public QTabBar {
 public:
  explicit TabRow(QWidget* parent) : QTabBar(parent) {
    // Nor can the keyboard move the selection.
    setFocusPolicy(Qt::NoFocus);
    setDrawBase(false);
    setExpanding(false);
    setUsesScrollButtons(false);
  }

 protected:
  // Accepting the left press keeps it from QTabBar's handler, which would select the clicked tab,
  // and from the parent. Other buttons still reach QTabBar.
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) {
      event->accept();
      return;
    }
    QTabBar::mousePressEvent(event);
  }
  void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
  void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
  void wheelEvent(QWheelEvent* event) override { event->accept(); }
};

}  // namespace

WizardTabs::WizardTabs(QWidget* parent) : QWidget(parent), bar_(new TabRow(this)) {
  bar_->move(2, 0);
}

void WizardTabs::InsertItem(int index, const QString& text) {
  bar_->insertTab(index, text);
  // No layout manages the row, so after each insert it is resized to its size hint and keeps its
  // place at (2, 0).
  bar_->resize(bar_->sizeHint().width(), bar_->sizeHint().height());
  update();
}

void WizardTabs::SetCurSel(int index) {
  if (index < 0) return;
  bar_->setCurrentIndex(index);
}

int WizardTabs::GetCurSel() const { return bar_->currentIndex(); }

int WizardTabs::GetItemCount() const { return bar_->count(); }

QString WizardTabs::ItemText(int index) const { return bar_->tabText(index); }

void WizardTabs::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    // The scroll buttons are found among the bar's QToolButton children by object name and renamed
    // in the QTabBar translation context. If none match, nothing changes.
    for (QToolButton* b : bar_->findChildren<QToolButton*>()) {
      if (b->objectName() == QLatin1String("ScrollLeftButton")) {
        b->setAccessibleName(QCoreApplication::translate("QTabBar", "Scroll Left"));
      } else if (b->objectName() == QLatin1String("ScrollRightButton")) {
        b->setAccessibleName(QCoreApplication::translate("QTabBar", "Scroll Right"));
      }
    }
  }
  QWidget::changeEvent(event);
}

void WizardTabs::SetItemText(int index, const QString& text) {
  bar_->setTabText(index, text);
  // A new text changes the tab's width, so the row is sized to its hint again.
  bar_->resize(bar_->sizeHint().width(), bar_->sizeHint().height());
  update();
}

QRect WizardTabs::ItemRect(int index) const {
  // A tab at x 0 in the bar is reported at x 2 here, because the bar sits at (2, 0).
  return bar_->tabRect(index).translated(bar_->pos());
}

QRect WizardTabs::DisplayRect() const {
  // For example, a control 300 high with a row hint of 24 gives QRect(0, 24, width, 276).
  const int top = bar_->sizeHint().height();
  return QRect(0, top, width(), height() - top);
}

void WizardTabs::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  bar_->resize(bar_->sizeHint().width(), bar_->sizeHint().height());
}

void WizardTabs::paintEvent(QPaintEvent*) {
  // The frame of the display area, as a tab widget draws its pane.
  QStylePainter painter(this);
  QStyleOptionTabWidgetFrame frame;
  frame.initFrom(this);
  frame.rect = DisplayRect();
  frame.shape = QTabBar::RoundedNorth;
  frame.lineWidth = 1;
  painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
}

}  // namespace velm
