/*
 * Builds the About box from a static control template through DialogForm and connects the default
 * button, id 1, to accept. The version label's template text is empty, so ShowVersion writes the
 * version and build date into it. On a language change the form retranslates its template texts,
 * and then the version line is written again in the new language.
 */
#include "controls/framework/about_dialog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include "velm_version.h"

namespace velm {
namespace {

const ControlSpec kAboutControls[] = {
    {-1, ControlKind::kIcon, "128", 11, 17, 20, 20},
    {-1, ControlKind::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "VELM调试软件4.0版"), 40, 13, 119,
     8},
    {1, ControlKind::kDefPushButton, QT_TRANSLATE_NOOP("DialogTemplate", "确定"), 178, 7, 50, 14},
    // The program's version and build date, for questions to support.
    {kIdAboutVersion, ControlKind::kLabel, "", 40, 27, 130, 8},
};

const DialogTemplate kAboutTemplate = {100,
                                       QT_TRANSLATE_NOOP("DialogTemplate", "关于VELM4.0"),
                                       TemplateFont::kSimSun9,
                                       235,
                                       55,
                                       kAboutControls,
                                       std::size(kAboutControls)};

}  // namespace

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  form_.Build(this, kAboutTemplate);
  // Connected only when ItemAs yields a push button for id 1.
  if (auto* ok = form_.ItemAs<QPushButton>(1))
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  ShowVersion();
}

void AboutDialog::ShowVersion() {
  if (auto* version = form_.ItemAs<QLabel>(kIdAboutVersion)) {
    version->setText(QCoreApplication::translate("AboutDialog", "版本 %1，%2 构建")
                         .arg(QLatin1String(kVelmVersion), QLatin1String(kVelmBuildDate)));
    // The accessible name carries the same text, so assistive tools read out the version.
    version->setAccessibleName(version->text());
  }
}

void AboutDialog::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    form_.Retranslate();
    // Runs after Retranslate, so the version line is the last text set on the label.
    ShowVersion();
  }
  QDialog::changeEvent(event);
}

}  // namespace velm
