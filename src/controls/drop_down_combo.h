// A drop-down list that tells its owner just before the list opens, so the
// owner can fill it afresh.
#pragma once

#include <QComboBox>
#include <functional>

namespace velm {

class DropDownComboBox : public QComboBox {
 public:
  using QComboBox::QComboBox;
  std::function<void()> beforePopup;

  void showPopup() override {
    if (beforePopup) beforePopup();
    QComboBox::showPopup();
  }
};

}  // namespace velm
