#include "controls/framework/main_window.h"

#include <algorithm>
#include <utility>

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QMenuBar>
#include <QProgressBar>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>

#include "controls/framework/about_dialog.h"
#include "controls/framework/app_context.h"
#include "controls/framework/guide_window.h"
#include "controls/framework/main_view.h"
#include "controls/framework/screen_fit.h"
#include "controls/framework/translations.h"
#include "controls/png_resource.h"

namespace velm {
namespace {

QString Tr(const char* text) {
  return QCoreApplication::translate("MainWindow", text);
}

constexpr QSize kFrameSize(1000, 700);

}  // namespace

MainWindow::MainWindow(AppContext& context) : context_(context) {
  // Fixed size: no resizing border, no maximise box, always just the title.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setWindowTitle(QString::fromLatin1(kAppTitle));
  move(100, 100);
  setFixedSize(kFrameSize);
  throttle_ = new QTimer(this);
  throttle_->setSingleShot(true);
  throttle_->setInterval(33);
  connect(throttle_, &QTimer::timeout, this, [this] { ShowPending(); });
  CreateMenus();
  CreateStatusBar();
  setWindowIcon(QIcon(QPixmap::fromImage(LoadPngResource(157, "ICON"))));
  SetStatusText(Tr(kTextNotConnected));
  statusSource_ = kTextNotConnected;
}

void MainWindow::CreateMenus() {
  // Each entry keeps its Chinese text, so that it can be named again in
  // another language.
  auto add = [this](QMenu* menu, const char* text, int id, const QKeySequence& keys = {}) {
    QAction* a = menu->addAction(Tr(text));
    a->setData(id);
    a->setProperty("source", QByteArray(text));
    a->setObjectName(QStringLiteral("cmd%1").arg(id));
    if (!keys.isEmpty()) a->setShortcut(keys);
    connect(a, &QAction::triggered, this, [this, id] { OnCommand(id); });
    return a;
  };
  fileMenu_ = menuBar()->addMenu(QString());
  fileMenu_->setObjectName(QStringLiteral("fileMenu"));
  add(fileMenu_, QT_TRANSLATE_NOOP("MainWindow", "打开配置文件"), kCmdOpenSettings,
      QKeySequence(Qt::CTRL | Qt::Key_O));
  add(fileMenu_, QT_TRANSLATE_NOOP("MainWindow", "保存配置文件"), kCmdSaveSettings,
      QKeySequence(Qt::CTRL | Qt::Key_S));
  add(fileMenu_, QT_TRANSLATE_NOOP("MainWindow", "上传配置文件"), kCmdUploadSettings);
  add(fileMenu_, QT_TRANSLATE_NOOP("MainWindow", "恢复备份…"), kCmdRestoreBackup);
  fileMenu_->addSeparator();
  QAction* autoConnect = add(fileMenu_, QT_TRANSLATE_NOOP("MainWindow", "自动连接"), kCmdAutoConnect);
  autoConnect->setCheckable(true);
  autoConnect->setChecked(context_.settings().AutoConnect());
  add(fileMenu_, QT_TRANSLATE_NOOP("MainWindow", "命名这架飞机…"), kCmdNameUnit);
  fileMenu_->addSeparator();
  add(fileMenu_, QT_TRANSLATE_NOOP("MainWindow", "退出(&X)"), kCmdExit);
  // Named in both languages, so that a pilot who reads only one of them
  // finds it whichever the window speaks; each language by its own name.
  QMenu* language = menuBar()->addMenu(QStringLiteral("语言 / Language"));
  language->setObjectName(QStringLiteral("languageMenu"));
  auto* languages = new QActionGroup(this);
  chinese_ = language->addAction(QStringLiteral("中文"));
  english_ = language->addAction(QStringLiteral("English"));
  for (auto [action, id] : {std::pair{chinese_, kCmdChinese}, std::pair{english_, kCmdEnglish}}) {
    action->setCheckable(true);
    action->setData(id);
    action->setObjectName(QStringLiteral("cmd%1").arg(id));
    languages->addAction(action);
    connect(action, &QAction::triggered, this, [this, id = id] { OnCommand(id); });
  }
  helpMenu_ = menuBar()->addMenu(QString());
  helpMenu_->setObjectName(QStringLiteral("helpMenu"));
  add(helpMenu_, QT_TRANSLATE_NOOP("MainWindow", "使用说明"), kCmdGuide, QKeySequence(Qt::Key_F1));
  add(helpMenu_, QT_TRANSLATE_NOOP("MainWindow", "关于VELM4.0"), kCmdAbout);
  NameMenus();
}

void MainWindow::NameMenus() {
  fileMenu_->setTitle(Tr(QT_TRANSLATE_NOOP("MainWindow", "文件(&F)")));
  helpMenu_->setTitle(Tr(QT_TRANSLATE_NOOP("MainWindow", "帮助(&H)")));
  for (QMenu* menu : {fileMenu_, helpMenu_}) {
    for (QAction* a : menu->actions()) {
      const QByteArray source = a->property("source").toByteArray();
      if (!source.isEmpty()) a->setText(Tr(source.constData()));
    }
  }
  const bool english = InstalledLanguage() == UiLanguage::kEnglish;
  english_->setChecked(english);
  chinese_->setChecked(!english);
}

void MainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange && fileMenu_) {
    NameMenus();
    if (const char* source = statusSource_) {
      SetStatusText(Tr(source));
      statusSource_ = source;
    }
  }
  QMainWindow::changeEvent(event);
}

void MainWindow::EnableCommand(int id, bool enabled) {
  if (auto* a = findChild<QAction*>(QStringLiteral("cmd%1").arg(id))) a->setEnabled(enabled);
}

void MainWindow::CreateStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setSizeGripEnabled(false);
  statusLine_ = new QLabel(bar);
  bar->addWidget(statusLine_, 1);
  undo_ = new QPushButton(bar);
  undo_->setObjectName(QStringLiteral("undo"));
  undo_->setFocusPolicy(Qt::TabFocus);
  undo_->hide();
  connect(undo_, &QPushButton::clicked, this, [this] {
    // Once: the undo is itself a bulk action, with an undo of its own.
    std::function<void()> undo = std::exchange(onUndo_, {});
    WithdrawUndo();
    if (undo) undo();
  });
  // Not in the bar's layout: the progress bar lies over the right of the
  // status line, and the button stands just left of it (PlaceProgressBar).
  // The second pane is as wide as its sizing text "进度".
  progressPane_ = new QLabel(bar);
  progressPane_->setMinimumWidth(
      progressPane_->fontMetrics().horizontalAdvance(QStringLiteral("进度")) + 12);
  bar->addPermanentWidget(progressPane_);
  progressPane_->installEventFilter(this);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == progressPane_ &&
      (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
    PlaceProgressBar();
  }
  return QMainWindow::eventFilter(watched, event);
}

QRect MainWindow::ProgressBarPlace() const {
  QRect r = progressPane_->geometry();
  r.setLeft(r.left() - 300);
  return r.adjusted(0, 2, 0, -2);
}

void MainWindow::PlaceProgressBar() {
  if (progress_) progress_->setGeometry(ProgressBarPlace());
  PlaceUndo();
}

void MainWindow::PlaceUndo() {
  if (!undo_ || undo_->isHidden()) return;
  undo_->adjustSize();
  const QRect bar = ProgressBarPlace();
  const int height = std::min(undo_->sizeHint().height(), statusBar()->height());
  undo_->setGeometry(bar.left() - undo_->width() - 6,
                     (statusBar()->height() - height) / 2, undo_->width(), height);
  undo_->raise();
}

void MainWindow::OfferUndo(const QString& label, const QString& heard,
                           std::function<void()> undo) {
  onUndo_ = std::move(undo);
  undo_->setText(label);
  undo_->setAccessibleName(heard);
  undo_->setToolTip(heard);
  undo_->show();
  PlaceUndo();
}

void MainWindow::WithdrawUndo() {
  onUndo_ = {};
  undo_->hide();
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // The title bar and borders are known once the window is on the screen.
  if (!shownOnce_) {
    shownOnce_ = true;
    FitToScreen(AvailableArea(this));
  }
  // Made once the status bar has its panes laid out.
  if (!progress_) QTimer::singleShot(0, this, [this] { CreateProgressBar(); });
}

void MainWindow::CreateProgressBar() {
  if (progress_) return;
  progress_ = new QProgressBar(statusBar());
  progress_->setObjectName(QStringLiteral("progress123"));
  progress_->setTextVisible(false);
  progress_->setRange(0, 100);
  PlaceProgressBar();
  progress_->setValue(progressPosition_);
  progress_->show();
}

void MainWindow::SetView(MainView* view) {
  // A view of before goes with its scroll area once the new one is set.
  scroll_ = nullptr;
  view_ = view;
  if (view) {
    setCentralWidget(view->Widget());
    FitToScreen(AvailableArea(this));
  }
}

void MainWindow::FitToScreen(const QRect& available) {
  const QSize decoration = frameGeometry().size() - geometry().size();
  decoration_ = decoration;
  // Room for the scroll bars where the form scrolls, as far as the screen
  // allows.
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  const QSize size =
      FittedSize(RoomForScrollBars(kFrameSize, decoration, available, bar), decoration, available);
  QWidget* form = view_ ? view_->Widget() : nullptr;
  if (size == kFrameSize) {
    if (scroll_ && form) {
      scroll_->takeWidget();
      form->setMinimumSize(viewMinimum_);
      setCentralWidget(form);  // deletes the scroll area
      form->show();
      scroll_ = nullptr;
    }
    setFixedSize(kFrameSize);
    return;
  }
  if (form && !scroll_) {
    // The view keeps the size it has in the full window, its pictures and
    // lamps included, and scrolls within the smaller one.
    const int bars = menuBar()->sizeHint().height() + statusBar()->sizeHint().height();
    viewMinimum_ = form->minimumSize();
    (void)takeCentralWidget();
    form->setMinimumSize(kFrameSize.width(), kFrameSize.height() - bars);
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("formScroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setWidget(form);
    setCentralWidget(scroll_);
  }
  setFixedSize(size);
  KeepInside(this, size + decoration, available);
}

void MainWindow::SetStatusText(const QString& text) {
  statusSource_ = nullptr;
  statusText_ = text;
  if (!throttle_->isActive()) ShowPending();
}

void MainWindow::SetProgressPosition(int position) {
  progressPosition_ = position;
  if (!throttle_->isActive()) ShowPending();
}

void MainWindow::ShowPending() {
  // Shows what is pending now and holds later changes back for a while.
  const bool changed =
      statusLine_->text() != statusText_ || (progress_ && progress_->value() != progressPosition_);
  if (statusLine_->text() != statusText_) {
    statusLine_->setText(statusText_);
    // A long text runs under the progress bar: the whole of it on hover.
    statusLine_->setToolTip(statusText_);
  }
  if (progress_ && progress_->value() != progressPosition_) progress_->setValue(progressPosition_);
  if (changed) throttle_->start();
}

void MainWindow::OnCommand(int id) {
  if (view_ && view_->OnCommand(id)) return;
  switch (id) {
    case kCmdAbout: {
      AboutDialog about(this);
      about.exec();
      break;
    }
    case kCmdGuide:
      ShowGuide(this, kGuideMainWindow);
      break;
    case kCmdChinese:
    case kCmdEnglish: {
      const bool english = id == kCmdEnglish;
      context_.settings().SetLanguage(english ? QStringLiteral("en") : QStringLiteral("zh"));
      InstallTranslators(*QCoreApplication::instance(),
                         english ? UiLanguage::kEnglish : UiLanguage::kChinese);
      break;
    }
    case kCmdAutoConnect:
      if (auto* a = findChild<QAction*>(QStringLiteral("cmd%1").arg(kCmdAutoConnect))) {
        context_.settings().SetAutoConnect(a->isChecked());
      }
      break;
    case kCmdExit:
      close();
      break;
    default:
      break;
  }
}

bool MainWindow::event(QEvent* event) {
  // Menu items carry no prompts: the status line shows only what the tool
  // writes there.
  if (event->type() == QEvent::StatusTip) return true;
  // Some desktops tell the size of the title bar and borders only after the
  // window is shown; a window that fits the screen tightly fits it again.
  if (event->type() == QEvent::Move && scroll_ &&
      frameGeometry().size() - geometry().size() != decoration_)
    FitToScreen(AvailableArea(this));
  return QMainWindow::event(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (view_ && !view_->AllowClose()) {
    event->ignore();
    return;
  }
  if (view_) view_->OnClose();
  event->accept();
  context_.skin().Stop();
}

}  // namespace velm
