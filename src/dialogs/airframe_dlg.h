// The multirotor and fixed-wing dialog: turns the unit into the controller
// of a plus or X quadcopter, an aeroplane or a delta wing, and sets for it
// the four servo directions, the three correction directions and a trim for
// each of the four outputs. Every click is sent at once; closing, whichever
// way, ends a pirouette-direction check the unit may be running. It never
// takes the link's notifications.
#pragma once

#include <QDialog>
#include <QImage>
#include <array>
#include <cstdint>

#include "controls/framework/dialog_form.h"
#include "controls/theme_helper.h"
#include "link/settings_image.h"

class QPainter;

namespace velm {

class AppContext;
class CChannelBar;

class CAirframeDlg : public QDialog {
 public:
  CAirframeDlg(AppContext& context, QWidget* parent);

  const DialogForm& Form() const { return form_; }
  int LayoutIndex() const { return layout_; }  // -1: none chosen
  int Trim(int channel) const { return trims_[static_cast<std::size_t>(channel - 1)]; }
  CChannelBar* Bar(int channel) const;

  // "退出" (and Enter), and Cancel (Escape, the close box): both end the
  // check first.
  void accept() override;
  void reject() override;

  static constexpr int kTrimLimit = 124;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The four layout pictures, on the dialog or on its scrolled page.
  void PaintPictures(QPainter& painter) const;
  bool scrolled_ = false;
  struct Direction {
    int buttonId;
    const char* normal;
    const char* reversed;
    std::int8_t SettingsRecord::*record;
    std::size_t imageByte;
    std::int8_t value;
  };

  void OnInitDialog();
  void OnLayout(int index);
  void OnDirection(Direction& d);
  void TrimStep(int channel, int up);
  void ShowDirection(const Direction& d);
  void EndCheck();

  AppContext& context_;
  DialogForm form_;
  CThemeHelper theme_;
  int layout_ = -1;
  std::array<Direction, 7> directions_;
  std::array<int, 4> trims_{};
  std::array<QImage, 4> pictures_;
  bool closing_ = false;
};

}  // namespace velm
