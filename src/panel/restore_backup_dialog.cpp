#include "panel/restore_backup_dialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "controls/framework/message_service.h"
#include "controls/framework/skin_engine.h"
#include "link/unit.h"
#include "panel/changes_dialog.h"
#include "panel/error_texts.h"

namespace velm {
namespace {

constexpr int kSkinDialog = 218;

QTableWidgetItem* Cell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

}  // namespace

QString BackupActionText(BackupAction action) {
  switch (action) {
    case BackupAction::kResetAll:
      return RestoreBackupDialog::tr("全部重置");
    case BackupAction::kPreset:
      return RestoreBackupDialog::tr("预设参数");
    case BackupAction::kUpload:
      return RestoreBackupDialog::tr("上传配置文件");
    case BackupAction::kFirmware:
      return RestoreBackupDialog::tr("固件升级");
    case BackupAction::kRestore:
      return RestoreBackupDialog::tr("恢复备份");
    case BackupAction::kManual:
      return RestoreBackupDialog::tr("备份");
  }
  return {};
}

RestoreBackupDialog::RestoreBackupDialog(SkinEngine& skin, QWidget* parent,
                                         const BackupStore& store, const SettingsStore& settings,
                                         MessageService& messages)
    : QDialog(parent), settings_(settings), entries_(store.List()) {
  setObjectName(QStringLiteral("restoreBackupDialog"));
  skin.SkinWindow(this, kSkinDialog);
  auto* layout = new QVBoxLayout(this);

  folder_ = QDir::toNativeSeparators(QFile::decodeName(store.Folder().c_str()));
  where_ = new QLabel(this);
  where_->setObjectName(QStringLiteral("backupFolder"));
  where_->setWordWrap(true);
  where_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(where_);

  list_ = new QTableWidget(0, 3, this);
  list_->setObjectName(QStringLiteral("backupList"));
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->verticalHeader()->hide();
  list_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  list_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  list_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
  layout->addWidget(list_, 2);

  note_ = new QLabel(this);
  note_->setObjectName(QStringLiteral("backupNote"));
  note_->setWordWrap(true);
  layout->addWidget(note_);
  changes_ = MakeChangesTable(this);
  layout->addWidget(changes_, 3);

  auto* buttons = new QDialogButtonBox(this);
  // The folder in the desktop's file manager: to copy a backup to another
  // machine, or to look at one.
  openFolder_ = buttons->addButton(QString(), QDialogButtonBox::ActionRole);
  openFolder_->setObjectName(QStringLiteral("openBackupFolder"));
  openFolder_->setAutoDefault(false);
  const QString folder = QFile::decodeName(store.Folder().c_str());
  connect(openFolder_, &QPushButton::clicked, this, [this, &messages, folder] {
    QDir().mkpath(folder);
    if (!messages.OpenFolder(folder)) {
      messages.Message(this, tr("无法打开备份文件夹：%1").arg(QDir::toNativeSeparators(folder)));
    }
  });
  restore_ = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
  cancel_ = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
  restore_->setAutoDefault(false);
  cancel_->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);

  NameControls();
  FillList();
  connect(list_, &QTableWidget::itemSelectionChanged, this, [this] { OnChosen(); });
  if (!entries_.empty()) list_->selectRow(0);
  OnChosen();
  resize(560, 560);
}

void RestoreBackupDialog::NameControls() {
  setWindowTitle(tr("恢复备份"));
  where_->setText(tr("备份保存在：%1").arg(folder_));
  list_->setAccessibleName(tr("备份"));
  list_->setHorizontalHeaderLabels({tr("时间"), tr("操作"), tr("固件版本")});
  NameChangesTable(changes_);
  openFolder_->setText(tr("打开备份文件夹"));
  restore_->setText(tr("恢复"));
  cancel_->setText(tr("取消"));
}

void RestoreBackupDialog::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange && cancel_) {
    NameControls();
    FillList();
    OnChosen();
  }
  QDialog::changeEvent(event);
}

void RestoreBackupDialog::FillList() {
  list_->setRowCount(static_cast<int>(entries_.size()));
  int row = 0;
  for (const BackupEntry& e : entries_) {
    // A file the tool cannot vouch for shows by its name: no time is made
    // up for it.
    QTableWidgetItem* when = Cell(e.origin == BackupOrigin::kUnknown || e.when.empty()
                                      ? QFile::decodeName(e.name.c_str())
                                      : QString::fromStdString(e.when));
    when->setToolTip(QDir::toNativeSeparators(QFile::decodeName(e.path.c_str())));
    list_->setItem(row, 0, when);
    QString action = e.action ? BackupActionText(*e.action) : QString();
    if (e.damage != BackupDamage::kNone) {
      action = action.isEmpty() ? tr("已损坏") : tr("%1（已损坏）").arg(action);
    }
    QTableWidgetItem* what = Cell(action);
    if (e.damage != BackupDamage::kNone) what->setToolTip(BackupDamageText(e.damage));
    list_->setItem(row, 1, what);
    list_->setItem(row, 2,
                   Cell(e.firmwareVersion
                            ? QString::fromStdString(Unit::FormatVersion(*e.firmwareVersion))
                            : QString()));
    ++row;
  }
}

const std::string& RestoreBackupDialog::ChosenPath() const {
  static const std::string kNone;
  const int row = list_->currentRow();
  if (row < 0 || row >= static_cast<int>(entries_.size())) return kNone;
  return entries_[static_cast<std::size_t>(row)].path;
}

void RestoreBackupDialog::OnChosen() {
  chosen_.reset();
  chosenChanges_.clear();
  ShowChanges(changes_, {}, tr("备份中的值"));
  const std::string& path = ChosenPath();
  if (entries_.empty()) {
    note_->setText(tr("还没有备份。"));
  } else if (path.empty()) {
    note_->setText(tr("请选择一个备份。"));
  } else {
    SettingsImage target;
    const SettingsFileResult r =
        ReadSettingsTarget(path, settings_.Reported(), /*whole=*/true, target);
    if (!r.ok()) {
      note_->setText(SettingsReadText(r, QFile::decodeName(path.c_str())));
    } else {
      chosen_ = target;
      if (!settings_.HasReport()) {
        note_->setText(tr("还没有VELM的设置，无法比较：请先连接VELM。"));
      } else {
        chosenChanges_ = CompareImages(settings_.Reported(), target);
        note_->setText(chosenChanges_.empty()
                           ? tr("这个备份与VELM当前的设置相同。")
                           : tr("恢复这个备份将更改VELM中的以下%1项设置：")
                                 .arg(chosenChanges_.size()));
        ShowChanges(changes_, chosenChanges_, tr("备份中的值"));
      }
    }
  }
  changes_->setAccessibleDescription(note_->text());
  restore_->setEnabled(chosen_.has_value());
}

}  // namespace velm
