// Placeholder: the image button is being written.
#pragma once
#include <QPushButton>
namespace velm {
class CPngButton : public QPushButton {
 public:
  explicit CPngButton(QWidget* parent = nullptr) : QPushButton(parent) {}
  void SetImage(unsigned, const char* = "PNG") {}
  void SetSelected(int s) { selected_ = s; }
  int Selected() const { return selected_; }
 private:
  int selected_ = 0;
};
}  // namespace velm
