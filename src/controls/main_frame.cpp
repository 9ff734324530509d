/*
 * Builds the fixed-size main window, with File and Help menus whose actions all go through
 * OnCommand, a status bar, and a progress bar laid over that bar once the window is first shown.
 * Changes to the status text and the progress are throttled by a single-shot 33 ms timer: the
 * first change shows at once, and later ones are only stored until the timeout shows the latest
 * values. Commands go to the view first, and closing tells the view before the context's skin is
 * stopped.
 */
#include "controls/main_frame.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>

#include "controls/about_dlg.h"
#include "controls/app_context.h"
#include "controls/main_view.h"
#include "controls/png_resource.h"

namespace velm {
namespace {

QString Tr(const char* text) {
  return QCoreApplication::translate("CMainFrame", text);
}

}  // namespace

CMainFrame::CMainFrame(AppContext& context) : context_(context) {
  // Fixed size: no resizing border, no maximise box, always just the title.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setWindowTitle(QString::fromLatin1(kAppTitle));
  move(100, 100);
  setFixedSize(1000, 700);
  // While this timer runs, SetStatusText and SetProgressPosition only store their values, and its
  // timeout applies whichever values are the latest.
  throttle_ = new QTimer(this);
  throttle_->setSingleShot(true);
  throttle_->setInterval(33);
  connect(throttle_, &QTimer::timeout, this, [this] { ShowPending(); });
  CreateMenus();
  CreateStatusBar();
  setWindowIcon(QIcon(QPixmap::fromImage(LoadPngResource(157, "ICON"))));
  SetStatusText(Tr(kTextNotConnected));
}

void CMainFrame::CreateMenus() {
  QMenu* file = menuBar()->addMenu(Tr(QT_TRANSLATE_NOOP("CMainFrame", "文件(&F)")));
  auto add = [this](QMenu* menu, const char* text, int id, const QKeySequence& keys = {}) {
    QAction* a = menu->addAction(Tr(text));
    a->setData(id);
    // Named after its command id, so id 42 gives cmd42 and the action can be found by name.
    a->setObjectName(QStringLiteral("cmd%1").arg(id));
    if (!keys.isEmpty()) a->setShortcut(keys);
    connect(a, &QAction::triggered, this, [this, id] { OnCommand(id); });
    return a;
  };
  add(file, QT_TRANSLATE_NOOP("CMainFrame", "打开配置文件"), kCmdOpenSettings,
      QKeySequence(Qt::CTRL | Qt::Key_O));
  add(file, QT_TRANSLATE_NOOP("CMainFrame", "保存配置文件"), kCmdSaveSettings,
      QKeySequence(Qt::CTRL | Qt::Key_S));
  add(file, QT_TRANSLATE_NOOP("CMainFrame", "上传配置文件"), kCmdUploadSettings);
  file->addSeparator();
  add(file, QT_TRANSLATE_NOOP("CMainFrame", "退出(&X)"), kCmdExit);
  QMenu* help = menuBar()->addMenu(Tr(QT_TRANSLATE_NOOP("CMainFrame", "帮助(&H)")));
  add(help, QT_TRANSLATE_NOOP("CMainFrame", "关于VELM4.0"), kCmdAbout);
}

void CMainFrame::CreateStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setSizeGripEnabled(false);
  statusLine_ = new QLabel(bar);
  bar->addWidget(statusLine_, 1);
  // The second pane is as wide as its sizing text "进度".
  progressPane_ = new QLabel(bar);
  progressPane_->setMinimumWidth(progressPane_->fontMetrics().horizontalAdvance(QStringLiteral("进度")) + 12);
  bar->addPermanentWidget(progressPane_);
}

void CMainFrame::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Made once the status bar has its panes laid out.
  if (!progress_) QTimer::singleShot(0, this, [this] { CreateProgressBar(); });
}

void CMainFrame::CreateProgressBar() {
  // Guards against a second timer callback that was scheduled by another show before the first one
  // ran.
  if (progress_) return;
  QRect r = progressPane_->geometry();
  // The bar keeps the pane's right edge and reaches 300 pixels further left, over the text pane; a
  // pane starting at x 900 gives a bar from x 600.
  r.setLeft(r.left() - 300);
  progress_ = new QProgressBar(statusBar());
  progress_->setObjectName(QStringLiteral("progress123"));
  progress_->setTextVisible(false);
  progress_->setRange(0, 100);
  progress_->setGeometry(r.adjusted(0, 2, 0, -2));
  // Picks up any position that was set before the bar existed.
  progress_->setValue(progressPosition_);
  progress_->show();
}

void CMainFrame::SetView(MainView* view) {
  view_ = view;
  if (view) setCentralWidget(view->Widget());
}

void CMainFrame::SetStatusText(const QString& text) {
  statusText_ = text;
  // Shown at once unless a change was shown within the last interval; otherwise the timeout shows
  // it.
  if (!throttle_->isActive()) ShowPending();
}

void CMainFrame::SetProgressPosition(int position) {
  progressPosition_ = position;
  if (!throttle_->isActive()) ShowPending();
}

void CMainFrame::ShowPending() {
  // Shows what is pending now and holds later changes back for a while.
  const bool changed = statusLine_->text() != statusText_ ||
                       (progress_ && progress_->value() != progressPosition_);
  if (statusLine_->text() != statusText_) statusLine_->setText(statusText_);
  if (progress_ && progress_->value() != progressPosition_) progress_->setValue(progressPosition_);
  if (changed) throttle_->start();
}

void CMainFrame::OnCommand(int id) {
  // A command the view handles never reaches the About or Exit handling below.
  if (view_ && view_->OnCommand(id)) return;
  switch (id) {
    case kCmdAbout: {
      CAboutDlg about(this);
      about.exec();
      break;
    }
    case kCmdExit:
      // Goes through closeEvent, so the view's OnClose runs here too.
      close();
      break;
    default:
      break;
  }
}

bool CMainFrame::event(QEvent* event) {
  // Menu items carry no prompts: the status line shows only what the tool
  // writes there.
  if (event->type() == QEvent::StatusTip) return true;
  return QMainWindow::event(event);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  if (view_) view_->OnClose();
  event->accept();
  // The skin stops only after the view has been told of the close.
  context_.skin().Stop();
}

}  // namespace velm
