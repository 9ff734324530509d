#include "controls/framework/dialog_form.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabBar>
#include <algorithm>
#include <cstdio>

#include "controls/drop_down_combo.h"
#include "controls/png_button.h"
#include "controls/png_resource.h"
#include "controls/track_bar.h"

namespace velm {

QFont TemplateQFont(TemplateFont font) {
  // The templates were laid out for SimSun and Tahoma; these CJK faces have
  // glyphs of the same cell size at these pixel sizes.
  QFont f;
  f.setFamilies({QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("WenQuanYi Zen Hei"),
                 QStringLiteral("Noto Sans CJK SC"), QStringLiteral("DejaVu Sans")});
  switch (font) {
    case TemplateFont::kSimSun10:
      f.setPixelSize(12);
      break;
    case TemplateFont::kTahoma10:
      f.setPixelSize(12);
      break;
    case TemplateFont::kSimSun12:
      f.setPixelSize(14);
      break;
    case TemplateFont::kSystem10:
      f.setPixelSize(13);
      f.setBold(true);
      break;
    case TemplateFont::kSimSun9:
      f.setPixelSize(11);
      break;
  }
  return f;
}

QString TemplateText(const char* text) {
  if (!text || !*text) return QString();
  return QCoreApplication::translate("DialogTemplate", text);
}

int TrackBarPosition(const QSlider* slider) {
  if (slider->orientation() == Qt::Horizontal) return slider->sliderPosition();
  return slider->minimum() + slider->maximum() - slider->sliderPosition();
}

void SetTrackBarPosition(QSlider* slider, int position) {
  // Moved from code, not by the user: a slider reports even this as an
  // action, which would run the handlers meant for the user's moves.
  const QSignalBlocker quiet(slider);
  if (slider->orientation() == Qt::Horizontal) {
    slider->setSliderPosition(position);
  } else {
    slider->setSliderPosition(slider->minimum() + slider->maximum() - position);
  }
}

namespace {

// Whether `wanted` lies inside the template's `area` and keeps clear of
// every other control: it may lie inside a frame that holds `label`, but it
// covers no other control and crosses no frame's border.
bool RoomIsFree(const QWidget* label, const QRect& wanted, const std::vector<QWidget*>& controls,
                const QRect& area) {
  if (!area.contains(wanted)) return false;
  for (const QWidget* other : controls) {
    if (other == label || other->isHidden()) continue;
    const QRect r = other->geometry();
    if (qobject_cast<const QGroupBox*>(other)) {
      if (r.contains(label->geometry()) ? !r.contains(wanted) : r.intersects(wanted)) return false;
    } else if (r.intersects(wanted)) {
      return false;
    }
  }
  return true;
}

// The templates are laid out for the Chinese texts. A translated one-line
// static that is wider than its box takes free room beside it, on the side
// its alignment allows; when there is none it shows what fits and carries
// the whole text as its tip. Chinese texts are never touched.
void FitTranslatedStatic(QLabel* label, const std::vector<QWidget*>& controls, const QRect& area) {
  const QRect box = label->geometry();
  const int margins = box.width() - label->contentsRect().width();
  const int need = label->fontMetrics().horizontalAdvance(label->text()) + margins + 1;
  if (need <= box.width()) return;
  const int extra = need - box.width();
  const QRect right(box.left(), box.top(), need, box.height());
  const QRect left(box.left() - extra, box.top(), need, box.height());
  const QRect both(box.left() - extra / 2, box.top(), need, box.height());
  const Qt::Alignment align = label->alignment();
  std::vector<std::pair<QRect, Qt::Alignment>> tries;
  if (align & Qt::AlignHCenter) tries.push_back({both, Qt::AlignHCenter});
  if (align & Qt::AlignRight) tries.push_back({left, Qt::AlignRight});
  tries.push_back({right, align});
  // Grown to the left, a left-aligned static keeps its right edge where
  // the control it names begins.
  if (!(align & Qt::AlignRight)) tries.push_back({left, Qt::AlignRight});
  for (const auto& [wanted, alignment] : tries) {
    if (RoomIsFree(label, wanted, controls, area)) {
      label->setGeometry(wanted);
      label->setAlignment((label->alignment() & ~Qt::AlignHorizontal_Mask) | alignment);
      return;
    }
  }
  label->setToolTip(label->text());
  label->setText(label->fontMetrics().elidedText(label->text(), Qt::ElideRight,
                                                 label->contentsRect().width()));
}

// The text a control shows, and how it is set, for the kinds of control a
// template gives a text.
QString ShownText(const QWidget* w) {
  if (auto* label = qobject_cast<const QLabel*>(w)) return label->text();
  if (auto* group = qobject_cast<const QGroupBox*>(w)) return group->title();
  if (auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
  return {};
}

void SetShownText(QWidget* w, const QString& text) {
  if (auto* label = qobject_cast<QLabel*>(w)) {
    label->setText(text);
  } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
    group->setTitle(text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    button->setText(text);
  }
}

bool HasTemplateText(ControlKind kind) {
  switch (kind) {
    case ControlKind::kGroupBox:
    case ControlKind::kLabel:
    case ControlKind::kPushButton:
    case ControlKind::kDefPushButton:
    case ControlKind::kPngButton:
    case ControlKind::kCheckBox:
    case ControlKind::kRadioButton:
      return true;
    default:
      return false;
  }
}

Qt::Alignment TemplateAlignment(const ControlSpec& spec) {
  if (spec.style & kStyleCentre) return Qt::AlignHCenter;
  if (spec.style & kStyleRight) return Qt::AlignRight;
  return Qt::AlignLeft;
}

}  // namespace

QRect DialogForm::PixelRect(const ControlSpec& spec) const {
  const TemplateFont font = template_ ? template_->font : TemplateFont::kSimSun10;
  return QRect(DluToPixelsX(spec.x, font), DluToPixelsY(spec.y, font),
               DluToPixelsX(spec.width, font), DluToPixelsY(spec.height, font));
}

QWidget* DialogForm::Create(const ControlSpec& spec, QWidget* host) {
  const QString text = TemplateText(spec.text);
  const Qt::Alignment align = TemplateAlignment(spec);

  switch (spec.kind) {
    case ControlKind::kGroupBox:
      return new QGroupBox(text, host);
    case ControlKind::kLabel: {
      auto* label = new QLabel(text, host);
      label->setAlignment(align | Qt::AlignTop);
      // Statics taller than one line wrap their words.
      label->setWordWrap(spec.height >= 16);
      return label;
    }
    case ControlKind::kPushButton:
    case ControlKind::kDefPushButton: {
      auto* button = new QPushButton(text, host);
      button->setAutoDefault(false);
      button->setDefault(spec.kind == ControlKind::kDefPushButton);
      return button;
    }
    case ControlKind::kPngButton: {
      auto* button = new PngButton(host);
      button->setText(text);  // the caption serves as the tip text
      return button;
    }
    case ControlKind::kEdit: {
      auto* edit = new QLineEdit(text, host);
      edit->setAlignment(align | Qt::AlignVCenter);
      edit->setReadOnly(spec.style & kStyleReadOnly);
      return edit;
    }
    case ControlKind::kComboDropDown:
      return new DropDownComboBox(host);
    case ControlKind::kTrackBarVert:
    case ControlKind::kTrackBarHorz: {
      auto* slider = new TrackBar(
          spec.kind == ControlKind::kTrackBarVert ? Qt::Vertical : Qt::Horizontal, host);
      // A vertical track bar's positions run from the top down; Qt's
      // vertical slider counts from the bottom up. TrackBarPosition and
      // SetTrackBarPosition translate.
      if (spec.style & kStyleTicksBoth) slider->setTickPosition(QSlider::TicksBothSides);
      return slider;
    }
    case ControlKind::kCheckBox:
      return new QCheckBox(text, host);
    case ControlKind::kRadioButton:
      return new QRadioButton(text, host);
    case ControlKind::kIcon: {
      auto* label = new QLabel(host);
      label->setPixmap(QPixmap::fromImage(LoadPngResource(text.toUInt(), "ICON")));
      label->setScaledContents(true);
      return label;
    }
    case ControlKind::kProgressBar: {
      auto* bar = new QProgressBar(host);
      bar->setTextVisible(false);
      return bar;
    }
    case ControlKind::kTabControl:
      return new QTabBar(host);
  }
  return new QWidget(host);
}

void DialogForm::Build(QWidget* host, const DialogTemplate& dialog) {
  template_ = &dialog;
  host_ = host;
  host->setFont(TemplateQFont(dialog.font));
  const QSize size(DluToPixelsX(dialog.width, dialog.font),
                   DluToPixelsY(dialog.height, dialog.font));
  if (dialog.caption && *dialog.caption) {
    caption_ = TemplateText(dialog.caption);
    host->setWindowTitle(caption_);
    host->setFixedSize(size);
  } else {
    // A child form may be given more room than its template; it fills it.
    host->setMinimumSize(size);
  }

  std::vector<QWidget*> frames;
  std::vector<QLabel*> translated;  // one-line statics that show a translation
  for (std::size_t i = 0; i < dialog.count; ++i) {
    const ControlSpec& spec = dialog.controls[i];
    auto bound = factories_.find(spec.id);
    QWidget* w = bound != factories_.end() && spec.id != -1 ? bound->second(host) : nullptr;
    Given given;
    if (!w) {
      w = Create(spec, host);
      given.ownText = HasTemplateText(spec.kind);
    }
    given_.push_back(given);
    QRect r = PixelRect(spec);
    if (spec.kind == ControlKind::kComboDropDown) {
      // The template's height includes the dropped list.
      r.setHeight(std::min(r.height(), w->sizeHint().height()));
    }
    w->setGeometry(r);
    w->setObjectName(QStringLiteral("ctl%1").arg(spec.id));
    // A control whose text says what it is keeps no name of its own: screen
    // readers then read its text, and so follow it when it changes.
    if (spec.accessibleName && *spec.accessibleName) {
      w->setAccessibleName(TemplateText(spec.accessibleName));
    }
    w->setProperty("ctlId", spec.id);
    if (spec.style & kStyleDisabled) w->setEnabled(false);
    if (spec.style & kStyleHidden) w->hide();
    if (spec.kind == ControlKind::kGroupBox) frames.push_back(w);
    auto* label = qobject_cast<QLabel*>(w);
    if (label && spec.kind == ControlKind::kLabel && !label->wordWrap() &&
        label->text() != QString::fromUtf8(spec.text ? spec.text : "")) {
      translated.push_back(label);
    }
    all_.push_back(w);
    if (spec.id != -1) byId_[spec.id] = w;
  }
  for (QLabel* label : translated) FitTranslatedStatic(label, all_, QRect(QPoint(), size));
  for (std::size_t i = 0; i < all_.size(); ++i) NoteGiven(i);
  // Frames stay beneath the controls they surround.
  for (QWidget* f : frames) f->lower();
}

void DialogForm::NoteGiven(std::size_t i) {
  Given& given = given_[i];
  const QWidget* w = all_[i];
  if (given.ownText) given.text = ShownText(w);
  given.name = w->accessibleName();
  given.tip = w->toolTip();
}

void DialogForm::Retranslate() {
  if (!template_ || !host_) return;
  const DialogTemplate& dialog = *template_;
  if (dialog.caption && *dialog.caption && host_->windowTitle() == caption_) {
    caption_ = TemplateText(dialog.caption);
    host_->setWindowTitle(caption_);
  }
  const QSize size(DluToPixelsX(dialog.width, dialog.font),
                   DluToPixelsY(dialog.height, dialog.font));
  std::vector<QLabel*> translated;
  std::vector<std::size_t> texts;
  for (std::size_t i = 0; i < all_.size() && i < dialog.count; ++i) {
    const ControlSpec& spec = dialog.controls[i];
    QWidget* w = all_[i];
    Given& given = given_[i];
    if (spec.accessibleName && *spec.accessibleName && w->accessibleName() == given.name) {
      given.name = TemplateText(spec.accessibleName);
      w->setAccessibleName(given.name);
    }
    if (!given.ownText || ShownText(w) != given.text) continue;
    const QString text = TemplateText(spec.text);
    auto* label = qobject_cast<QLabel*>(w);
    if (label && spec.kind == ControlKind::kLabel) {
      // Back to the template's place before it is fitted again.
      if (!given.tip.isEmpty() && w->toolTip() == given.tip) label->setToolTip(QString());
      label->setGeometry(PixelRect(spec));
      label->setAlignment(TemplateAlignment(spec) | Qt::AlignTop);
      if (!label->wordWrap() && text != QString::fromUtf8(spec.text ? spec.text : "")) {
        translated.push_back(label);
      }
    }
    SetShownText(w, text);
    texts.push_back(i);
  }
  for (QLabel* label : translated) FitTranslatedStatic(label, all_, QRect(QPoint(), size));
  // Only what the form set now is the form's to set again next time.
  for (std::size_t i : texts) {
    given_[i].text = ShownText(all_[i]);
    given_[i].tip = all_[i]->toolTip();
  }
}

QString DialogForm::TemplateName(int id) const {
  if (!template_) return {};
  for (std::size_t i = 0; i < template_->count; ++i) {
    const ControlSpec& spec = template_->controls[i];
    if (spec.id == id && spec.accessibleName && *spec.accessibleName) {
      return TemplateText(spec.accessibleName);
    }
  }
  return {};
}

QWidget* DialogForm::Item(int id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : it->second.data();
}

void DialogForm::NoteBindError(int id) {
  bindErrors_.push_back(id);
  std::fprintf(stderr, "velm: template %d has no control %d of the kind bound\n",
               template_ ? template_->id : 0, id);
}

int DialogForm::IdOf(const QWidget* control) const {
  return control ? control->property("ctlId").toInt() : 0;
}

}  // namespace velm
