// A page that edits settings with vertical track bars and edit boxes, over
// a model of settings held to ranges: a drag moves the page's value as it
// goes and asks for it and sends it when the mouse button is let go (a move
// by keys or the wheel once it has rested); a number typed and confirmed
// with Enter is checked, clamped and sent at once.
#pragma once

#include <cstdint>
#include <vector>

#include "models/limited_settings_model.h"
#include "wizard/wizard_page.h"

class QLineEdit;
class QSlider;

namespace velm {

class TrackBarRelease;

class SliderPage : public WizardPage {
 public:
  // The track bar and box of each of the model's settings, in its order.
  struct Field {
    int sliderId;
    int editId;
    int positionBase;  // position = positionBase - value (the largest value at the top)
  };

  int FieldValue(std::size_t i) const { return model_.Value(i); }
  QSlider* Slider(std::size_t i) const { return sliders_[i]; }
  QLineEdit* Edit(std::size_t i) const { return edits_[i]; }
  std::size_t FieldCount() const { return fields_.size(); }

 protected:
  SliderPage(AppContext& context, int templateId, QWidget* parent, LimitedSettingsModel model,
             std::vector<Field> fields);

  // The track bar's range, ticks and position from the field, in the order
  // the page's initialisation calls for.
  void SetUpSlider(std::size_t i, int tick, bool skinFirst);
  // Values from the store, track bars and boxes from the values; sends
  // nothing. A track bar the pilot holds and a box he is typing in keep what
  // he made of them, and while a typed value is being committed nothing is
  // refreshed.
  void RefreshFields();
  // The values into the edit boxes; from a refresh, not into one the pilot
  // is typing in.
  void ShowEdits();
  void RefreshEdits();
  // Whether a typed value is being committed (its message box may be open).
  bool Committing() const { return committing_; }

  void OnInitDialog() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnMoved(std::size_t i);
  void OnReleased(QSlider* slider);
  void Commit(std::size_t i);
  int PositionOf(std::size_t i) const { return fields_[i].positionBase - model_.Value(i); }

  LimitedSettingsModel model_;
  std::vector<Field> fields_;
  std::vector<QSlider*> sliders_;  // bound in the order of the fields
  std::vector<QLineEdit*> edits_;
  TrackBarRelease* release_ = nullptr;
  bool committing_ = false;
  bool refreshWaiting_ = false;  // a report came while a commit was under way
  std::vector<bool> enterPressed_;  // Enter went down in the box
};

}  // namespace velm
