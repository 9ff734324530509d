/*
 * Records each call of the message service in public vectors and answers from queues popped at the
 * front, so a test fills the queues before the code under test asks. An empty queue gives the
 * default answer: no, cancel or rejected.
 */
#include "support/recording_message_service.h"

#include <QDialog>
#include <QEventLoop>
#include <QTimer>

namespace velm {

void RecordingMessageService::Message(QWidget*, const QString& text, Icon icon) {
  messages.push_back({text, icon});
  if (blockMs <= 0) return;
  // The nested loop lets timers and other queued events run while the box stands open.
  QEventLoop loop;
  QTimer::singleShot(blockMs, &loop, &QEventLoop::quit);
  loop.exec();
}

bool RecordingMessageService::Ask(QWidget*, const QString& text) {
  questions.push_back(text);
  if (answers.empty()) return false;
  const bool yes = answers.front();
  answers.pop_front();
  return yes;
}

bool RecordingMessageService::OpenFolder(const QString& folder) {
  openedFolders.push_back(folder);
  return true;
}

QString RecordingMessageService::AskText(QWidget*, const QString& question, const QString&) {
  textQuestions.push_back(question);
  if (textAnswers.empty()) return {};
  QString answer = textAnswers.front();
  textAnswers.pop_front();
  return answer;
}

int RecordingMessageService::Exec(QDialog& dialog) {
  dialogs.push_back(dialog.objectName());
  if (dialogAnswers.empty()) return QDialog::Rejected;
  // The answer is moved out and popped before it runs, so a dialog it opens takes the next answer.
  const std::function<int(QDialog&)> answer = std::move(dialogAnswers.front());
  dialogAnswers.pop_front();
  return answer(dialog);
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
  // Save dialogs share the open dialogs' answer queue and records.
  return AskOpenFile(parent, filter, title, folder);
}

}  // namespace velm
