#include "models/panel_model.h"

#include <algorithm>

// The model stays free of Qt, yet its preset messages are shown by the
// window in the pilot's language: this marks them for lupdate the way Qt's
// own macro does (same definition), and the window translates them in the
// "DialogTemplate" context.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace velm {
namespace {

using R = SettingsRecord;
constexpr int K = kPresetKeep;

// The range of each panel value; what it mirrors comes from the settings
// table.
struct Range {
  int minimum;
  int maximum;
};
constexpr Range kRanges[kPanelValueCount] = {
    {15, 60}, {10, 125}, {15, 60}, {10, 125}, {15, 60}, {15, 60}, {10, 125},
};

std::array<PanelValueSpec, kPanelValueCount> MakeValues() {
  std::array<PanelValueSpec, kPanelValueCount> values{};
  for (std::size_t i = 0; i < kPanelValueCount; ++i) {
    const SettingsField& f = PanelField(i);
    values[i] = {f.key, kRanges[i].minimum, kRanges[i].maximum,
                 static_cast<std::size_t>(f.imageByte), f.member};
  }
  return values;
}

// Bytes 32-77 of each preset; byte 70 (TotalCoefficient) only for Extreme
// 3D, byte 76 never.
const std::array<PresetSpec, kPresetCount> kPresets = {{
    {244,
     QT_TRANSLATE_NOOP("DialogTemplate", "使用初学者模式！"),
     {70, 80, 25, 25, 0,  0, 40, 80, 120, 0,  0,  9,  40, 80, 120, 0, 0, 9, 125, 125, 20, 20, 125,
      40, 20, 80, 20, 80, 4, 40, 4,  30,  30, 30, 30, 20, 20, 20,  K, 0, 0, 0,   60,  40, K,  30}},
    {243,
     QT_TRANSLATE_NOOP("DialogTemplate", "使用F-3C模式！"),
     {100, 80, 40, 25, 0,  0, 40, 80, 120, 0,  0,  9,  40, 80, 120, 0, 0, 9, 100, 100, 25, 25, 125,
      40,  20, 80, 20, 60, 4, 40, 4,  35,  35, 35, 35, 10, 20, 20,  K, 0, 0, 0,   60,  40, K,  30}},
    {245,
     QT_TRANSLATE_NOOP("DialogTemplate", "使用温柔3D模式！"),
     {100, 80, 50,  30,  0,  0,  40,  80, 100, 30, 0,  9,  40, 80, 100, 30,
      0,   9,  125, 125, 25, 25, 125, 55, 20,  80, 20, 64, 4,  40, 4,   35,
      35,  35, 35,  20,  20, 20, K,   0,  0,   0,  60, 40, K,  30}},
    {246,
     QT_TRANSLATE_NOOP("DialogTemplate", "使用激烈3D模式！"),
     {100, 80, 50, 30, 0,  0, 40, 80, 80, 30, 0,  9,  40, 80, 80, 30, 0, 9, 125, 125, 25, 25, 125,
      55,  20, 80, 20, 60, 4, 40, 4,  40, 40, 45, 45, 20, 20, 20, K,  0, 0, 0,   60,  40, K,  30}},
    {247,
     QT_TRANSLATE_NOOP("DialogTemplate", "使用3D极限模式！"),
     {100, 80, 50, 30, 0,  0, 40, 80, 80, 30, 0,  9,  40, 80, 80, 30, 0, 9, 125, 125, 35, 35, 125,
      55,  20, 80, 20, 40, 4, 40, 4,  45, 45, 60, 60, 20, 20, 20, 70, 0, 0, 0,   60,  40, K,  30}},
}};

// Record fields a preset copies from their image bytes besides the seven
// values; the SpinSpeed keys take the agility bytes.
constexpr std::int8_t R::*kPresetRecordFields[] = {&R::TotalCoefficient,
                                                   &R::TailGainP,
                                                   &R::TailGainI,
                                                   &R::TailGainD,
                                                   &R::RollGainP,
                                                   &R::RollGainI,
                                                   &R::RollGainD,
                                                   &R::PitchGainP,
                                                   &R::PitchGainI,
                                                   &R::PitchGainD,
                                                   &R::Acc1,
                                                   &R::Acc2,
                                                   &R::Acc3,
                                                   &R::Acc4,
                                                   &R::Acc5,
                                                   &R::Acc6,
                                                   &R::DeadBand1,
                                                   &R::DeadBand2,
                                                   &R::DeadBand3,
                                                   &R::DeadBand4,
                                                   &R::TailCompsate1,
                                                   &R::TailCompsate2,
                                                   &R::SpinSpeed1,
                                                   &R::SpinSpeed2,
                                                   &R::SpinSpeed3,
                                                   &R::SpinSpeed4};

}  // namespace

const std::array<PanelValueSpec, kPanelValueCount>& PanelValues() {
  static const std::array<PanelValueSpec, kPanelValueCount> values = MakeValues();
  return values;
}

const std::array<PresetSpec, kPresetCount>& Presets() {
  return kPresets;
}

PanelModel::PanelModel(Unit& unit) : unit_(unit) {}

int PanelModel::SliderPosition(std::size_t i) const {
  return PanelValues()[i].minimum + PanelValues()[i].maximum - values_[i];
}

int PanelModel::ValueForPosition(std::size_t i, int position) {
  return PanelValues()[i].minimum + PanelValues()[i].maximum - position;
}

void PanelModel::Release(std::size_t i) {
  Release(std::vector<std::size_t>{i});
}

void PanelModel::Release(const std::vector<std::size_t>& sliders) {
  for (std::size_t i : sliders) {
    unit_.image[PanelValues()[i].imageByte] = static_cast<std::int8_t>(values_[i]);
  }
  unit_.SendSettings();
}

void PanelModel::Commit(std::size_t i) {
  const PanelValueSpec& v = PanelValues()[i];
  values_[i] = std::clamp(values_[i], v.minimum, v.maximum);
  unit_.image[v.imageByte] = static_cast<std::int8_t>(values_[i]);
  unit_.record.*v.recordField = static_cast<std::int8_t>(values_[i]);
  unit_.SendSettings();
}

void PanelModel::ApplyPreset(std::size_t preset) {
  const PresetSpec& p = kPresets[preset];
  selectedPreset_ = static_cast<int>(preset);
  for (std::size_t k = 0; k < p.gainBlock.size(); ++k) {
    if (p.gainBlock[k] != kPresetKeep)
      unit_.image[32 + k] = static_cast<std::int8_t>(p.gainBlock[k]);
  }
  for (std::size_t i = 0; i < kPanelValueCount; ++i) {
    values_[i] = unit_.image[PanelValues()[i].imageByte];
    unit_.record.*PanelValues()[i].recordField = static_cast<std::int8_t>(values_[i]);
    baseline_[i] = static_cast<std::int8_t>(values_[i]);
  }
  CopyImageToRecordFields(unit_.image, unit_.record, kPresetRecordFields);
  unit_.SendSettings();
}

void PanelModel::ResetFromBaseline(std::size_t first, std::size_t count) {
  for (std::size_t i = first; i < first + count; ++i) {
    values_[i] = baseline_[i];
    unit_.record.*PanelValues()[i].recordField = baseline_[i];
    unit_.image[PanelValues()[i].imageByte] = baseline_[i];
  }
  unit_.SendSettings();
}

void PanelModel::ResetMainRotor() {
  ResetFromBaseline(0, 4);
}

void PanelModel::ResetTailRotor() {
  ResetFromBaseline(4, 3);
}

void PanelModel::ResetAll() {
  LoadFactoryDefaults(unit_.image, unit_.record);
  Refresh();
  unit_.SendSettings();
}

void PanelModel::Refresh() {
  for (std::size_t i = 0; i < kPanelValueCount; ++i)
    values_[i] = unit_.image[PanelValues()[i].imageByte];
  CopyImageToRecord(unit_.image, unit_.record);
}

}  // namespace velm
