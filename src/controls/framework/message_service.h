// Message boxes, questions, the tool's own modal dialogs and file dialogs
// behind one small interface, so tests can answer them without blocking. Every message box has the caption "VELM4.0".
#pragma once

#include <QString>

class QDialog;
class QWidget;

namespace velm {

class AppSettings;

inline constexpr const char* kAppTitle = "VELM4.0";

class MessageService {
 public:
  enum class Icon { kWarning, kInformation, kError, kQuestion };

  virtual ~MessageService() = default;
  // A message with an OK button; the warning icon when none is given.
  virtual void Message(QWidget* parent, const QString& text, Icon icon = Icon::kWarning) = 0;
  // A question with Yes and No buttons, No the default; true for Yes.
  virtual bool Ask(QWidget* parent, const QString& text) = 0;
  // Runs a dialog of the tool's own modally; its result code.
  virtual int Exec(QDialog& dialog) = 0;
  // Shows `folder` in the desktop's file manager; false when it could not.
  virtual bool OpenFolder(const QString& folder) = 0;
  // A question answered with a line of text, `text` offered to start from;
  // a null string when the user cancelled.
  virtual QString AskText(QWidget* parent, const QString& question, const QString& text) {
    (void)parent;
    (void)question;
    (void)text;
    return {};
  }
  // The chosen path, or empty when the user cancelled. `filter` is in the
  // "text|pattern|text|pattern||" form. The dialog opens in the folder last
  // used for that kind of file (settings, firmware) when there is one.
  QString OpenFile(QWidget* parent, const QString& filter, const QString& title);
  QString SaveFile(QWidget* parent, const QString& filter, const QString& title);

  // Where the folders are remembered; none: the dialogs open where they like.
  void SetFolders(AppSettings* settings) { folders_ = settings; }

 protected:
  // `folder` is the folder to open in, empty for the dialog's own choice.
  virtual QString AskOpenFile(QWidget* parent, const QString& filter, const QString& title,
                              const QString& folder) = 0;
  virtual QString AskSaveFile(QWidget* parent, const QString& filter, const QString& title,
                              const QString& folder) = 0;

 private:
  QString Remembered(const QString& filter, const QString& path);
  AppSettings* folders_ = nullptr;
};

// "配置文件 (*.ini)|*.ini||" -> "配置文件 (*.ini)" for the Qt dialogs.
QString QtFilterFrom(const QString& filter);

class QtMessageService : public MessageService {
 public:
  void Message(QWidget* parent, const QString& text, Icon icon) override;
  bool Ask(QWidget* parent, const QString& text) override;
  int Exec(QDialog& dialog) override;
  bool OpenFolder(const QString& folder) override;
  QString AskText(QWidget* parent, const QString& question, const QString& text) override;

 protected:
  QString AskOpenFile(QWidget* parent, const QString& filter, const QString& title,
                      const QString& folder) override;
  QString AskSaveFile(QWidget* parent, const QString& filter, const QString& title,
                      const QString& folder) override;
};

}  // namespace velm
