// The multirotor and fixed-wing dialog: turns the unit into the controller
// of a plus or X quadcopter, an aeroplane or a delta wing, and sets for it
// the four servo directions, the three correction directions and a trim for
// each of the four outputs. Every click is sent at once; closing, whichever
// way, ends a pirouette-direction check the unit may be running. What it
// shows follows the store, so a setting the unit did not take shows as the
// unit kept it.
#pragma once

#include <QDialog>
#include <QImage>
#include <array>
#include <cstdint>

#include "controls/framework/dialog_form.h"
#include "controls/theme_helper.h"
#include "link/unit.h"
#include "models/airframe_model.h"

class QLabel;
class QPainter;
class QPushButton;
class QRadioButton;

namespace velm {

class AppContext;
class ChannelBar;

class AirframeDialog : public QDialog, public LinkSubscriber {
 public:
  AirframeDialog(AppContext& context, QWidget* parent);

  const DialogForm& Form() const { return form_; }
  int LayoutIndex() const;  // -1: none chosen
  int Trim(int channel) const { return model_.Trim(channel); }
  ChannelBar* Bar(int channel) const { return bars_[static_cast<std::size_t>(channel - 1)]; }
  // The output's trim as a number beside its bar.
  QLabel* Value(int channel) const { return values_[static_cast<std::size_t>(channel - 1)]; }

  // "退出" (and Enter), and Cancel (Escape, the close box): both end the
  // check first.
  void accept() override;
  void reject() override;


  // LinkSubscriber: the layout, directions and trims as the store holds them.
  void OnSettings(const SettingsChange& change) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  // Another language: the template's texts, the directions' captions and
  // the pictures with words in it.
  void changeEvent(QEvent* event) override;

 private:
  // The four layout pictures, on the dialog or on its scrolled page.
  void PaintPictures(QPainter& painter) const;
  void OnInitDialog();
  void ShowDirection(std::size_t i);
  void ShowTrim(int channel);
  void LoadPictures();
  // Everything from the store.
  void ShowAll();

  AppContext& context_;
  AirframeModel model_;
  DialogForm form_;
  ThemeHelper theme_;
  std::array<QRadioButton*, 4> layouts_{};
  std::array<QPushButton*, 7> directions_{};  // in the model's order
  std::array<ChannelBar*, AirframeModel::kOutputs> bars_{};
  std::array<QLabel*, AirframeModel::kOutputs> values_{};
  std::array<QImage, 4> pictures_;
  bool scrolled_ = false;
  bool closing_ = false;
  Unit::Subscription subscription_;
};

}  // namespace velm
