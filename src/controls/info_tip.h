// Placeholder: the info tip is being written.
#pragma once
#include <QWidget>
namespace velm {
class CInfoTip : public QWidget {
 public:
  CInfoTip() : QWidget(nullptr) {}
};
}  // namespace velm
