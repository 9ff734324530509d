/*
 * Shows message boxes, yes/no questions, text prompts and file dialogs with Qt, under the
 * application's title. The MessageService part of the file dialogs picks the starting folder from
 * the file kind of the filter, when a folder store is set, and stores the chosen file's path there
 * afterwards. QtFilterFrom turns a filter of alternating text and pattern parts, separated by '|',
 * into Qt's ";;"-joined form.
 */
#include "controls/framework/message_service.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QUrl>
#include <QStringList>

#include "controls/framework/app_settings.h"

namespace velm {

QString QtFilterFrom(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList filters;
  // For "Settings|*.ini;*.bak|All (*.*)|*.*||" the result is "Settings (*.ini *.bak);;All (*.*)":
  // the empty part stops the loop, and a trailing unpaired part is ignored.
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i].isEmpty()) break;
    QString text = parts[i];
    // Qt separates the patterns within one filter by spaces, not semicolons.
    const QString patterns = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
    // Qt reads the patterns from the text itself; add them when it has none.
    if (!text.contains(QLatin1Char('('))) text += QStringLiteral(" (%1)").arg(patterns);
    filters << text;
  }
  return filters.join(QStringLiteral(";;"));
}

void QtMessageService::Message(QWidget* parent, const QString& text, Icon icon) {
  // Warning stays the icon for any value the switch does not name.
  QMessageBox::Icon qicon = QMessageBox::Warning;
  switch (icon) {
    case Icon::kWarning:
      qicon = QMessageBox::Warning;
      break;
    case Icon::kInformation:
      qicon = QMessageBox::Information;
      break;
    case Icon::kError:
      qicon = QMessageBox::Critical;
      break;
    case Icon::kQuestion:
      qicon = QMessageBox::Question;
      break;
  }
  // A box with a single OK button, so its result is not needed.
  QMessageBox box(qicon, QString::fromLatin1(kAppTitle), text, QMessageBox::Ok, parent);
  box.exec();
}

bool QtMessageService::Ask(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Question, QString::fromLatin1(kAppTitle), text,
                  QMessageBox::Yes | QMessageBox::No, parent);
  // No is the default button, so Enter answers no.
  box.setDefaultButton(QMessageBox::No);
  // Any answer other than Yes, closing the box included, gives false.
  return box.exec() == QMessageBox::Yes;
}

QString QtMessageService::AskText(QWidget* parent, const QString& question,
                                  const QString& text) {
  QInputDialog dialog(parent);
  dialog.setWindowTitle(QString::fromLatin1(kAppTitle));
  dialog.setLabelText(question);
  dialog.setTextValue(text);
  // A screen reader names the box by the question it answers.
  if (auto* edit = dialog.findChild<QLineEdit*>()) edit->setAccessibleName(question);
  // A cancelled prompt gives an empty string.
  return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

int QtMessageService::Exec(QDialog& dialog) {
  return dialog.exec();
}

bool QtMessageService::OpenFolder(const QString& folder) {
  // False when the desktop cannot open the folder.
  return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

QString MessageService::OpenFile(QWidget* parent, const QString& filter, const QString& title) {
  // Without a folder store, the dialog starts in Qt's default folder.
  const QString folder = folders_ ? folders_->Folder(FileKindOf(filter)) : QString();
  return Remembered(filter, AskOpenFile(parent, filter, title, folder));
}

QString MessageService::SaveFile(QWidget* parent, const QString& filter, const QString& title) {
  const QString folder = folders_ ? folders_->Folder(FileKindOf(filter)) : QString();
  return Remembered(filter, AskSaveFile(parent, filter, title, folder));
}

QString MessageService::Remembered(const QString& filter, const QString& path) {
  // A cancelled dialog gives an empty path, which is not remembered.
  if (folders_ && !path.isEmpty()) folders_->RememberFile(FileKindOf(filter), path);
  return path;
}

QString QtMessageService::AskOpenFile(QWidget* parent, const QString& filter, const QString& title,
                                      const QString& folder) {
  // An empty string when the pilot cancels.
  return QFileDialog::getOpenFileName(parent, title, folder, QtFilterFrom(filter));
}

QString QtMessageService::AskSaveFile(QWidget* parent, const QString& filter, const QString& title,
                                      const QString& folder) {
  // The dialog does not ask before replacing an existing file.
  return QFileDialog::getSaveFileName(parent, title, folder, QtFilterFrom(filter), nullptr,
                                      QFileDialog::DontConfirmOverwrite);
}

}  // namespace velm
