/*
 * Holds the seven panel values between the sliders and the unit's settings image and record.
 * Positions are mirrored, so a slider's position is min + max - value. Commit clamps a value,
 * writes it to both the image and the record, and sends a settings frame. ApplyPreset writes a
 * preset's bytes 32 to 77 into the image, then rebuilds the values, the record and the reset
 * baseline from that image. The resets restore either that baseline or the factory defaults.
 */
#include "panel/panel_model.h"

#include <algorithm>

namespace velm {
namespace {

using R = SettingsRecord;
// A preset byte equal to K leaves that image byte as the unit already holds it.
constexpr int K = kPresetKeep;

// The row order defines the panel index: 0 to 3 belong to the main rotor and 4 to 6 to the tail
// rotor, which is the split the resets rely on.
const std::array<PanelValueSpec, kPanelValueCount> kValues = {{
    {"PitchAgility", 1002, 1004, 15, 60, PitchAgility, &R::PitchAgility},
    {"PitchGain", 1003, 1005, 10, 125, PitchGain, &R::PitchGain},
    {"RollAgility", 1010, 1014, 15, 60, RollAgility, &R::RollAgility},
    {"RollGain", 1013, 1015, 10, 125, RollGain, &R::RollGain},
    {"YawAgility", 1011, 1016, 15, 60, YawAgility, &R::YawAgility},
    {"YawRight", 1025, 1128, 15, 60, YawRight, &R::YawRight},
    {"YawGain", 1012, 1017, 10, 125, YawGain, &R::YawGain},
}};

// Bytes 32-77 of each preset; byte 70 (TotalCoefficient) only for Extreme
// 3D, byte 76 never.
const std::array<PresetSpec, kPresetCount> kPresets = {{
    {1006, 244, "使用初学者模式！",
     {70, 80, 25, 25, 0, 0, 40, 80, 120, 0, 0, 9, 40, 80, 120, 0, 0, 9, 125, 125, 20, 20, 125,
      40, 20, 80, 20, 80, 4, 40, 4, 30, 30, 30, 30, 20, 20, 20, K, 0, 0, 0, 60, 40, K, 30}},
    {1007, 243, "使用F-3C模式！",
     {100, 80, 40, 25, 0, 0, 40, 80, 120, 0, 0, 9, 40, 80, 120, 0, 0, 9, 100, 100, 25, 25, 125,
      40, 20, 80, 20, 60, 4, 40, 4, 35, 35, 35, 35, 10, 20, 20, K, 0, 0, 0, 60, 40, K, 30}},
    {1008, 245, "使用温柔3D模式！",
     {100, 80, 50, 30, 0, 0, 40, 80, 100, 30, 0, 9, 40, 80, 100, 30, 0, 9, 125, 125, 25, 25, 125,
      55, 20, 80, 20, 64, 4, 40, 4, 35, 35, 35, 35, 20, 20, 20, K, 0, 0, 0, 60, 40, K, 30}},
    {1018, 246, "使用激烈3D模式！",
     {100, 80, 50, 30, 0, 0, 40, 80, 80, 30, 0, 9, 40, 80, 80, 30, 0, 9, 125, 125, 25, 25, 125,
      55, 20, 80, 20, 60, 4, 40, 4, 40, 40, 45, 45, 20, 20, 20, K, 0, 0, 0, 60, 40, K, 30}},
    {1019, 247, "使用3D极限模式！",
     {100, 80, 50, 30, 0, 0, 40, 80, 80, 30, 0, 9, 40, 80, 80, 30, 0, 9, 125, 125, 35, 35, 125,
      55, 20, 80, 20, 40, 4, 40, 4, 45, 45, 60, 60, 20, 20, 20, 70, 0, 0, 0, 60, 40, K, 30}},
}};

// Record fields a preset copies from the image besides the seven values.
constexpr std::int8_t R::*kPresetRecordFields[] = {
    &R::TotalCoefficient, &R::TailGainP, &R::TailGainI, &R::TailGainD, &R::RollGainP,
    &R::RollGainI,        &R::RollGainD, &R::PitchGainP, &R::PitchGainI, &R::PitchGainD,
    &R::Acc1,             &R::Acc2,      &R::Acc3,      &R::Acc4,       &R::Acc5,
    &R::Acc6,             &R::DeadBand1, &R::DeadBand2, &R::DeadBand3,  &R::DeadBand4,
    &R::TailCompsate1,    &R::TailCompsate2};
// Entry k here is the image byte copied into field k of kPresetRecordFields, so the two lists pair
// up by position.
constexpr ImageByte kPresetRecordBytes[] = {
    TotalCoefficient, TailGainP, TailGainI, TailGainD, RollGainP, RollGainI, RollGainD, PitchGainP,
    PitchGainI,       PitchGainD, Acc1,     Acc2,      Acc3,      Acc4,      Acc5,      Acc6,
    DeadBand1,        DeadBand2, DeadBand3, DeadBand4, TailCompsate1, TailCompsate2};
// Guards the pairing: a field added to one list without the other fails to compile.
static_assert(std::size(kPresetRecordFields) == std::size(kPresetRecordBytes));

}  // namespace

const std::array<PanelValueSpec, kPanelValueCount>& PanelValues() { return kValues; }

// Searches linearly and returns the first matching row; an unknown id gives -1, as do the two
// lookups below.
int PanelIndexForSlider(int sliderId) {
  for (std::size_t i = 0; i < kValues.size(); ++i) {
    if (kValues[i].sliderId == sliderId) return static_cast<int>(i);
  }
  return -1;
}

int PanelIndexForEdit(int editId) {
  for (std::size_t i = 0; i < kValues.size(); ++i) {
    if (kValues[i].editId == editId) return static_cast<int>(i);
  }
  return -1;
}

const std::array<PresetSpec, kPresetCount>& Presets() { return kPresets; }

int PresetIndexForButton(int buttonId) {
  for (std::size_t i = 0; i < kPresets.size(); ++i) {
    if (kPresets[i].buttonId == buttonId) return static_cast<int>(i);
  }
  return -1;
}

PanelModel::PanelModel(Unit& unit) : unit_(unit) {}

// Example for PitchAgility (15 to 60): a value of 60 gives position 15, and 15 gives 60. Applying
// the formula twice returns the original value, so ValueForPosition below inverts it exactly.
int PanelModel::SliderPosition(std::size_t i) const {
  return kValues[i].minimum + kValues[i].maximum - values_[i];
}

int PanelModel::ValueForPosition(std::size_t i, int position) {
  return kValues[i].minimum + kValues[i].maximum - position;
}

// Stores the value in its image byte without clamping and without touching the record, then sends
// the settings frame.
void PanelModel::Release(std::size_t i) {
  unit_.image[kValues[i].imageByte] = static_cast<std::int8_t>(values_[i]);
  unit_.SendFrame(30, kCmdSettings);
}

// Example: a typed 200 for PitchGain (10 to 125) becomes 125 before it is stored and sent.
void PanelModel::Commit(std::size_t i) {
  const PanelValueSpec& v = kValues[i];
  values_[i] = std::clamp(values_[i], v.minimum, v.maximum);
  unit_.image[v.imageByte] = static_cast<std::int8_t>(values_[i]);
  unit_.record.*v.recordField = static_cast<std::int8_t>(values_[i]);
  unit_.SendFrame(30, kCmdSettings);
}

// Records which preset is selected. Bytes the preset marks K keep the image's current value, so
// the values read back afterwards reflect them as well.
void PanelModel::ApplyPreset(std::size_t preset) {
  const PresetSpec& p = kPresets[preset];
  selectedPreset_ = static_cast<int>(preset);
  for (std::size_t k = 0; k < p.gainBlock.size(); ++k) {
    if (p.gainBlock[k] != kPresetKeep) unit_.image[32 + k] = static_cast<std::int8_t>(p.gainBlock[k]);
  }
  // The values, the record and baseline_ all take what the image now holds, and later resets
  // return to this point.
  for (std::size_t i = 0; i < kValues.size(); ++i) {
    values_[i] = unit_.image[kValues[i].imageByte];
    unit_.record.*kValues[i].recordField = static_cast<std::int8_t>(values_[i]);
    baseline_[i] = static_cast<std::int8_t>(values_[i]);
  }
  for (std::size_t k = 0; k < std::size(kPresetRecordFields); ++k) {
    unit_.record.*kPresetRecordFields[k] = unit_.image[kPresetRecordBytes[k]];
  }
  // The four spin speeds are copied from the agility bytes of the image, not from separate preset
  // bytes.
  unit_.record.SpinSpeed1 = unit_.image[PitchAgility];
  unit_.record.SpinSpeed2 = unit_.image[RollAgility];
  unit_.record.SpinSpeed3 = unit_.image[YawAgility];
  unit_.record.SpinSpeed4 = unit_.image[YawRight];
  unit_.SendFrame(30, kCmdSettings);
}

// Restores values first to first + count - 1 in the model, the record and the image together, then
// sends a single frame for all of them.
void PanelModel::ResetFromBaseline(std::size_t first, std::size_t count) {
  for (std::size_t i = first; i < first + count; ++i) {
    values_[i] = baseline_[i];
    unit_.record.*kValues[i].recordField = baseline_[i];
    unit_.image[kValues[i].imageByte] = baseline_[i];
  }
  unit_.SendFrame(30, kCmdSettings);
}

void PanelModel::ResetMainRotor() { ResetFromBaseline(0, 4); }

void PanelModel::ResetTailRotor() { ResetFromBaseline(4, 3); }

// Loads factory defaults into both image and record, and Refresh rereads the seven values from the
// image before the frame is sent.
void PanelModel::ResetAll() {
  LoadFactoryDefaults(unit_.image, unit_.record);
  Refresh();
  unit_.SendFrame(30, kCmdSettings);
}

// Reads only; nothing is sent, and the record is rebuilt entirely from the image.
void PanelModel::Refresh() {
  for (std::size_t i = 0; i < kValues.size(); ++i) values_[i] = unit_.image[kValues[i].imageByte];
  CopyImageToRecord(unit_.image, unit_.record);
}

}  // namespace velm
