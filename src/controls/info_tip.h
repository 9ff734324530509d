// A yellow balloon that explains the control the mouse rests on: rounded body,
// a pointer whose tip touches the mouse position, an optional icon and one or
// more lines of text. It never takes the focus.
//
// The owner attaches its controls with AddTool and hands the tip every event
// before it is dispatched, either from its own event filter:
//
//   bool Owner::eventFilter(QObject* watched, QEvent* event) {
//     tip_.RelayEvent(watched, event);
//     return QWidget::eventFilter(watched, event);
//   }
//
// or, simpler, with InstallRelay(owner), which watches the owner's top-level
// window and so sees every mouse event over the owner and its children.
#pragma once

#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QPoint>
#include <QRegion>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace velm {

class InfoTip : public QWidget {
 public:
  // The rest before showing, and the watch while shown.
  static constexpr int kShowDelayMs = 500;
  static constexpr int kWatchMs = 500;

  InfoTip();

  // Makes the tip a hidden popup owned by `parent` and takes the
  // application's default GUI font.
  void Create(QWidget* parent);

  // Attaches `control` with its text and optional icon (the icon is copied;
  // the caller keeps its own). Attaching a control again replaces its entry.
  void AddTool(QWidget* control, const QString& text, const QPixmap* icon = nullptr);

  // Called by the owner for every event before it is dispatched: a mouse move
  // over an attached control arms the tip for that control, a move elsewhere
  // or a mouse-button press hides it.
  void RelayEvent(QObject* watched, QEvent* event);

  // Relays every event of `owner`'s top-level window (as soon as it exists)
  // to RelayEvent.
  void InstallRelay(QWidget* owner);

  // Shows `text` pointing at `point` (the cursor position when null) once
  // the mouse has rested for the show delay; a pending show starts over.
  void Show(const QString& text, const QPoint* point = nullptr);

  // Sets the icon drawn at the left of the text (copied), or none.
  void SetIcon(const QPixmap* icon);

  QString Text() const { return text_; }
  // The text attached to `control`; empty for a control without a tip.
  QString ToolText(QWidget* control) const { return tools_.value(control).text; }
  QPoint DisplayPoint() const { return display_point_; }
  QSize IconSize() const { return icon_size_; }
  QFont TipFont() const { return font_; }
  bool ShowPending() const { return showTimer_->isActive(); }
  bool Watching() const { return watchTimer_->isActive(); }

  // Text lines, split at line breaks.
  static QStringList Lines(const QString& text);
  // Balloon body (W, H) for the present text and icon, measured with the
  // tip's font.
  QSize BodySize() const;
  // Window shape of a balloon with body `body`: the rounded body plus the
  // pointer hanging below its right end, tip at (W - 12, H + 15).
  static QRegion Shape(QSize body);
  // Window rectangle that puts the pointer's tip on `point`.
  static QRect WindowRect(QSize body, QPoint point);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Tool {
    QString text;
    QPixmap icon;
  };

  QWidget* ToolAt(QPoint global) const;
  void HideTip();
  void ShowNow();
  void Watch();

  QPoint display_point_;
  QString text_;
  QPixmap icon_;
  QSize icon_size_{0, 0};
  QSize body_;
  QFont font_;
  QHash<QWidget*, Tool> tools_;
  QTimer* showTimer_;
  QTimer* watchTimer_;
};

}  // namespace velm
