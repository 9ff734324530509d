// A page that edits settings with vertical track bars and edit boxes: a
// drag updates the page and the record as it goes and puts the value into
// the image and sends it when the mouse button is let go (a move by keys or
// the wheel once it has rested); a number typed and confirmed with Enter is
// checked, clamped and sent at once.
#pragma once

#include <cstdint>
#include <vector>

#include "wizard/wizard_page.h"

class QLineEdit;
class QSlider;

namespace velm {

class TrackBarRelease;

class SliderPage : public WizardPage {
 public:
  struct Field {
    int sliderId;
    int editId;
    int minimum;
    int maximum;
    int positionBase;  // position = positionBase - value (the largest value at the top)
    std::int8_t SettingsRecord::*record;
    std::size_t imageByte;
    int value = 0;  // the page's own copy
  };

  int FieldValue(std::size_t i) const { return fields_[i].value; }
  QSlider* Slider(std::size_t i) const;
  QLineEdit* Edit(std::size_t i) const;
  std::size_t FieldCount() const { return fields_.size(); }

 protected:
  // `enterWritesRecord`: a confirmed number goes into the record as well as
  // the image (otherwise the image only, and the record follows once the
  // unit has answered).
  SliderPage(AppContext& context, int templateId, QWidget* parent, std::vector<Field> fields,
             bool enterWritesRecord);

  // The track bar's range, ticks and position from the field, in the order
  // the page's initialisation calls for.
  void SetUpSlider(std::size_t i, int tick, bool skinFirst);
  // Fields from the record, track bars and boxes from the fields; sends
  // nothing.
  void RefreshFields();
  // The fields into the edit boxes.
  void ShowEdits();

  void OnInitDialog() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnMoved(std::size_t i);
  void OnReleased(QSlider* slider);
  void Commit(std::size_t i);
  int PositionOf(const Field& f) const { return f.positionBase - f.value; }

  std::vector<Field> fields_;
  bool enterWritesRecord_;
  TrackBarRelease* release_ = nullptr;
};

}  // namespace velm
