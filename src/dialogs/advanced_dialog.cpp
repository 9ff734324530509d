/*
 * Builds the advanced settings dialog from its template, binds its controls to an AdvancedModel
 * and keeps the two in step. The constructor builds the form, binds the controls, fills and wires
 * them in OnInitDialog, then fits the dialog to the screen, possibly inside a scroll area. Model
 * values reach the boxes through ShowFields and ShowGovernor. They come back through ReadAll when
 * "确定" is pressed, after which the model is applied; the lists, the zero reset and the governor
 * controls act on the model at once. Unit reports arrive as OnSettings and OnLinkState, and
 * NameControls redoes every translatable text on a language change.
 */
#include "dialogs/advanced_dialog.h"

#include <QEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <climits>

#include "controls/framework/app_context.h"
#include "controls/framework/guide_window.h"
#include "controls/framework/data_exchange.h"
#include "controls/framework/screen_fit.h"
#include "controls/info_tip.h"
#include "controls/png_resource.h"
#include "dialogs/advanced_template.h"

namespace velm {
namespace {

// Points in the painter's coordinates where PaintHelpSigns draws the help image, once at each
// point.
constexpr QPoint kHelpAt[2] = {{350, 355}, {350, 425}};
// Where the dialog says the link is gone, in dialog units.
constexpr QRect kLinkLineAt(8, 276, 336, 12);
// The captions of "转速标定开启", by the governor mode it stands for.
constexpr const char* kGovernorCalibrate = QT_TRANSLATE_NOOP("AdvancedDialog", "转速标定开启");
constexpr const char* kGovernorHold = QT_TRANSLATE_NOOP("AdvancedDialog", "定速开启");

// Fills the translated range format with both bounds: 0 and 100 give "范围：0 到 100". The lookup runs
// on each call, so the text follows the language installed at that moment.
QString RangeText(int minimum, int maximum) {
  return QCoreApplication::translate("AdvancedDialog", "范围：%1 到 %2").arg(minimum).arg(maximum);
}

}  // namespace

AdvancedDialog::AdvancedDialog(AppContext& context, QWidget* parent)
    : QDialog(parent), context_(context), model_(context.unit()) {
  // The form must exist before BindControls looks up its items, and help_ must be loaded before
  // the fit, because the painter handed to the fit draws it.
  form_.Build(this, AdvancedTemplate());
  BindControls();
  help_ = LoadPngResource(262);
  // OnInitDialog fills, names and wires the controls before the fit, so everything it creates is
  // already in place when the dialog is fitted.
  OnInitDialog();
  scroll_ = FitDialogToScreen(this, AvailableArea(this),
                              [this](QPainter& painter) { PaintHelpSigns(painter); });
  // A non-null scroll area means the scrolled page draws the help signs, so paintEvent must not
  // draw them a second time.
  scrolled_ = scroll_ != nullptr;
  InstallGuideKey(this, [] { return QString::fromLatin1(kGuideAdvanced); });
}

AdvancedDialog::~AdvancedDialog() = default;

void AdvancedDialog::BindControls() {
  // controls_.edits follows AdvancedEdits() index for index; ShowFields and ReadAll depend on that
  // to pair each box with its entry.
  for (const AdvancedEdit& e : AdvancedEdits()) {
    controls_.edits.push_back(form_.Bind<QLineEdit>(e.editId));
  }
  controls_.aux = form_.Bind<QComboBox>(kIdAuxList);
  controls_.condition = form_.Bind<QComboBox>(kIdConditionList);
  controls_.zeroReset = form_.Bind<QPushButton>(kIdZeroReset);
  controls_.governorOff = form_.Bind<QRadioButton>(kIdGovernorOff);
  controls_.governorOn = form_.Bind<QRadioButton>(kIdGovernorOn);
  controls_.governorReset = form_.Bind<QPushButton>(kIdGovernorReset);
  controls_.ok = form_.Bind<QPushButton>(kIdAdvancedOk);
  controls_.cancel = form_.Bind<QPushButton>(kIdAdvancedCancel);
}

int AdvancedDialog::Field(int editId) const {
  const AdvancedEdit* e = FindAdvancedEdit(editId);
  // An editId with no entry in AdvancedEdits() yields 0 without reading the model.
  return e ? model_.Value(e->byte) : 0;
}

void AdvancedDialog::OnInitDialog() {
  QComboBox* aux = controls_.aux;
  // The two entries of each list start empty, and NameControls gives them their texts so a
  // language change can rename them in place. They must exist before ShowFields, whose index check
  // compares against count().
  aux->addItem(QString());
  aux->addItem(QString());
  QComboBox* condition = controls_.condition;
  condition->addItem(QString());
  condition->addItem(QString());
  ShowFields();
  ShowGovernor();

  context_.skin().SkinWindow(this, kSkinDialog);
  // The condition list is usable only while the AUX function in the unit's settings is 0, the same
  // rule that the aux handler and ReloadFromStore apply.
  condition->setEnabled(context_.unit().Settings().Value(AuxFunction) == 0);
  // From here on the unit's reports reach OnSettings and OnLinkState through the subscription kept
  // in subscription_.
  subscription_ = context_.unit().Subscribe(*this);

  // Left of "确定" and "取消": what the pilot confirms here goes nowhere
  // while the link is gone.
  linkLine_ = new QLabel(this);
  linkLine_->setObjectName("linkLine");
  linkLine_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  linkLine_->setStyleSheet(QStringLiteral("color: #c00000; background: transparent;"));
  // The place is given in dialog units of the template's font and converted to pixels, so the line
  // scales with the same font as the rest of the form.
  const TemplateFont font = AdvancedTemplate().font;
  linkLine_->setGeometry(DluToPixelsX(kLinkLineAt.x(), font), DluToPixelsY(kLinkLineAt.y(), font),
                         DluToPixelsX(kLinkLineAt.width(), font),
                         DluToPixelsY(kLinkLineAt.height(), font));
  // Starts visible only while the unit has no live link; OnLinkState shows or hides it afterwards.
  linkLine_->setVisible(!context_.unit().LinkAlive());

  // If the resource does not load, tipIcon_ stays null and NameControls adds every tip without an
  // icon.
  tipIcon_ = QPixmap::fromImage(LoadPngResource(255, "ICON"));
  tips_ = new InfoTip();
  tips_->Create(this);
  // NameControls uses tips_ and linkLine_, so it can run only after both exist.
  NameControls();
  tips_->InstallRelay(this);

  // Only the pilot's own choices act on the unit.
  connect(aux, &QComboBox::activated, this, [this](int i) {
    model_.ChooseAux(i);
    // The condition is chosen by hand only while the AUX channel switches
    // the tail gain; otherwise the unit follows the channel.
    controls_.condition->setEnabled(i == 0);
  });
  connect(condition, &QComboBox::activated, this, [this](int i) { model_.ChooseCondition(i); });
  connect(controls_.zeroReset, &QPushButton::clicked, this,
          [this] { model_.ResetCollectiveZero(); });
  // After a governor reset the boxes are refilled from the model, so the pilot sees the reset
  // values before confirming them.
  connect(controls_.governorReset, &QPushButton::clicked, this, [this] {
    model_.ResetGovernor();
    ShowFields();
  });
  // Choosing off also puts the calibrate caption back on the on button, which ShowGovernor may
  // have set to the hold caption for mode 2.
  connect(controls_.governorOff, &QRadioButton::clicked, this, [this] {
    model_.SetGovernorMode(0);
    SetGovernorOnText(kGovernorCalibrate);
  });
  connect(controls_.governorOn, &QRadioButton::clicked, this,
          [this] { model_.SetGovernorMode(1); });
  connect(controls_.ok, &QPushButton::clicked, this, &AdvancedDialog::accept);
  connect(controls_.cancel, &QPushButton::clicked, this, &AdvancedDialog::reject);
}

void AdvancedDialog::ShowFields(bool reload) {
  const auto edits = AdvancedEdits();
  for (std::size_t i = 0; i < edits.size(); ++i) {
    if (reload && BeingTyped(controls_.edits[i])) continue;  // his until he confirms it
    controls_.edits[i]->setText(QString::number(model_.Value(edits[i].byte)));
  }
  QComboBox* aux = controls_.aux;
  const int auxIndex = model_.AuxIndex();
  // An index the list cannot show, such as 2 when it holds two entries or any negative value,
  // clears the selection (-1) rather than selecting a wrong entry.
  aux->setCurrentIndex(auxIndex >= 0 && auxIndex < aux->count() ? auxIndex : -1);
  QComboBox* condition = controls_.condition;
  const int conditionIndex = model_.ConditionIndex();
  condition->setCurrentIndex(
      conditionIndex >= 0 && conditionIndex < condition->count() ? conditionIndex : -1);
}

void AdvancedDialog::ShowGovernor() {
  // Any other mode changes neither button.
  const int mode = model_.GovernorMode();
  if (mode == 0) {
    controls_.governorOff->setChecked(true);
  } else if (mode == 1 || mode == 2) {
    // Modes 1 and 2 share the on button, and only its caption tells them apart.
    SetGovernorOnText(mode == 1 ? kGovernorCalibrate : kGovernorHold);
    controls_.governorOn->setChecked(true);
  }
}

void AdvancedDialog::SetGovernorOnText(const char* source) {
  // The untranslated source is kept so that NameControls can translate it again after a language
  // change.
  governorOnText_ = source;
  controls_.governorOn->setText(QCoreApplication::translate("AdvancedDialog", source));
}

void AdvancedDialog::NameControls() {
  const char* const aux[] = {QT_TRANSLATE_NOOP("AdvancedDialog", "切换尾桨感度"),
                             QT_TRANSLATE_NOOP("AdvancedDialog", "切换条件")};
  const char* const conditions[] = {QT_TRANSLATE_NOOP("AdvancedDialog", "条件1"),
                                    QT_TRANSLATE_NOOP("AdvancedDialog", "条件2")};
  // Index i pairs the i-th source with the i-th entry that OnInitDialog added; each list holds
  // exactly two entries.
  for (int i = 0; i < 2; ++i) {
    controls_.aux->setItemText(i, QCoreApplication::translate("AdvancedDialog", aux[i]));
    controls_.condition->setItemText(i,
                                     QCoreApplication::translate("AdvancedDialog", conditions[i]));
  }
  // Stays null until ShowGovernor or the off button sets a caption; after that the same source is
  // shown again in the new language.
  if (governorOnText_) SetGovernorOnText(governorOnText_);
  linkLine_->setText(
      QCoreApplication::translate("AdvancedDialog", "VELM尚未连接！更改不会发送到陀螺仪。"));
  linkLine_->setAccessibleName(linkLine_->text());

  // Every box held to a range says it, in its tip (under what the tip
  // explains) and to a screen reader, before a value is ever refused.
  const QPixmap* icon = tipIcon_.isNull() ? nullptr : &tipIcon_;
  for (const AdvancedEdit& e : AdvancedEdits()) {
    QWidget* control = form_.Item(e.editId);
    if (!control) continue;
    QString tip;
    // If several tips name the same box, the last one wins.
    for (const auto& [id, text] : AdvancedTips()) {
      if (id == e.editId) tip = TemplateText(text);
    }
    const AdvancedField* f = FindAdvancedField(e.byte);
    if (f && f->ranged) {
      const QString range = RangeText(f->Minimum(), f->Maximum());
      // A tip "A" with a range of 0 to 100 becomes "A", a line break and "范围：0 到 100"; a box
      // without a tip shows the range alone.
      tip = tip.isEmpty() ? range : tip + QStringLiteral("\r\n") + range;
      control->setAccessibleDescription(range);
    }
    // A box with neither a tip nor a range gets no tool at all.
    if (!tip.isEmpty()) tips_->AddTool(control, tip, icon);
  }
  for (const auto& [id, text] : AdvancedTips()) {
    if (FindAdvancedEdit(id)) continue;  // the boxes' are above
    if (QWidget* control = form_.Item(id)) tips_->AddTool(control, TemplateText(text), icon);
  }
}

void AdvancedDialog::changeEvent(QEvent* event) {
  // tips_ is set only once OnInitDialog has created the tips and linkLine_. A language change that
  // arrives earlier goes only to the base class, because NameControls would use both.
  if (event->type() == QEvent::LanguageChange && tips_) {
    // The template's own texts are retranslated first, then the texts this class sets itself.
    form_.Retranslate();
    NameControls();
  }
  QDialog::changeEvent(event);
}

bool AdvancedDialog::ReadAll() {
  MessageService& messages = context_.messages();
  // AdvancedReadOrder() fixes the order of the reads, and so which refusal the pilot sees first.
  // The two lists in it take their current index without any check.
  for (int id : AdvancedReadOrder()) {
    if (id == kIdConditionList) {
      model_.SetConditionIndex(controls_.condition->currentIndex());
      continue;
    }
    if (id == kIdAuxList) {
      model_.SetAuxIndex(controls_.aux->currentIndex());
      continue;
    }
    const AdvancedEdit* e = FindAdvancedEdit(id);
    const AdvancedField* f = FindAdvancedField(e->byte);
    // The pointer's distance from the start of AdvancedEdits() is the box's index in
    // controls_.edits, which BindControls filled in the same order.
    auto* edit = controls_.edits[static_cast<std::size_t>(e - AdvancedEdits().data())];
    // value starts from the model's value and is passed to ReadIntInRange; after a successful read
    // it is the value that gets stored.
    int value = model_.Value(e->byte);
    // A refusal names the box: the dialog has many.
    const QString field = form_.TemplateName(id);
    const ExchangeResult r =
        f->ranged ? ReadIntInRange(edit, value, f->Minimum(), f->Maximum(), messages, field)
                  : ReadIntInRange(edit, value, INT_MIN, INT_MAX, messages, field);
    if (r != ExchangeResult::kOk) {
      // In a scrolled dialog the refused box is brought into view so the pilot can see which one
      // to correct.
      if (scroll_) scroll_->ensureWidgetVisible(edit);
      return false;
    }
    // Boxes read before a refusal are already in the model; only accept goes on to Apply
    // afterwards.
    model_.SetValue(e->byte, value);
  }
  return true;
}

void AdvancedDialog::accept() {
  // A box that fails keeps the dialog open: nothing is written or sent.
  // While its message waits for the pilot, no reload replaces his text.
  if (accepting_) return;
  // Set around ReadAll because its messages may let further events run. A second press of "确定"
  // meanwhile returns at once, and OnSettings skips reloads.
  accepting_ = true;
  const bool read = ReadAll();
  accepting_ = false;
  if (!read) return;
  // Apply runs only after every box has been read without a refusal.
  model_.Apply();
  QDialog::accept();
}

void AdvancedDialog::ReloadFromStore() {
  model_.Reload();
  // What the unit reported replaces the boxes, but the one the pilot is
  // typing in.
  ShowFields(/*reload=*/true);
  // Keeps the condition list's enabled state in step with the reloaded AUX index, as the aux
  // handler does.
  controls_.condition->setEnabled(model_.AuxIndex() == 0);
}

void AdvancedDialog::OnSettings(const SettingsChange& change) {
  if (accepting_) return;  // the boxes are being read; the unit's values wait
  // Only changes the unit reported, or settled changes, trigger a reload; any other change leaves
  // the boxes as they are.
  if (change.cause == SettingsChange::Cause::kReported || change.settled) ReloadFromStore();
}

void AdvancedDialog::OnLinkState(LinkState state) {
  // Any other state leaves the line's visibility unchanged.
  if (state == LinkState::kLost || state == LinkState::kClosed) linkLine_->show();
  if (state == LinkState::kConnected) linkLine_->hide();
}

void AdvancedDialog::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  if (scrolled_) return;  // the scrolled page draws them beneath the controls
  QPainter painter(this);
  PaintHelpSigns(painter);
}

// Draws the same image at each point of kHelpAt; a null image draws nothing.
void AdvancedDialog::PaintHelpSigns(QPainter& painter) const {
  if (help_.isNull()) return;
  for (const QPoint& at : kHelpAt) painter.drawImage(at, help_);
}

}  // namespace velm
