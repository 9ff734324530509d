/*
 * Builds the dialog that lists the backups the store held when it was built and narrows them to
 * the connected unit when the checkbox allows. It reads the selected backup and shows what
 * restoring it would change. The constructor makes the widgets, then NameControls sets every text,
 * FillList fills the rows and OnChosen reads the selection; a language change reruns the same
 * three in that order. FillList records in shown_ which entry each row stands for, and ChosenPath
 * maps the current row back through it. OnChosen rebuilds chosen_ and chosenChanges_ on each call,
 * and the restore button is enabled only while chosen_ holds a backup that was read.
 */
#include "panel/restore_backup_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "controls/framework/app_context.h"
#include "link/unit.h"
#include "panel/changes_dialog.h"
#include "panel/error_texts.h"

namespace velm {
namespace {


// Cells are enabled and selectable but carry no editable flag, so no row can be edited even apart
// from the table's NoEditTriggers.
QTableWidgetItem* Cell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

}  // namespace

// Each name is translated in the dialog's context, so FillList shows the new language after a
// change; a value the switch does not cover gives an empty string and a blank action column.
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

// entries_ is filled once from store.List(); FillList only reads that copy, so backups written
// while the dialog is open are not listed.
RestoreBackupDialog::RestoreBackupDialog(AppContext& context, QWidget* parent,
                                         const BackupStore& store, const SettingsStore& settings,
                                         std::string unitIdentity)
    : QDialog(parent),
      context_(context),
      settings_(settings),
      unitIdentity_(std::move(unitIdentity)),
      entries_(store.List()) {
  setObjectName(QStringLiteral("restoreBackupDialog"));
  context.skin().SkinWindow(this, kSkinDialog);
  MessageService& messages = context.messages();
  auto* layout = new QVBoxLayout(this);

  // folder_ is only for display, with native separators; the button below keeps its own decoded
  // path, captured by value into its lambda.
  folder_ = QDir::toNativeSeparators(QFile::decodeName(store.Folder().c_str()));
  where_ = new QLabel(this);
  where_->setObjectName(QStringLiteral("backupFolder"));
  where_->setWordWrap(true);
  where_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(where_);

  // A pilot with several helicopters sees the one on the cable first; a
  // unit the tool cannot tell apart has nothing to filter by.
  onlyThis_ = new QCheckBox(this);
  onlyThis_->setObjectName(QStringLiteral("onlyThisUnit"));
  onlyThis_->setEnabled(!unitIdentity_.empty());
  onlyThis_->setChecked(!unitIdentity_.empty());
  layout->addWidget(onlyThis_);

  list_ = new QTableWidget(0, 4, this);
  list_->setObjectName(QStringLiteral("backupList"));
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->verticalHeader()->hide();
  list_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  list_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  list_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
  list_->horizontalHeader()->setSectionResizeMode(3, QHeaderView::ResizeToContents);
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
  // The folder is created first so the file manager has something to open before any backup
  // exists; when opening fails, the pilot sees the path with native separators.
  connect(openFolder_, &QPushButton::clicked, this, [this, &messages, folder] {
    QDir().mkpath(folder);
    if (!messages.OpenFolder(folder)) {
      messages.Message(this, tr("无法打开备份文件夹：%1").arg(QDir::toNativeSeparators(folder)));
    }
  });
  restore_ = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
  cancel_ = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
  // Cancel is the default button and restore never becomes one, so pressing Enter closes the
  // dialog without restoring.
  restore_->setAutoDefault(false);
  cancel_->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);

  // Texts come before the first fill, and the selection signal is connected only after it;
  // OnChosen is then called by hand so the note and button match the initial selection.
  NameControls();
  FillList();
  connect(list_, &QTableWidget::itemSelectionChanged, this, [this] { OnChosen(); });
  // FillList blocks the list's signals, so OnChosen must be called explicitly after each refill.
  connect(onlyThis_, &QCheckBox::toggled, this, [this] {
    FillList();
    OnChosen();
  });
  OnChosen();
  resize(600, 560);
}

// Reruns on a language change. The tooltip picks one of three wordings: no identity on the port,
// an identity the tool has no name for, or a named unit.
void RestoreBackupDialog::NameControls() {
  setWindowTitle(tr("恢复备份"));
  where_->setText(tr("备份保存在：%1").arg(folder_));
  list_->setAccessibleName(tr("备份"));
  list_->setHorizontalHeaderLabels({tr("时间"), tr("操作"), tr("固件版本"), tr("飞机")});
  onlyThis_->setText(tr("只看这架"));
  const QString unit = context_.unitName(unitIdentity_);
  onlyThis_->setToolTip(unitIdentity_.empty()
                            ? tr("这个端口上的飞机没有USB身份：列出所有备份。")
                            : unit.isEmpty() ? tr("只列出现在连接的飞机的备份。")
                                             : tr("只列出“%1”的备份。").arg(unit));
  NameChangesTable(changes_);
  openFolder_->setText(tr("打开备份文件夹"));
  restore_->setText(tr("恢复"));
  cancel_->setText(tr("取消"));
}

void RestoreBackupDialog::changeEvent(QEvent* event) {
  // cancel_ starts null and is set late in the constructor, so the refresh runs only once every
  // widget it touches exists. FillList reruns because the action and damage texts in the rows are
  // translated too.
  if (event->type() == QEvent::LanguageChange && cancel_) {
    NameControls();
    FillList();
    OnChosen();
  }
  QDialog::changeEvent(event);
}

QString RestoreBackupDialog::UnitText(const BackupEntry& entry) const {
  // The name the pilot gives the unit now, else the one it had when the
  // backup was made.
  const std::string& identity = entry.unit.identity;
  QString name = identity.empty() ? QString() : context_.unitName(identity);
  if (name.isEmpty()) name = QString::fromStdString(entry.unit.name);
  // An identity with no name from either source gets the "未命名" text; an entry with neither an
  // identity nor a name gives an empty cell.
  if (name.isEmpty() && !identity.empty()) name = tr("未命名");
  return name;
}

void RestoreBackupDialog::FillList() {
  // The chosen backup stays chosen while it is listed; else the newest is.
  const std::string chosen = ChosenPath();
  // Blocking signals keeps clearSelection and selectRow from firing OnChosen halfway through the
  // rebuild.
  const QSignalBlocker quiet(list_);
  // Without an identity the checkbox cannot filter, even if checked.
  const bool filter = onlyThis_->isChecked() && !unitIdentity_.empty();
  shown_.clear();
  // shown_ keeps the entries' order. For example, entries 0 to 4 with only 1 and 3 from this unit
  // give shown_ = {1, 3}, so row 0 shows entry 1.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (!filter || entries_[i].unit.identity == unitIdentity_) shown_.push_back(i);
  }
  list_->clearSelection();
  list_->setRowCount(static_cast<int>(shown_.size()));
  int row = 0;
  for (const std::size_t index : shown_) {
    const BackupEntry& e = entries_[index];
    // A file the tool cannot vouch for shows by its name: no time is made
    // up for it.
    QTableWidgetItem* when = Cell(e.origin == BackupOrigin::kUnknown || e.when.empty()
                                      ? QFile::decodeName(e.name.c_str())
                                      : QString::fromStdString(e.when));
    when->setToolTip(QDir::toNativeSeparators(QFile::decodeName(e.path.c_str())));
    list_->setItem(row, 0, when);
    // A damaged backup with a known action reads like "预设参数（已损坏）", one without an action just
    // "已损坏", and its tooltip gives the damage text.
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
    QTableWidgetItem* unit = Cell(UnitText(e));
    if (!e.unit.identity.empty()) {
      QString tip = QString::fromStdString(e.unit.identity);
      // Without a serial number the adapter is known by the USB socket it
      // was in.
      if (e.unit.identity.find('@') != std::string::npos) {
        tip += QLatin1Char('\n') + tr("这个USB适配器没有序列号：工具按它插在哪个USB口上认出它。");
      }
      unit->setToolTip(tip);
    }
    list_->setItem(row, 3, unit);
    ++row;
  }
  // Row 0 is the default, and a row holding the previous path overrides it. When nothing is shown
  // no row is selected, and ChosenPath returns empty.
  int select = shown_.empty() ? -1 : 0;
  for (std::size_t r = 0; r < shown_.size(); ++r) {
    if (entries_[shown_[r]].path == chosen) select = static_cast<int>(r);
  }
  if (select >= 0) list_->selectRow(select);
}

// When no row is current or the row lies beyond shown_, returns a function-local static empty
// string, so the returned reference always names a live string.
const std::string& RestoreBackupDialog::ChosenPath() const {
  static const std::string kNone;
  const int row = list_->currentRow();
  if (row < 0 || row >= static_cast<int>(shown_.size())) return kNone;
  return entries_[shown_[static_cast<std::size_t>(row)]].path;
}

void RestoreBackupDialog::OnChosen() {
  // Earlier results are cleared first so an unreadable or missing choice never leaves a previous
  // backup chosen. The note then tests, in order: no backups at all, none for this unit, no
  // selection, a failed read, no report from the unit, and finally the comparison.
  chosen_.reset();
  chosenChanges_.clear();
  ShowChanges(changes_, {}, tr("备份中的值"));
  const std::string& path = ChosenPath();
  if (entries_.empty()) {
    note_->setText(tr("还没有备份。"));
  } else if (shown_.empty()) {
    note_->setText(tr("这架飞机还没有备份。取消“只看这架”可以看到其他的备份。"));
  } else if (path.empty()) {
    note_->setText(tr("请选择一个备份。"));
  } else {
    SettingsImage target;
    // The file is read over the settings the unit reported, with whole set to true. A failed read
    // leaves chosen_ empty and the restore button disabled.
    const SettingsFileResult r =
        ReadSettingsTarget(path, settings_.Reported(), /*whole=*/true, target);
    if (!r.ok()) {
      note_->setText(SettingsReadText(r, QFile::decodeName(path.c_str())));
    } else {
      // A readable backup can be chosen even before the unit has reported; only the comparison
      // waits for the report.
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
  // The note also serves as the table's accessible description, so a screen reader hears why the
  // table is empty or what it lists.
  changes_->setAccessibleDescription(note_->text());
  restore_->setEnabled(chosen_.has_value());
}

}  // namespace velm
