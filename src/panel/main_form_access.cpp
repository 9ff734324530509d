// What a screen reader hears on the main form, and the order Tab takes
// through it.
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QWidget>
#include <initializer_list>
#include <vector>

#include "controls/drop_down_combo.h"
#include "controls/png_button.h"
#include "panel/main_form.h"
#include "panel/main_form_template.h"

namespace velm {
namespace {

QString Text(const char* source) {
  return QCoreApplication::translate("MainForm", source);
}

// Every slider and the box beneath it, by group and label, in the order Tab
// takes them: each group's columns left to right.
struct ValueName {
  PanelValue value;
  const char* name;
};
constexpr ValueName kMainRotorValues[] = {
    {kRollAgility, QT_TRANSLATE_NOOP("MainForm", "滚转 敏捷性")},
    {kRollGain, QT_TRANSLATE_NOOP("MainForm", "滚转 感度")},
    {kPitchAgility, QT_TRANSLATE_NOOP("MainForm", "俯仰 敏捷性")},
    {kPitchGain, QT_TRANSLATE_NOOP("MainForm", "俯仰 感度")},
};
constexpr ValueName kTailRotorValues[] = {
    {kYawAgility, QT_TRANSLATE_NOOP("MainForm", "尾旋翼 左自旋速度")},
    {kYawRight, QT_TRANSLATE_NOOP("MainForm", "尾旋翼 右自旋速度")},
    {kYawGain, QT_TRANSLATE_NOOP("MainForm", "尾旋翼 感度")},
};

// The preset buttons show their names only in their pictures.
constexpr const char* kPresetNames[kPresetCount] = {
    QT_TRANSLATE_NOOP("MainForm", "初学者模式"), QT_TRANSLATE_NOOP("MainForm", "F-3C模式"),
    QT_TRANSLATE_NOOP("MainForm", "温柔3D模式"), QT_TRANSLATE_NOOP("MainForm", "激烈3D模式"),
    QT_TRANSLATE_NOOP("MainForm", "3D极限模式"),
};

}  // namespace

QString PanelValueName(std::size_t value) {
  for (const ValueName& v : kMainRotorValues) {
    if (v.value == value) return Text(v.name);
  }
  for (const ValueName& v : kTailRotorValues) {
    if (v.value == value) return Text(v.name);
  }
  return {};
}

void MainForm::SetAccessibleNames() {
  const MainFormControls& c = controls_;
  std::vector<QWidget*> order;
  auto take = [&](QWidget* control, const char* name) {
    if (name) control->setAccessibleName(Text(name));
    if (control->focusPolicy() & Qt::TabFocus) order.push_back(control);
  };
  for (std::size_t p = 0; p < kPresetCount; ++p) take(c.presets[p], kPresetNames[p]);
  for (const ValueName& v : kMainRotorValues) {
    take(c.sliders[v.value], v.name);
    take(c.edits[v.value], v.name);
  }
  take(c.resetMain, nullptr);
  for (const ValueName& v : kTailRotorValues) {
    take(c.sliders[v.value], v.name);
    take(c.edits[v.value], v.name);
  }
  take(c.resetTail, nullptr);
  // Controls whose own text does not say what they act on.
  c.resetMain->setAccessibleName(Text(QT_TRANSLATE_NOOP("MainForm", "重置 主旋翼")));
  c.resetTail->setAccessibleName(Text(QT_TRANSLATE_NOOP("MainForm", "重置 尾旋翼")));
  c.ports->setAccessibleName(Text(QT_TRANSLATE_NOOP("MainForm", "端口")));
  c.firmwareOpen->setAccessibleName(Text(QT_TRANSLATE_NOOP("MainForm", "固件升级 打开")));
  c.firmwareStart->setAccessibleName(Text(QT_TRANSLATE_NOOP("MainForm", "固件升级 开始升级")));
  // The right-hand column, top to bottom, the port list before the button
  // that opens it.
  for (QWidget* control : std::initializer_list<QWidget*>{
           c.ports, c.connect, c.wizard, c.advanced, c.resetAll, c.firmwareOpen, c.firmwareStart}) {
    take(control, nullptr);
  }
  // Screen readers on Linux name a list by the label that it is the buddy
  // of, not by its own name: the label "端口" stands just before it.
  const std::vector<QWidget*>& all = form_.Controls();
  for (std::size_t k = 1; k < all.size(); ++k) {
    if (all[k] != c.ports) continue;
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

void MainForm::NameLamps() {
  if (!lamps_) return;
  lamps_->setAccessibleName(link_.Connected()
                                ? QCoreApplication::translate("MainForm", "VELM陀螺仪已连接！")
                                : QCoreApplication::translate("MainForm", "VELM尚未连接！"));
}

}  // namespace velm
