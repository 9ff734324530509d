// What a screen reader hears on the main form, and the order Tab takes
// through it.
#include <QCoreApplication>
#include <QLabel>
#include <QWidget>
#include <utility>
#include <vector>

#include "controls/png_button.h"
#include "panel/dorvan_view.h"
#include "panel/main_form_template.h"

namespace velm {
namespace {

QString Text(const char* source) {
  return QCoreApplication::translate("CDorvanView", source);
}

// Every slider and the box beneath it, by group and label, in the order Tab
// takes them: each group's columns left to right.
struct ValueName {
  int sliderId;
  int editId;
  const char* name;
};
constexpr ValueName kMainRotorValues[] = {
    {1010, 1014, QT_TRANSLATE_NOOP("CDorvanView", "滚转 敏捷性")},
    {1013, 1015, QT_TRANSLATE_NOOP("CDorvanView", "滚转 感度")},
    {1002, 1004, QT_TRANSLATE_NOOP("CDorvanView", "俯仰 敏捷性")},
    {1003, 1005, QT_TRANSLATE_NOOP("CDorvanView", "俯仰 感度")},
};
constexpr ValueName kTailRotorValues[] = {
    {1011, 1016, QT_TRANSLATE_NOOP("CDorvanView", "尾旋翼 左自旋速度")},
    {1025, 1128, QT_TRANSLATE_NOOP("CDorvanView", "尾旋翼 右自旋速度")},
    {1012, 1017, QT_TRANSLATE_NOOP("CDorvanView", "尾旋翼 感度")},
};

// The preset buttons show their names only in their pictures.
constexpr std::pair<int, const char*> kPresetNames[] = {
    {1006, QT_TRANSLATE_NOOP("CDorvanView", "初学者模式")},
    {1007, QT_TRANSLATE_NOOP("CDorvanView", "F-3C模式")},
    {1008, QT_TRANSLATE_NOOP("CDorvanView", "温柔3D模式")},
    {1018, QT_TRANSLATE_NOOP("CDorvanView", "激烈3D模式")},
    {1019, QT_TRANSLATE_NOOP("CDorvanView", "3D极限模式")},
};

// Controls whose own text does not say what they act on.
constexpr std::pair<int, const char*> kButtonNames[] = {
    {kIdResetMain, QT_TRANSLATE_NOOP("CDorvanView", "重置 主旋翼")},
    {kIdResetTail, QT_TRANSLATE_NOOP("CDorvanView", "重置 尾旋翼")},
    {kIdPortList, QT_TRANSLATE_NOOP("CDorvanView", "端口")},
    {kIdFirmwareOpen, QT_TRANSLATE_NOOP("CDorvanView", "固件升级 打开")},
    {kIdFirmwareStart, QT_TRANSLATE_NOOP("CDorvanView", "固件升级 开始升级")},
};

// The right-hand column, top to bottom, the port list before the button
// that opens it.
constexpr int kRightColumn[] = {kIdPortList, kIdConnect,      kIdWizard,       kIdAdvanced,
                                kIdResetAll, kIdFirmwareOpen, kIdFirmwareStart};

}  // namespace

void CDorvanView::SetAccessibleNames() {
  std::vector<QWidget*> order;
  auto take = [&](int id, const char* name) {
    QWidget* control = form_.Item(id);
    if (!control) return;
    if (name) control->setAccessibleName(Text(name));
    if (control->focusPolicy() & Qt::TabFocus) order.push_back(control);
  };
  for (const auto& [id, name] : kPresetNames) take(id, name);
  for (const ValueName& v : kMainRotorValues) {
    take(v.sliderId, v.name);
    take(v.editId, v.name);
  }
  take(kIdResetMain, nullptr);
  for (const ValueName& v : kTailRotorValues) {
    take(v.sliderId, v.name);
    take(v.editId, v.name);
  }
  take(kIdResetTail, nullptr);
  for (const auto& [id, name] : kButtonNames) {
    if (QWidget* control = form_.Item(id)) control->setAccessibleName(Text(name));
  }
  for (int id : kRightColumn) take(id, nullptr);
  // Screen readers on Linux name a list by the label that it is the buddy
  // of, not by its own name: the label "端口" stands just before it.
  const std::vector<QWidget*>& all = form_.Controls();
  for (std::size_t k = 1; k < all.size(); ++k) {
    if (all[k] != form_.Item(kIdPortList)) continue;
    if (auto* label = qobject_cast<QLabel*>(all[k - 1])) label->setBuddy(all[k]);
  }
  for (std::size_t k = 1; k < order.size(); ++k) QWidget::setTabOrder(order[k - 1], order[k]);

  // The three lamps are painted by the form; a still label over them carries
  // the link's state for those who cannot see them.
  if (!lamps_) {
    lamps_ = new QLabel(this);
    lamps_->setObjectName(QStringLiteral("lamps"));
    lamps_->setGeometry(QRect(QPoint(820, 15), QPoint(909, 44)));
    lamps_->setAttribute(Qt::WA_TransparentForMouseEvents);
    lamps_->setFocusPolicy(Qt::NoFocus);
    lamps_->show();
  }
  NameLamps();
}

void CDorvanView::NameLamps() {
  if (!lamps_) return;
  lamps_->setAccessibleName(
      link_.Connected() ? QCoreApplication::translate("CDorvanView", "VELM陀螺仪已连接！")
                        : QCoreApplication::translate("CDorvanView", "VELM尚未连接！"));
}

}  // namespace velm
