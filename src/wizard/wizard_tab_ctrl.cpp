/*
 * A tab control whose row of tabs is a QTabBar child. The child takes no focus and swallows left
 * presses, releases, double clicks and the wheel, so neither a left click, the wheel nor the
 * keyboard moves the selection. The control itself draws only the pane frame under the row, and it
 * reports the tab and display rectangles.
 */
#include "wizard/wizard_tab_ctrl.h"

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

CWizardTabCtrl::CWizardTabCtrl(QWidget* parent) : QWidget(parent), bar_(new TabRow(this)) {
  bar_->move(2, 0);
}

void CWizardTabCtrl::InsertItem(int index, const QString& text) {
  bar_->insertTab(index, text);
  // No layout manages the row, so after each insert it is resized to its size hint.
  bar_->resize(bar_->sizeHint().width(), bar_->sizeHint().height());
  update();
}

void CWizardTabCtrl::SetCurSel(int index) {
  if (index < 0) return;
  bar_->setCurrentIndex(index);
}

int CWizardTabCtrl::GetCurSel() const { return bar_->currentIndex(); }

int CWizardTabCtrl::GetItemCount() const { return bar_->count(); }

QString CWizardTabCtrl::ItemText(int index) const { return bar_->tabText(index); }

QRect CWizardTabCtrl::ItemRect(int index) const {
  // A tab at x 0 in the bar is reported at x 2 here, because the bar sits at (2, 0).
  return bar_->tabRect(index).translated(bar_->pos());
}

QRect CWizardTabCtrl::DisplayRect() const {
  // For example, a control 300 high with a row hint of 24 gives QRect(0, 24, width, 276).
  const int top = bar_->sizeHint().height();
  return QRect(0, top, width(), height() - top);
}

void CWizardTabCtrl::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  bar_->resize(bar_->sizeHint().width(), bar_->sizeHint().height());
}

void CWizardTabCtrl::paintEvent(QPaintEvent*) {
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
