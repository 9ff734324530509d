// A message service for tests and benchmarks: records every message box
// and answers file dialogs from a queue of paths, without blocking.
#pragma once

#include <QString>
#include <deque>
#include <vector>

#include "controls/framework/message_service.h"

namespace velm {

// Records every message and answers file dialogs from a queue of paths.
class RecordingMessageService : public MessageService {
 public:
  struct Shown {
    QString text;
    Icon icon;
  };
  void Message(QWidget* parent, const QString& text, Icon icon) override;

  std::vector<Shown> messages;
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
