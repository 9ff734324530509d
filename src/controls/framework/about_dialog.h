// The About box.
#pragma once

#include <QDialog>

#include "controls/framework/dialog_form.h"

namespace velm {

// The static that shows the version and the build date.
inline constexpr int kIdAboutVersion = 1002;

class AboutDialog : public QDialog {
 public:
  explicit AboutDialog(QWidget* parent = nullptr);
  const DialogForm& Form() const { return form_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void ShowVersion();

  DialogForm form_;
};

}  // namespace velm
