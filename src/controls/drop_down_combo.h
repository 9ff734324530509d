// A drop-down list that tells its owner just before the list opens, so the
// owner can fill it afresh. Closed, it shows an item's short name when the
// item has one (ShortTextRole), shortened in the middle to fit; the open
// list shows every item whole.
#pragma once

#include <QComboBox>
#include <functional>

namespace velm {

class DropDownComboBox : public QComboBox {
 public:
  static constexpr int kShortTextRole = Qt::UserRole + 1;

  using QComboBox::QComboBox;
  std::function<void()> beforePopup;

  void showPopup() override {
    if (beforePopup) beforePopup();
    QComboBox::showPopup();
  }

  // What the closed box shows.
  QString ShownText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace velm
