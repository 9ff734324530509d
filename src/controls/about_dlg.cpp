/*
 * Builds the About box from a fixed dialog template: an icon, a version label and a default OK
 * button with id 1. That button is looked up after Build and closes the dialog through accept.
 */
#include "controls/about_dlg.h"

#include <QPushButton>

namespace velm {
namespace {

// Controls with id -1 are never looked up; only the button has an id.
const ControlSpec kAboutControls[] = {
    {-1, ControlKind::kIcon, "128", 11, 17, 20, 20},
    {-1, ControlKind::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "VELM调试软件4.0版"), 40, 13, 119, 8},
    {1, ControlKind::kDefPushButton, QT_TRANSLATE_NOOP("DialogTemplate", "确定"), 178, 7, 50, 14},
};

const DialogTemplate kAboutTemplate = {
    100, QT_TRANSLATE_NOOP("DialogTemplate", "关于VELM4.0"), TemplateFont::kSimSun9, 235, 55, kAboutControls, std::size(kAboutControls)};

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
  // Removes the title-bar help button.
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  form_.Build(this, kAboutTemplate);
  if (auto* ok = form_.ItemAs<QPushButton>(1)) connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace velm
