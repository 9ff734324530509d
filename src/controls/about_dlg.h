// The About box.
#pragma once

#include <QDialog>

#include "controls/dialog_form.h"

namespace velm {

class CAboutDlg : public QDialog {
 public:
  explicit CAboutDlg(QWidget* parent = nullptr);
  // Read-only access to the form the constructor built.
  const DialogForm& Form() const { return form_; }

 private:
  DialogForm form_;
};

}  // namespace velm
