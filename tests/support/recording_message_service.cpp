#include "support/recording_message_service.h"

#include <QEventLoop>
#include <QTimer>

namespace velm {

void RecordingMessageService::Message(QWidget*, const QString& text, Icon icon) {
  messages.push_back({text, icon});
  if (blockMs <= 0) return;
  QEventLoop loop;
  QTimer::singleShot(blockMs, &loop, &QEventLoop::quit);
  loop.exec();
}

QString RecordingMessageService::AskOpenFile(QWidget*, const QString& filter, const QString& title,
                                             const QString& folder) {
  fileFilters.push_back(filter);
  fileTitles.push_back(title);
  fileFolders.push_back(folder);
  if (fileAnswers.empty()) return {};
  QString path = fileAnswers.front();
  fileAnswers.pop_front();
  return path;
}

QString RecordingMessageService::AskSaveFile(QWidget* parent, const QString& filter,
                                             const QString& title, const QString& folder) {
  return AskOpenFile(parent, filter, title, folder);
}

}  // namespace velm
