#include "dialogs/advanced_dlg.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <climits>

#include "controls/framework/app_context.h"
#include "controls/framework/data_exchange.h"
#include "controls/framework/screen_fit.h"
#include "controls/info_tip.h"
#include "controls/png_resource.h"
#include "dialogs/advanced_template.h"

namespace velm {
namespace {

constexpr int kSkinDialog = 218;
constexpr QPoint kHelpAt[2] = {{350, 355}, {350, 425}};
// Where the dialog says the link is gone, in dialog units.
constexpr QRect kLinkLineAt(8, 276, 336, 12);

// What the governor reset puts in the dialog's boxes.
constexpr std::pair<int, int> kGovernorDefaults[] = {
    {1215, 20}, {1218, 80}, {1214, 20}, {1217, 60}, {1216, 40}, {1213, 30},
};

// The record fields a reload leaves alone.
constexpr std::int8_t SettingsRecord::*kKeptOnReload[] = {&SettingsRecord::AuxFunction,
                                                          &SettingsRecord::ReceiverType};

}  // namespace

CAdvancedDlg::CAdvancedDlg(AppContext& context, QWidget* parent)
    : QDialog(parent), context_(context) {
  ListenToLink(*this, context.unit(), *this);
  const Unit& unit = context.unit();
  for (const AdvancedEdit& e : AdvancedEdits()) {
    fields_[e.editId] = e.record ? unit.record.*e.record : unit.image[e.byte];
  }
  auxIndex_ = unit.record.AuxFunction;
  conditionIndex_ = unit.record.Condition - 1;
  governorMode_ = unit.image[velm::GovernorMode];
  form_.Build(this, AdvancedTemplate());
  help_ = LoadPngResource(262);
  OnInitDialog();
  scrolled_ = FitDialogToScreen(this, AvailableArea(this),
                                [this](QPainter& painter) { PaintHelpSigns(painter); }) != nullptr;
}

CAdvancedDlg::~CAdvancedDlg() = default;

int CAdvancedDlg::Field(int editId) const {
  auto it = fields_.find(editId);
  return it == fields_.end() ? 0 : it->second;
}

void CAdvancedDlg::OnInitDialog() {
  auto* aux = form_.ItemAs<QComboBox>(kIdAuxList);
  aux->addItem(QCoreApplication::translate("CAdvancedDlg", "切换尾桨感度"));
  aux->addItem(QCoreApplication::translate("CAdvancedDlg", "切换条件"));
  auto* condition = form_.ItemAs<QComboBox>(kIdConditionList);
  condition->addItem(QCoreApplication::translate("CAdvancedDlg", "条件1"));
  condition->addItem(QCoreApplication::translate("CAdvancedDlg", "条件2"));
  ShowFields();
  ShowGovernor();

  context_.skin().SkinWindow(this, kSkinDialog);
  context_.router().SetNotifyWindow(this);
  condition->setEnabled(context_.unit().record.AuxFunction == 0);

  // Left of "确定" and "取消": what the pilot confirms here goes nowhere
  // while the link is gone.
  linkLine_ = new QLabel(
      QCoreApplication::translate("CAdvancedDlg", "VELM尚未连接！更改不会发送到陀螺仪。"), this);
  linkLine_->setObjectName("linkLine");
  linkLine_->setAccessibleName(linkLine_->text());
  linkLine_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  linkLine_->setStyleSheet(QStringLiteral("color: #c00000; background: transparent;"));
  const TemplateFont font = AdvancedTemplate().font;
  linkLine_->setGeometry(DluToPixelsX(kLinkLineAt.x(), font), DluToPixelsY(kLinkLineAt.y(), font),
                         DluToPixelsX(kLinkLineAt.width(), font),
                         DluToPixelsY(kLinkLineAt.height(), font));
  linkLine_->setVisible(!LinkAlive(context_.unit()));

  tipIcon_ = QPixmap::fromImage(LoadPngResource(255, "ICON"));
  tips_ = new CInfoTip();
  tips_->Create(this);
  for (const auto& [id, text] : AdvancedTips()) {
    if (QWidget* control = form_.Item(id)) {
      tips_->AddTool(control, TemplateText(text), tipIcon_.isNull() ? nullptr : &tipIcon_);
    }
  }
  tips_->InstallRelay(this);

  // Only the pilot's own choices act on the unit.
  connect(aux, &QComboBox::activated, this, [this](int i) { OnAuxChanged(i); });
  connect(condition, &QComboBox::activated, this, [this](int i) { OnConditionChanged(i); });
  connect(form_.ItemAs<QPushButton>(kIdZeroReset), &QPushButton::clicked, this,
          [this] { OnZeroReset(); });
  connect(form_.ItemAs<QPushButton>(kIdGovernorReset), &QPushButton::clicked, this,
          [this] { OnGovernorReset(); });
  connect(form_.ItemAs<QRadioButton>(kIdGovernorOff), &QRadioButton::clicked, this, [this] {
    governorMode_ = 0;
    form_.ItemAs<QRadioButton>(kIdGovernorOn)
        ->setText(QCoreApplication::translate("CAdvancedDlg", "转速标定开启"));
  });
  connect(form_.ItemAs<QRadioButton>(kIdGovernorOn), &QRadioButton::clicked, this,
          [this] { governorMode_ = 1; });
  connect(form_.ItemAs<QPushButton>(kIdAdvancedOk), &QPushButton::clicked, this,
          &CAdvancedDlg::accept);
  connect(form_.ItemAs<QPushButton>(kIdAdvancedCancel), &QPushButton::clicked, this,
          &CAdvancedDlg::reject);
}

void CAdvancedDlg::ShowFields() {
  for (const AdvancedEdit& e : AdvancedEdits()) {
    if (auto* edit = form_.ItemAs<QLineEdit>(e.editId)) {
      edit->setText(QString::number(Field(e.editId)));
    }
  }
  auto* aux = form_.ItemAs<QComboBox>(kIdAuxList);
  aux->setCurrentIndex(auxIndex_ >= 0 && auxIndex_ < aux->count() ? auxIndex_ : -1);
  auto* condition = form_.ItemAs<QComboBox>(kIdConditionList);
  condition->setCurrentIndex(
      conditionIndex_ >= 0 && conditionIndex_ < condition->count() ? conditionIndex_ : -1);
}

void CAdvancedDlg::ShowGovernor() {
  auto* off = form_.ItemAs<QRadioButton>(kIdGovernorOff);
  auto* on = form_.ItemAs<QRadioButton>(kIdGovernorOn);
  // Any other mode changes neither button.
  if (governorMode_ == 0) {
    off->setChecked(true);
  } else if (governorMode_ == 1 || governorMode_ == 2) {
    on->setText(governorMode_ == 1 ? QCoreApplication::translate("CAdvancedDlg", "转速标定开启")
                                   : QCoreApplication::translate("CAdvancedDlg", "定速开启"));
    on->setChecked(true);
  }
}

void CAdvancedDlg::OnAuxChanged(int index) {
  auxIndex_ = index;
  Unit& unit = context_.unit();
  unit.image[AuxFunction] = static_cast<std::int8_t>(index);
  unit.SendSettings();
  unit.record.AuxFunction = static_cast<std::int8_t>(index);
  // The condition is chosen by hand only while the AUX channel switches the
  // tail gain; otherwise the unit follows the channel.
  form_.Item(kIdConditionList)->setEnabled(index == 0);
}

void CAdvancedDlg::OnConditionChanged(int index) {
  conditionIndex_ = index;
  Unit& unit = context_.unit();
  const auto condition = static_cast<std::int8_t>(index + 1);
  unit.record.Condition = condition;
  unit.ChooseCondition(condition);
}

void CAdvancedDlg::OnZeroReset() {
  // The unit measures the zero again and reports its settings; the reload
  // shows the new zero.
  context_.unit().ZeroCollectiveCompensation();
}

void CAdvancedDlg::OnGovernorReset() {
  for (const auto& [id, value] : kGovernorDefaults) fields_[id] = value;
  ShowFields();
}

bool CAdvancedDlg::ReadAll() {
  MessageService& messages = context_.messages();
  for (int id : AdvancedReadOrder()) {
    if (id == kIdConditionList) {
      conditionIndex_ = form_.ItemAs<QComboBox>(id)->currentIndex();
      continue;
    }
    if (id == kIdAuxList) {
      auxIndex_ = form_.ItemAs<QComboBox>(id)->currentIndex();
      continue;
    }
    const AdvancedEdit* e = FindAdvancedEdit(id);
    auto* edit = form_.ItemAs<QLineEdit>(id);
    int value = fields_[id];
    const ExchangeResult r =
        e->ranged ? ReadIntInRange(edit, value, e->minimum, e->maximum, messages)
                  : ReadIntInRange(edit, value, INT_MIN, INT_MAX, messages);
    if (r != ExchangeResult::kOk) return false;
    fields_[id] = value;
  }
  return true;
}

void CAdvancedDlg::accept() {
  // A box that fails keeps the dialog open: nothing is written or sent.
  if (!ReadAll()) return;
  Unit& unit = context_.unit();
  for (const AdvancedEdit& e : AdvancedEdits()) {
    if (e.editId == kIdCollectiveZero) continue;  // shown only
    unit.image[e.byte] = static_cast<std::int8_t>(fields_[e.editId]);
  }
  unit.image[velm::GovernorMode] = static_cast<std::int8_t>(governorMode_);
  unit.SendSettings();
  // The record takes the gains, accelerations, dead bands and tail
  // compensations; the collective zero, the AUX function and the condition
  // are not written here.
  for (const AdvancedEdit& e : AdvancedEdits()) {
    if (e.record && e.editId != kIdCollectiveZero) {
      unit.record.*e.record = static_cast<std::int8_t>(fields_[e.editId]);
    }
  }
  QDialog::accept();
}

void CAdvancedDlg::ReloadFromRecord() {
  Unit& unit = context_.unit();
  CopyImageToRecordExcept(unit.image, unit.record, kKeptOnReload);
  for (const AdvancedEdit& e : AdvancedEdits()) {
    if (e.record) fields_[e.editId] = unit.record.*e.record;
  }
  conditionIndex_ = unit.record.Condition - 1;
  auxIndex_ = unit.record.AuxFunction;
  // Text typed and not confirmed gives way to what the unit reported.
  ShowFields();
  ShowGovernor();
}

void CAdvancedDlg::OnUnitFrame(const ReceivedFrame&) {
  Unit& unit = context_.unit();
  if (unit.link.ReplyPending) return;  // the answer to the last request is still to come
  ReloadFromRecord();
  // The unit is told to be quiet when it was asked for something; a query
  // while it already is would only bring another answer, and so another
  // reload and query, for as long as the dialog is open.
  if (!unit.IsQuiet()) unit.Quiet();
}

void CAdvancedDlg::OnLinkLost(unsigned) {
  linkLine_->show();
}

void CAdvancedDlg::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  if (scrolled_) return;  // the scrolled page draws them beneath the controls
  QPainter painter(this);
  PaintHelpSigns(painter);
}

void CAdvancedDlg::PaintHelpSigns(QPainter& painter) const {
  if (help_.isNull()) return;
  for (const QPoint& at : kHelpAt) painter.drawImage(at, help_);
}

}  // namespace velm
