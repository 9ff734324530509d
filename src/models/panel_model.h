// The seven everyday values of the main window, the five flight-style
// presets and the resets. No window code: the form shows what the model
// holds and calls it when the user acts. The values shown are the store's,
// but for those the pilot is moving or typing, which the panel holds until
// he lets go or confirms.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "link/unit.h"

namespace velm {

struct PanelValueSpec {
  const char* name;  // its settings-file key
  int minimum;
  int maximum;
  std::size_t imageByte;  // from the settings table
};

inline constexpr std::size_t kPanelValueCount = kPanelKeyCount;

// The seven values, in the order of the preset baseline.
enum PanelValue : std::size_t {
  kPitchAgility,
  kPitchGain,
  kRollAgility,
  kRollGain,
  kYawAgility,  // left pirouette speed
  kYawRight,    // right pirouette speed
  kYawGain,
};
const std::array<PanelValueSpec, kPanelValueCount>& PanelValues();

// The order in which typed values are read back from their boxes: pitch,
// roll and left pirouette agility, then the gains, then the right
// pirouette speed.
inline constexpr std::array<std::size_t, kPanelValueCount> kTypedReadOrder = {
    kPitchAgility, kRollAgility, kYawAgility, kPitchGain, kRollGain, kYawGain, kYawRight};

inline constexpr std::size_t kPresetCount = 5;
// The flight styles, in the order of their buttons.
enum Preset : std::size_t { kBeginner, kF3C, kGentle3D, kFierce3D, kExtreme3D };
inline constexpr int kPresetKeep = 1000;  // a byte the preset leaves alone

struct PresetSpec {
  int pictureId;
  const char* message;
  // Image bytes 32 to 77; kPresetKeep where the preset does not write.
  std::array<int, 46> gainBlock;
};

// Beginner, F-3C, Soft 3D, Hard-core 3D, Extreme 3D.
const std::array<PresetSpec, kPresetCount>& Presets();

class PanelModel {
 public:
  explicit PanelModel(Unit& unit);

  int Value(std::size_t i) const { return values_[i]; }
  void SetValue(std::size_t i, int value) { values_[i] = value; }
  // Vertical sliders have their minimum at the top: position and value mirror.
  int SliderPosition(std::size_t i) const;
  static int ValueForPosition(std::size_t i, int position);

  // A slider let go: its value asked for and sent.
  void Release(std::size_t i);
  // Several sliders at once, in one settings frame.
  void Release(const std::vector<std::size_t>& sliders);
  // A typed value committed: clamped, asked for and sent.
  void Commit(std::size_t i);
  // A preset chosen: it becomes the baseline of the two resets. What it
  // sends is PresetImage's, through the verified transfer.
  void ChoosePreset(std::size_t preset);
  // The settings a preset makes of `from`: its gain block written over it.
  static SettingsImage PresetImage(std::size_t preset, const SettingsImage& from);
  void ResetMainRotor();
  void ResetTailRotor();
  // Value `i` (or all) from the store; sends nothing.
  void Refresh(std::size_t i);
  void Refresh();
  // Whether value `i` was asked for and has not gone to the unit (a file
  // opened, or no link to send it on).
  bool NotOnUnit(std::size_t i) const;

  int SelectedPreset() const { return selectedPreset_; }  // -1: none yet
  const std::array<std::int8_t, kPanelValueCount>& Baseline() const { return baseline_; }

 private:
  void ResetFromBaseline(std::size_t first, std::size_t count);

  void Send(const std::vector<std::size_t>& values);

  Unit& unit_;
  std::array<int, kPanelValueCount> values_{15, 10, 15, 10, 15, 15, 10};
  std::array<std::int8_t, kPanelValueCount> baseline_{15, 10, 15, 10, 15, 15, 10};
  int selectedPreset_ = -1;
};

}  // namespace velm
