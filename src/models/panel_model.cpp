/*
 * Builds the table of the seven panel values from the settings fields and holds the five presets'
 * gain blocks. PanelModel keeps a working copy of the values: Refresh loads it from the unit's
 * store, and Release, Commit and the resets send it back, one settings frame per call. Choosing a
 * preset only records its values as the baseline that the resets later copy from.
 */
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

constexpr int K = kPresetKeep;

// Each panel value's byte comes from the settings table, its range from the
// byte's.
std::array<PanelValueSpec, kPanelValueCount> MakeValues() {
  // Each value's range is its byte's own limits, so a clamp in Commit matches what the byte
  // allows.
  std::array<PanelValueSpec, kPanelValueCount> values{};
  for (std::size_t i = 0; i < kPanelValueCount; ++i) {
    const SettingsField& f = PanelField(i);
    const ImageByteSpec& spec = ByteSpec(static_cast<std::size_t>(f.imageByte));
    values[i] = {f.key, spec.minimum, spec.maximum, static_cast<std::size_t>(f.imageByte)};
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

}  // namespace

const std::array<PanelValueSpec, kPanelValueCount>& PanelValues() {
  // Built once, on the first call, and shared by every model afterwards.
  static const std::array<PanelValueSpec, kPanelValueCount> values = MakeValues();
  return values;
}

const std::array<PresetSpec, kPresetCount>& Presets() {
  return kPresets;
}

PanelModel::PanelModel(Unit& unit) : unit_(unit) {
  Refresh();
}

int PanelModel::SliderPosition(std::size_t i) const {
  // Mirrors the value within its range: with a range of 0 to 100, value 30 sits at position 70,
  // and ValueForPosition turns 70 back into 30.
  return PanelValues()[i].minimum + PanelValues()[i].maximum - values_[i];
}

int PanelModel::ValueForPosition(std::size_t i, int position) {
  return PanelValues()[i].minimum + PanelValues()[i].maximum - position;
}

void PanelModel::Release(std::size_t i) {
  // A single slider goes through the list form, so either way one frame is sent.
  Release(std::vector<std::size_t>{i});
}

void PanelModel::Release(const std::vector<std::size_t>& sliders) {
  Send(sliders);
}

void PanelModel::Commit(std::size_t i) {
  const PanelValueSpec& v = PanelValues()[i];
  values_[i] = std::clamp(values_[i], v.minimum, v.maximum);
  Send({i});
}

// Every listed value is asked for first, then one SendSettings call carries them all; an empty
// list still makes that call.
void PanelModel::Send(const std::vector<std::size_t>& values) {
  SettingsStore& store = unit_.Settings();
  for (std::size_t i : values) {
    store.Ask(PanelValues()[i].imageByte, static_cast<std::int8_t>(values_[i]));
  }
  unit_.SendSettings();
}

SettingsImage PanelModel::PresetImage(std::size_t preset, const SettingsImage& from) {
  SettingsImage image = from;
  const PresetSpec& p = kPresets[preset];
  for (std::size_t k = 0; k < p.gainBlock.size(); ++k) {
    // Entry k lands on image byte 32 + k, so entry 0 is byte 32 and entry 45 is byte 77; a
    // kPresetKeep entry leaves that byte of `from` as it was.
    if (p.gainBlock[k] != kPresetKeep) image[32 + k] = static_cast<std::int8_t>(p.gainBlock[k]);
  }
  return image;
}

void PanelModel::ChoosePreset(std::size_t preset) {
  selectedPreset_ = static_cast<int>(preset);
  // The preset is laid over the values the store holds, so the bytes it keeps come from the unit;
  // nothing is sent here.
  const SettingsImage image = PresetImage(preset, unit_.Settings().Values());
  for (std::size_t i = 0; i < kPanelValueCount; ++i) {
    baseline_[i] = image[PanelValues()[i].imageByte];
  }
}

void PanelModel::ResetFromBaseline(std::size_t first, std::size_t count) {
  std::vector<std::size_t> reset;
  for (std::size_t i = first; i < first + count; ++i) {
    // Before any preset is chosen, the baseline holds the defaults 15, 10, 15, 10, 15, 15, 10.
    values_[i] = baseline_[i];
    reset.push_back(i);
  }
  Send(reset);
}

void PanelModel::ResetMainRotor() {
  // Indices 0 to 3: pitch agility and gain, roll agility and gain.
  ResetFromBaseline(0, 4);
}

void PanelModel::ResetTailRotor() {
  // Indices 4 to 6: both pirouette speeds and the yaw gain.
  ResetFromBaseline(4, 3);
}

void PanelModel::Refresh(std::size_t i) {
  values_[i] = unit_.Settings().Value(PanelValues()[i].imageByte);
}

void PanelModel::Refresh() {
  for (std::size_t i = 0; i < kPanelValueCount; ++i) Refresh(i);
}

bool PanelModel::NotOnUnit(std::size_t i) const {
  return unit_.Settings().State(PanelValues()[i].imageByte) == AskState::kUnsent;
}

}  // namespace velm
