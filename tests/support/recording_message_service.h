// A message service for tests and benchmarks: records every message box
// and answers file dialogs from a queue of paths, without blocking.
#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <vector>

#include "controls/framework/message_service.h"

namespace velm {

// Records every message, answers questions and file dialogs from queues,
// and hands the tool's own dialogs to the test.
class RecordingMessageService : public MessageService {
 public:
  struct Shown {
    QString text;
    Icon icon;
  };
  void Message(QWidget* parent, const QString& text, Icon icon) override;
  bool Ask(QWidget* parent, const QString& text) override;
  int Exec(QDialog& dialog) override;
  bool OpenFolder(const QString& folder) override;
  QString AskText(QWidget* parent, const QString& question, const QString& text) override;

  std::vector<Shown> messages;
  std::vector<QString> openedFolders;
  std::vector<QString> questions;
  std::deque<bool> answers;  // empty: the user says no
  std::vector<QString> textQuestions;
  std::deque<QString> textAnswers;  // empty: the user cancels
  // Each dialog the tool runs goes to the next of these, which may look at
  // it and press its buttons, and returns its result code; none left: the
  // dialog is rejected. The names of the dialogs run, in order.
  std::deque<std::function<int(QDialog&)>> dialogAnswers;
  std::vector<QString> dialogs;
  // Above 0, every message box waits this long for the pilot, running the
  // event loop meanwhile as the real box does (timers fire, frames arrive).
  int blockMs = 0;
  std::deque<QString> fileAnswers;  // empty: the user cancels
  std::vector<QString> fileFilters;
  std::vector<QString> fileTitles;
  std::vector<QString> fileFolders;  // the folder each dialog opened in

 protected:
  QString AskOpenFile(QWidget* parent, const QString& filter, const QString& title,
                      const QString& folder) override;
  QString AskSaveFile(QWidget* parent, const QString& filter, const QString& title,
                      const QString& folder) override;
};

}  // namespace velm
