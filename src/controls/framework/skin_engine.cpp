#include "controls/framework/skin_engine.h"

#include <QApplication>
#include <QFile>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

namespace velm {

bool SkinEngine::Start(const char* resourceName, const char* resourceType) {
  calls_.push_back("start");
  QFile file(QStringLiteral(":/%1/%2").arg(QString::fromLatin1(resourceType),
                                           QString::fromLatin1(resourceName)));
  if (!file.open(QIODevice::ReadOnly)) return false;
  sheet_ = QString::fromUtf8(file.readAll());
  // One base style everywhere, so the skin looks the same on every desktop.
  desktopPalette_ = QApplication::palette();
  if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
    QApplication::setStyle(fusion);
    // The same light colours under a dark desktop theme as under a light
    // one: the skin's pictures and gradients are light.
    QApplication::setPalette(fusion->standardPalette());
  }
  qApp->setStyleSheet(sheet_);
  running_ = true;
  return true;
}

void SkinEngine::SkinWindow(QWidget* window, int type) {
  calls_.push_back("window " + std::to_string(type));
  if (!window) return;
  window->setProperty("skin", type);
  if (type == 218) window->setAttribute(Qt::WA_StyledBackground, true);
  window->style()->unpolish(window);
  window->style()->polish(window);
}

void SkinEngine::SkinSlider(QWidget* slider, int type, int a, int b, int c, int d) {
  calls_.push_back("slider " + std::to_string(type) + "," + std::to_string(a) + "," +
                   std::to_string(b) + "," + std::to_string(c) + "," + std::to_string(d));
  if (slider) slider->setProperty("skinSlider", true);
}

void SkinEngine::Stop() {
  calls_.push_back("stop");
  if (!running_) return;
  running_ = false;
  if (qApp) {
    qApp->setStyleSheet(QString());
    QApplication::setPalette(desktopPalette_);
  }
}

}  // namespace velm
