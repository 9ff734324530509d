// The main window: fixed 1000 x 700 at (100, 100), title "VELM4.0", the menu,
// the view, and a status bar whose first pane is the status line. On a
// screen too small for it the window fits the screen and the view scrolls.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <functional>

class QAction;
class QLabel;
class QPushButton;
class QMenu;
class QScrollArea;

namespace velm {

class AppContext;
class MainView;

enum MenuCommand {
  kCmdOpenSettings = 57601,
  kCmdSaveSettings = 57603,
  kCmdUploadSettings = 57610,
  kCmdRestoreBackup = 57611,
  kCmdAbout = 57664,
  kCmdExit = 57665,
  kCmdGuide = 57666,
  kCmdChinese = 57670,
  kCmdEnglish = 57671,
  kCmdAutoConnect = 57672,
  kCmdNameUnit = 57673,
};

// Status line texts, translated in the "MainWindow" context.
inline constexpr const char* kTextNotConnected = QT_TRANSLATE_NOOP("MainWindow", "VELM尚未连接！");
inline constexpr const char* kTextConnected = QT_TRANSLATE_NOOP("MainWindow", "VELM陀螺仪已连接！");

class MainWindow : public QMainWindow {
 public:
  explicit MainWindow(AppContext& context);

  void SetView(MainView* view);
  MainView* View() const { return view_; }

  // Sizes the window for a screen whose available area is `available`
  // (empty: no limit): 1000 x 700 where that fits, else the part that fits
  // with the view in a scroll area. Called for the window's own screen when
  // the view is set and when the window is first shown.
  void FitToScreen(const QRect& available);
  // The scroll area around the view on a small screen, else null.
  QScrollArea* FormScroll() const { return scroll_; }

  // Pane 0 of the status bar. Changes faster than the eye are drawn about
  // thirty times a second; the last one always shows.
  void SetStatusText(const QString& text);
  QString StatusText() const { return statusText_; }
  // The progress bar's position, drawn the same way.
  void SetProgressPosition(int position);
  int ProgressPosition() const { return progressPosition_; }
  QProgressBar* Progress() const { return progress_; }
  QLabel* ProgressPane() const { return progressPane_; }

  // Beside the status line, a button that undoes the last bulk action
  // (`label`, e.g. "撤销"; `heard` what a screen reader says of it). Offered
  // until withdrawn or offered anew.
  void OfferUndo(const QString& label, const QString& heard, std::function<void()> undo);
  void WithdrawUndo();
  QPushButton* UndoButton() const { return undo_; }

  // Routes a command: the view first, then the frame and the application.
  // The language commands install the language at once, and every open
  // window takes it; the choice is remembered.
  void OnCommand(int id);
  // Offers the menu command `id` or greys it.
  void EnableCommand(int id, bool enabled);

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void CreateMenus();
  // The menus' texts in the language installed now, and the language
  // checked.
  void NameMenus();
  void CreateStatusBar();
  void CreateProgressBar();
  // The progress bar lies over the right end of the status bar, beside the
  // pane: placed again whenever the pane moves (another language may make
  // the status bar another height).
  void PlaceProgressBar();
  QRect ProgressBarPlace() const;
  void PlaceUndo();
  bool eventFilter(QObject* watched, QEvent* event) override;
  void ShowPending();

  AppContext& context_;
  MainView* view_ = nullptr;
  QLabel* statusLine_ = nullptr;
  QPushButton* undo_ = nullptr;
  std::function<void()> onUndo_;
  QLabel* progressPane_ = nullptr;
  QPointer<QProgressBar> progress_;
  QString statusText_;
  // The status line's text by its source while it says what the window
  // said at start, so a change of language says it again; the view says
  // its own texts again.
  const char* statusSource_ = nullptr;
  int progressPosition_ = 0;
  QTimer* throttle_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  QMenu* fileMenu_ = nullptr;
  QMenu* helpMenu_ = nullptr;
  QAction* chinese_ = nullptr;
  QAction* english_ = nullptr;
  QSize viewMinimum_;
  QSize decoration_;
  bool shownOnce_ = false;
};

}  // namespace velm
