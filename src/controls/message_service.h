// Message boxes and file dialogs behind one small interface, so tests can
// answer them without blocking. Every message box has the caption "VELM4.0".
#pragma once

#include <QString>
#include <deque>
#include <vector>

class QWidget;

namespace velm {

inline constexpr const char* kAppTitle = "VELM4.0";

class MessageService {
 public:
  enum class Icon { kWarning, kInformation, kError, kQuestion };

  virtual ~MessageService() = default;
  // A message with an OK button; the warning icon when none is given.
  virtual void Message(QWidget* parent, const QString& text, Icon icon = Icon::kWarning) = 0;
  // The chosen path, or empty when the user cancelled. `filter` is in the
  // "text|pattern|text|pattern||" form.
  virtual QString OpenFile(QWidget* parent, const QString& filter, const QString& title) = 0;
  virtual QString SaveFile(QWidget* parent, const QString& filter, const QString& title) = 0;
};

// "配置文件 (*.ini)|*.ini||" -> "配置文件 (*.ini)" for the Qt dialogs.
QString QtFilterFrom(const QString& filter);

class QtMessageService : public MessageService {
 public:
  void Message(QWidget* parent, const QString& text, Icon icon) override;
  QString OpenFile(QWidget* parent, const QString& filter, const QString& title) override;
  QString SaveFile(QWidget* parent, const QString& filter, const QString& title) override;
};

// Records every message and answers file dialogs from a queue of paths.
class RecordingMessageService : public MessageService {
 public:
  struct Shown {
    QString text;
    Icon icon;
  };
  void Message(QWidget* parent, const QString& text, Icon icon) override;
  QString OpenFile(QWidget* parent, const QString& filter, const QString& title) override;
  QString SaveFile(QWidget* parent, const QString& filter, const QString& title) override;

  std::vector<Shown> messages;
  std::deque<QString> fileAnswers;  // empty: the user cancels
  std::vector<QString> fileFilters;
  std::vector<QString> fileTitles;
};

}  // namespace velm
