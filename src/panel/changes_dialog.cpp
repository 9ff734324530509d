/*
 * Shows a list of setting changes, each with its label, the value the unit holds and the new
 * value. The list appears either as a report with one button or as a question whose send button
 * accepts. Its texts come from functions that Name calls again on every language change, so the
 * table, headers and buttons are rebuilt in the new language.
 */
#include "panel/changes_dialog.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "controls/framework/message_service.h"
#include "controls/framework/skin_engine.h"
#include "panel/setting_labels.h"

namespace velm {
namespace {


QTableWidgetItem* Cell(const QString& text, Qt::Alignment align) {
  auto* item = new QTableWidgetItem(text);
  // Without Qt::ItemIsEditable, a cell can be selected but never edited.
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  item->setTextAlignment(align | Qt::AlignVCenter);
  return item;
}

QString Number(int value) {
  // The C locale keeps the numbers the same whatever the pilot's language.
  return QLocale::c().toString(value);
}

}  // namespace

void NameChangesTable(QTableWidget* table) {
  // Name calls this again, so the accessible name follows a language change.
  table->setAccessibleName(ChangesDialog::tr("要更改的设置"));
}

QTableWidget* MakeChangesTable(QWidget* parent) {
  auto* table = new QTableWidget(0, 3, parent);
  table->setObjectName(QStringLiteral("changesTable"));
  NameChangesTable(table);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->verticalHeader()->hide();
  // The setting's name takes the spare width; the two number columns fit their contents.
  table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
  return table;
}

void ShowChanges(QTableWidget* table, const std::vector<SettingChange>& changes,
                 const QString& newColumn) {
  // Headers and the row count are set on every call, so a second call replaces the rows of the
  // first.
  table->setHorizontalHeaderLabels(
      {ChangesDialog::tr("设置"), ChangesDialog::tr("VELM中的值"), newColumn});
  table->setRowCount(static_cast<int>(changes.size()));
  int row = 0;
  for (const SettingChange& c : changes) {
    table->setItem(row, 0, Cell(SettingLabel(c.byte), Qt::AlignLeft));
    table->setItem(row, 1, Cell(Number(c.unitValue), Qt::AlignRight));
    table->setItem(row, 2, Cell(Number(c.newValue), Qt::AlignRight));
    ++row;
  }
}

// Fixed texts are wrapped in functions that return them, so both constructors share one path.
ChangesDialog::ChangesDialog(SkinEngine& skin, QWidget* parent, const QString& intro,
                       const std::vector<SettingChange>& changes, const QString& newColumn,
                       const QString& send)
    : ChangesDialog(
          skin, parent, [intro] { return intro; }, changes, [newColumn] { return newColumn; },
          [send] { return send; }) {}

ChangesDialog::ChangesDialog(SkinEngine& skin, QWidget* parent, LiveText intro,
                             const std::vector<SettingChange>& changes, LiveText newColumn,
                             LiveText send)
    : QDialog(parent),
      intro_(std::move(intro)),
      newColumn_(std::move(newColumn)),
      send_text_(std::move(send)),
      changes_(changes) {
  setObjectName(QStringLiteral("changesDialog"));
  setWindowTitle(QString::fromLatin1(kAppTitle));
  skin.SkinWindow(this, kSkinDialog);
  auto* layout = new QVBoxLayout(this);
  text_ = new QLabel(this);
  text_->setObjectName(QStringLiteral("changesIntro"));
  text_->setWordWrap(true);
  layout->addWidget(text_);
  table_ = MakeChangesTable(this);
  layout->addWidget(table_);
  auto* buttons = new QDialogButtonBox(this);
  if (send_text_().isEmpty()) {
    // A report: one button, and nothing to send.
    send_ = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    // A null cancel_ is what tells Name that the dialog is a report.
    cancel_ = nullptr;
    send_->setDefault(true);
    send_->setFocus();
  } else {
    send_ = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    cancel_ = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    // Sending is what the pilot has to choose; Enter alone does not send.
    send_->setAutoDefault(false);
    cancel_->setDefault(true);
    cancel_->setFocus();
  }
  // Send accepts and Cancel rejects, so the dialog is accepted only through the send or OK button.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  // Texts are filled only after both buttons exist, because Name sets them through send_ and
  // cancel_.
  Name();
  resize(480, 420);
}

void ChangesDialog::Name() {
  const QString intro = intro_();
  text_->setText(intro);
  table_->setAccessibleDescription(intro);
  NameChangesTable(table_);
  ShowChanges(table_, changes_, newColumn_());
  // With a cancel button, the send text is the caller's; a report's single button gets its own
  // translated text.
  if (cancel_) {
    send_->setText(send_text_());
    cancel_->setText(tr("取消"));
  } else {
    send_->setText(tr("确定"));
  }
}

void ChangesDialog::changeEvent(QEvent* event) {
  // Name runs only once text_ has been made; the base class then handles the event as usual.
  if (event->type() == QEvent::LanguageChange && text_) Name();
  QDialog::changeEvent(event);
}

}  // namespace velm
