// The unit's settings as the tool holds them: the 78-byte image that travels
// in settings frames, and the named record the windows and settings files use.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace velm {

// Byte positions of the image. The names are those of the unit's settings.
enum ImageByte : std::uint8_t {
  ServoAdjustCH1 = 0,
  ServoAdjustCH2 = 1,
  ServoAdjustCH3 = 2,
  TailPoint = 3,
  Reserved4 = 4,
  Reserved5 = 5,
  ServoDirCH1 = 6,
  ServoDirCH2 = 7,
  ServoDirCH3 = 8,
  ServoDirCH4 = 9,
  Reserved10 = 10,
  Reserved11 = 11,
  TailLimitA = 12,
  TailLimitB = 13,
  AileronLimit = 14,
  ElevatorLimit = 15,
  YawDir = 16,
  RollDir = 17,
  PitchDir = 18,
  ServoType = 19,
  Reserved20 = 20,
  ExtraParam1 = 21,
  ExtraParam2 = 22,
  ExtraParam3 = 23,
  ExtraParam4 = 24,
  ReceiverType = 25,
  GovernorMode = 26,
  SwashPlateType = 27,
  AuxFunction = 28,
  FixMode = 29,
  OptimizationDir = 30,
  Condition = 31,
  YawGain = 32,
  TailGainP = 33,
  TailGainI = 34,
  TailGainD = 35,
  YawExtra1 = 36,
  YawExtra2 = 37,
  RollGain = 38,
  RollGainP = 39,
  RollGainI = 40,
  RollGainD = 41,
  RollExtra1 = 42,
  RollExtra2 = 43,
  PitchGain = 44,
  PitchGainP = 45,
  PitchGainI = 46,
  PitchGainD = 47,
  PitchExtra1 = 48,
  PitchExtra2 = 49,
  Acc3 = 50,
  Acc4 = 51,
  Acc5 = 52,
  Acc6 = 53,
  Acc1 = 54,
  Acc2 = 55,
  RPMGainP = 56,
  RPMGainI = 57,
  RPMGainD = 58,
  DeadBand3 = 59,
  DeadBand4 = 60,
  DeadBand1 = 61,
  DeadBand2 = 62,
  YawAgility = 63,
  YawRight = 64,
  PitchAgility = 65,
  RollAgility = 66,
  ExtraParam5 = 67,
  HardCoef = 68,
  ExtraParam6 = 69,
  TotalCoefficient = 70,
  CollectiveCompZero = 71,
  TailCompsate1 = 72,
  TailCompsate2 = 73,
  RPMCompensate1 = 74,
  RPMCompensate2 = 75,
  RPMCompensate3 = 76,
  RPMTotalGain = 77,
};

inline constexpr std::size_t kImageSize = 78;

// What the tool knows of one image byte besides its value: the name the
// unit's settings give it, and the range the windows hold a typed or moved
// value to (none for the bytes edited by choice, flip or not at all).
struct ImageByteSpec {
  const char* name;
  bool ranged;
  int minimum;
  int maximum;
};
// Byte `byte` (0-77) of the table.
const ImageByteSpec& ByteSpec(std::size_t byte);
// The byte's value held to its range (unchanged for a byte without one).
int ClampToRange(std::size_t byte, int value);

// The 78 settings bytes exactly as they travel; all zero until the unit
// sends its settings.
struct SettingsImage {
  std::array<std::int8_t, kImageSize> bytes{};

  std::int8_t& operator[](std::size_t i) { return bytes[i]; }
  std::int8_t operator[](std::size_t i) const { return bytes[i]; }
  bool operator==(const SettingsImage&) const = default;
};

// The named working copy, one field per settings-file key. `ReceiverType` is
// the key "receiver type"; the last three fields have no key.
struct SettingsRecord {
  // section1
  std::int8_t DefaulParameters = 0;
  std::int8_t PitchAgility = 0;
  std::int8_t PitchGain = 0;
  std::int8_t RollAgility = 0;
  std::int8_t RollGain = 0;
  std::int8_t YawAgility = 0;
  std::int8_t YawRight = 0;
  std::int8_t YawGain = 0;
  // section2
  std::int8_t FixMode = 0;
  std::int8_t ServoType = 0;
  std::int8_t SwashPlateType = 0;
  std::int8_t ServoDirCH1 = 1;
  std::int8_t ServoDirCH2 = 1;
  std::int8_t ServoDirCH3 = 1;
  std::int8_t ServoDirCH4 = 1;
  std::int8_t ServoAdjustCH1 = 0;
  std::int8_t ServoAdjustCH2 = 0;
  std::int8_t ServoAdjustCH3 = 0;
  std::int8_t AileronLimit = 20;
  std::int8_t ElevatorLimit = 20;
  std::int8_t TotalCoefficient = 0;
  std::int8_t PitchDir = 0;
  std::int8_t RollDir = 0;
  std::int8_t YawDir = 0;
  std::int8_t TailPoint = 0;
  std::int8_t TailLimitA = 20;
  std::int8_t TailLimitB = 20;
  std::int8_t OptimizationDir = 1;
  // section3
  std::int8_t Acc1 = 7;
  std::int8_t Acc2 = 7;
  std::int8_t Acc3 = 7;
  std::int8_t Acc4 = 7;
  std::int8_t Acc5 = 7;
  std::int8_t Acc6 = 7;
  std::int8_t DeadBand1 = 0;
  std::int8_t DeadBand2 = 0;
  std::int8_t DeadBand3 = 0;
  std::int8_t DeadBand4 = 0;
  std::int8_t PitchGainD = 0;
  std::int8_t PitchGainI = 10;
  std::int8_t PitchGainP = 10;
  std::int8_t RollGainD = 0;
  std::int8_t RollGainI = 10;
  std::int8_t RollGainP = 10;
  std::int8_t SpinSpeed1 = 15;
  std::int8_t SpinSpeed2 = 15;
  std::int8_t SpinSpeed3 = 15;
  std::int8_t SpinSpeed4 = 15;
  std::int8_t TailCompsate1 = 0;
  std::int8_t TailCompsate2 = 0;
  std::int8_t TailGainD = 0;
  std::int8_t TailGainI = 10;
  std::int8_t TailGainP = 10;
  std::int8_t ReceiverType = 0;
  // without a key
  std::int8_t AuxFunction = 0;
  std::int8_t Condition = 0;
  std::int8_t CollectiveCompZero = 0;

  bool operator==(const SettingsRecord&) const = default;
};

// One setting as the tool keeps it: its settings-file key, its record field
// and its image byte. The one table of these drives the copy rules, the
// settings file and the main panel.
struct SettingsField {
  const char* section;                  // nullptr for the fields without a key
  const char* key;                      // nullptr for the fields without a key
  std::int8_t SettingsRecord::*member;  // nullptr for an image byte without a record field
  int imageByte;                        // -1 when no image byte mirrors the field
  bool toImage;                         // written by CopyRecordToImage
  bool written;                         // written into settings files (all keys are read)
  int panelSlot;                        // the main panel value it is, or -1
};

// The seven main panel values, in the order of the preset baseline.
inline constexpr std::size_t kPanelKeyCount = 7;

// Every field in the order a settings file is read: section1 (DefaulParameters
// first), section2, section3 with "receiver type" after TailGainP and the
// image-only keys after it, then the three fields without a key.
std::span<const SettingsField> SettingsFields();

// Looks a field up by its settings-file key (exact spelling); nullptr if none.
const SettingsField* FindSettingsField(std::string_view key);
// The field of a record member; nullptr if the member has none.
const SettingsField* FieldOfMember(std::int8_t SettingsRecord::*member);
// The field of main panel value `slot` (0-6).
const SettingsField& PanelField(std::size_t slot);

// Sets the given record fields from their image bytes.
void CopyImageToRecordFields(const SettingsImage& image, SettingsRecord& record,
                             std::span<std::int8_t SettingsRecord::* const> members);

// Factory settings into the image (bytes 21, 31 and 76 kept), and the
// record's TotalCoefficient to 70.
void LoadFactoryDefaults(SettingsImage& image, SettingsRecord& record);
// The same on an image alone: `from` with the factory settings written over it.
SettingsImage FactoryImage(const SettingsImage& from);

// What the windows show before the unit has reported anything: the record's
// start values written into an all-zero image, each held to its range.
SettingsImage StartImage();

// Every record field from its image byte (DefaulParameters untouched).
void CopyImageToRecord(const SettingsImage& image, SettingsRecord& record);
// The same, leaving the given record fields as they are.
void CopyImageToRecordExcept(const SettingsImage& image, SettingsRecord& record,
                             std::span<std::int8_t SettingsRecord::* const> kept);

// The record back into the image; the agility bytes come from the SpinSpeed
// keys, and receiver type and the keyless fields stay as they are.
void CopyRecordToImage(const SettingsRecord& record, SettingsImage& image);

}  // namespace velm
