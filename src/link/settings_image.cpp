/*
 * Ties each settings-file key to its record field and image byte in one table, and keeps the
 * factory value, name and range of every byte. Every copy between SettingsRecord and SettingsImage
 * walks kFields, so a setting exists once: rows with toImage set are the ones CopyRecordToImage
 * writes, and rows with a member and an imageByte of 0 or more are the ones the image-to-record
 * copies fill. StartImage builds an image from the record's defaults held to kBytes' ranges, while
 * LoadFactoryDefaults and FactoryImage write kFactory over an existing image. ByteSpec and
 * ClampToRange serve the windows from kBytes.
 */
#include "link/settings_image.h"

#include <algorithm>

namespace velm {
namespace {

using R = SettingsRecord;
// The section names a settings file groups its keys under; the three keyless rows at the end of
// kFields have none.
constexpr const char* kS1 = "section1";
constexpr const char* kS2 = "section2";
constexpr const char* kS3 = "section3";

// Columns: section, key, record field, image byte, copied to the image,
// written to files, main panel slot. The agility bytes are written to the
// image from the SpinSpeed keys, not from the section1 keys.
constexpr SettingsField kFields[] = {
    {kS1, "DefaulParameters", &R::DefaulParameters, -1, false, false, -1},
    {kS1, "PitchAgility", &R::PitchAgility, PitchAgility, false, true, 0},
    {kS1, "PitchGain", &R::PitchGain, PitchGain, true, true, 1},
    {kS1, "RollAgility", &R::RollAgility, RollAgility, false, true, 2},
    {kS1, "RollGain", &R::RollGain, RollGain, true, true, 3},
    {kS1, "YawAgility", &R::YawAgility, YawAgility, false, true, 4},
    {kS1, "YawRight", &R::YawRight, YawRight, false, true, 5},
    {kS1, "YawGain", &R::YawGain, YawGain, true, true, 6},

    {kS2, "FixMode", &R::FixMode, FixMode, true, true, -1},
    {kS2, "ServoType", &R::ServoType, ServoType, true, true, -1},
    {kS2, "SwashPlateType", &R::SwashPlateType, SwashPlateType, true, true, -1},
    {kS2, "ServoDirCH1", &R::ServoDirCH1, ServoDirCH1, true, true, -1},
    {kS2, "ServoDirCH2", &R::ServoDirCH2, ServoDirCH2, true, true, -1},
    {kS2, "ServoDirCH3", &R::ServoDirCH3, ServoDirCH3, true, true, -1},
    {kS2, "ServoDirCH4", &R::ServoDirCH4, ServoDirCH4, true, true, -1},
    {kS2, "ServoAdjustCH1", &R::ServoAdjustCH1, ServoAdjustCH1, true, true, -1},
    {kS2, "ServoAdjustCH2", &R::ServoAdjustCH2, ServoAdjustCH2, true, true, -1},
    {kS2, "ServoAdjustCH3", &R::ServoAdjustCH3, ServoAdjustCH3, true, true, -1},
    {kS2, "AileronLimit", &R::AileronLimit, AileronLimit, true, true, -1},
    {kS2, "ElevatorLimit", &R::ElevatorLimit, ElevatorLimit, true, true, -1},
    {kS2, "TotalCoefficient", &R::TotalCoefficient, TotalCoefficient, true, true, -1},
    {kS2, "PitchDir", &R::PitchDir, PitchDir, true, true, -1},
    {kS2, "RollDir", &R::RollDir, RollDir, true, true, -1},
    {kS2, "YawDir", &R::YawDir, YawDir, true, true, -1},
    {kS2, "TailPoint", &R::TailPoint, TailPoint, true, true, -1},
    {kS2, "TailLimitA", &R::TailLimitA, TailLimitA, true, true, -1},
    {kS2, "TailLimitB", &R::TailLimitB, TailLimitB, true, true, -1},
    {kS2, "OptimizationDir", &R::OptimizationDir, OptimizationDir, true, true, -1},

    {kS3, "Acc1", &R::Acc1, Acc1, true, true, -1},
    {kS3, "Acc2", &R::Acc2, Acc2, true, true, -1},
    {kS3, "Acc3", &R::Acc3, Acc3, true, true, -1},
    {kS3, "Acc4", &R::Acc4, Acc4, true, true, -1},
    {kS3, "Acc5", &R::Acc5, Acc5, true, true, -1},
    {kS3, "Acc6", &R::Acc6, Acc6, true, true, -1},
    {kS3, "DeadBand1", &R::DeadBand1, DeadBand1, true, true, -1},
    {kS3, "DeadBand2", &R::DeadBand2, DeadBand2, true, true, -1},
    {kS3, "DeadBand3", &R::DeadBand3, DeadBand3, true, true, -1},
    {kS3, "DeadBand4", &R::DeadBand4, DeadBand4, true, true, -1},
    {kS3, "PitchGainD", &R::PitchGainD, PitchGainD, true, true, -1},
    {kS3, "PitchGainI", &R::PitchGainI, PitchGainI, true, true, -1},
    {kS3, "PitchGainP", &R::PitchGainP, PitchGainP, true, true, -1},
    {kS3, "RollGainD", &R::RollGainD, RollGainD, true, true, -1},
    {kS3, "RollGainI", &R::RollGainI, RollGainI, true, true, -1},
    {kS3, "RollGainP", &R::RollGainP, RollGainP, true, true, -1},
    {kS3, "SpinSpeed1", &R::SpinSpeed1, PitchAgility, true, true, -1},
    {kS3, "SpinSpeed2", &R::SpinSpeed2, RollAgility, true, true, -1},
    {kS3, "SpinSpeed3", &R::SpinSpeed3, YawAgility, true, true, -1},
    {kS3, "SpinSpeed4", &R::SpinSpeed4, YawRight, true, true, -1},
    {kS3, "TailCompsate1", &R::TailCompsate1, TailCompsate1, true, true, -1},
    {kS3, "TailCompsate2", &R::TailCompsate2, TailCompsate2, true, true, -1},
    {kS3, "TailGainD", &R::TailGainD, TailGainD, true, true, -1},
    {kS3, "TailGainI", &R::TailGainI, TailGainI, true, true, -1},
    {kS3, "TailGainP", &R::TailGainP, TailGainP, true, true, -1},
    {kS3, "receiver type", &R::ReceiverType, ReceiverType, false, false, -1},
    {kS3, "HardCoef", nullptr, HardCoef, false, true, -1},
    {kS3, "RPMTotalGain", nullptr, RPMTotalGain, false, true, -1},
    {kS3, "RPMGainP", nullptr, RPMGainP, false, true, -1},
    {kS3, "RPMGainI", nullptr, RPMGainI, false, true, -1},
    {kS3, "RPMGainD", nullptr, RPMGainD, false, true, -1},
    {kS3, "RPMCompensate1", nullptr, RPMCompensate1, false, true, -1},
    {kS3, "RPMCompensate2", nullptr, RPMCompensate2, false, true, -1},

    {nullptr, nullptr, &R::AuxFunction, AuxFunction, false, false, -1},
    {nullptr, nullptr, &R::Condition, Condition, false, false, -1},
    {nullptr, nullptr, &R::CollectiveCompZero, CollectiveCompZero, false, false, -1},
};


// kKept marks the bytes the factory reset leaves alone.
constexpr int kKept = -1000;
// The factory value of each byte in image order, applied by LoadFactoryDefaults. The three kKept
// entries (bytes 21, 31 and 76) are skipped, so those bytes keep whatever the image already held.
// Byte 70 here is 70, the same value LoadFactoryDefaults gives the record's TotalCoefficient.
constexpr int kFactory[kImageSize] = {
    0,   0,   0,   0,   0,   0,  -1,  1,     1,   -1,  // 0-9
    1,   1,   70,  70,  80,  80, 1,   1,     1,   0,   // 10-19
    0,   kKept, 0, 0,   0,   0,  0,   2,     0,   1,   // 20-29
    -1,  kKept, 100, 80, 40, 25, 0,  0,     40,  80,  // 30-39
    120, 0,   0,   9,   40,  80, 120, 0,     0,   9,   // 40-49
    100, 100, 25,  25,  125, 40, 20,  80,    20,  60,  // 50-59
    4,   40,  4,   35,  35,  35, 35,  10,    20,  20,  // 60-69
    70,  0,   0,   0,   60,  40, kKept, 30,           // 70-77
};

// Names and ranges of the 78 bytes. The ranges are those the windows keep
// to: the panel's agility and gains, the advanced dialog's gains, dead bands
// and compensations, the wizard's limits, the collective and the tail.
constexpr int kNone = 0;
// Indexed by byte position, so row i must stay in the order of the ImageByte enum. For example,
// row 63 is YawAgility with range 15-60, while row 6 (ServoDirCH1) has no range, so ClampToRange
// leaves its value alone.
constexpr ImageByteSpec kBytes[kImageSize] = {
    {"ServoAdjustCH1", true, -125, 125},
    {"ServoAdjustCH2", true, -125, 125},
    {"ServoAdjustCH3", true, -125, 125},
    {"TailPoint", true, -125, 125},
    {"Reserved4", false, kNone, kNone},
    {"Reserved5", false, kNone, kNone},
    {"ServoDirCH1", false, kNone, kNone},
    {"ServoDirCH2", false, kNone, kNone},
    {"ServoDirCH3", false, kNone, kNone},
    {"ServoDirCH4", false, kNone, kNone},
    {"Reserved10", false, kNone, kNone},
    {"Reserved11", false, kNone, kNone},
    {"TailLimitA", true, 20, 125},
    {"TailLimitB", true, 20, 125},
    {"AileronLimit", true, 20, 125},
    {"ElevatorLimit", true, 20, 125},
    {"YawDir", false, kNone, kNone},
    {"RollDir", false, kNone, kNone},
    {"PitchDir", false, kNone, kNone},
    {"ServoType", false, kNone, kNone},
    {"Reserved20", false, kNone, kNone},
    {"ExtraParam1", false, kNone, kNone},
    {"ExtraParam2", false, kNone, kNone},
    {"ExtraParam3", false, kNone, kNone},
    {"ExtraParam4", false, kNone, kNone},
    {"ReceiverType", false, kNone, kNone},
    {"GovernorMode", false, kNone, kNone},
    {"SwashPlateType", false, kNone, kNone},
    {"AuxFunction", false, kNone, kNone},
    {"FixMode", false, kNone, kNone},
    {"OptimizationDir", false, kNone, kNone},
    {"Condition", false, kNone, kNone},
    {"YawGain", true, 10, 125},
    {"TailGainP", true, 10, 125},
    {"TailGainI", true, 10, 125},
    {"TailGainD", true, 0, 125},
    {"YawExtra1", false, kNone, kNone},
    {"YawExtra2", false, kNone, kNone},
    {"RollGain", true, 10, 125},
    {"RollGainP", true, 10, 125},
    {"RollGainI", true, 10, 125},
    {"RollGainD", true, 0, 125},
    {"RollExtra1", false, kNone, kNone},
    {"RollExtra2", false, kNone, kNone},
    {"PitchGain", true, 10, 125},
    {"PitchGainP", true, 10, 125},
    {"PitchGainI", true, 10, 125},
    {"PitchGainD", true, 0, 125},
    {"PitchExtra1", false, kNone, kNone},
    {"PitchExtra2", false, kNone, kNone},
    {"Acc3", true, 7, 125},
    {"Acc4", true, 7, 125},
    {"Acc5", true, 7, 125},
    {"Acc6", true, 7, 125},
    {"Acc1", true, 7, 125},
    {"Acc2", true, 7, 125},
    {"RPMGainP", true, 0, 125},
    {"RPMGainI", true, 0, 125},
    {"RPMGainD", true, 0, 125},
    {"DeadBand3", true, 0, 125},
    {"DeadBand4", true, 0, 125},
    {"DeadBand1", true, 0, 125},
    {"DeadBand2", true, 0, 125},
    {"YawAgility", true, 15, 60},
    {"YawRight", true, 15, 60},
    {"PitchAgility", true, 15, 60},
    {"RollAgility", true, 15, 60},
    {"ExtraParam5", false, kNone, kNone},
    {"HardCoef", true, 0, 125},
    {"ExtraParam6", false, kNone, kNone},
    {"TotalCoefficient", true, -125, 125},
    {"CollectiveCompZero", false, kNone, kNone},
    {"TailCompsate1", true, -125, 125},
    {"TailCompsate2", true, -125, 125},
    {"RPMCompensate1", true, 0, 125},
    {"RPMCompensate2", true, 0, 125},
    {"RPMCompensate3", false, kNone, kNone},
    {"RPMTotalGain", true, 0, 125},
};

}  // namespace

// An index of 78 or more falls back to row 0 instead of reading past the table, so ByteSpec(78)
// returns the ServoAdjustCH1 entry.
const ImageByteSpec& ByteSpec(std::size_t byte) {
  return kBytes[byte < kImageSize ? byte : 0];
}

// Example: byte 63 (YawAgility, 15-60) turns 70 into 60 and 5 into 15. An unranged byte returns
// `value` unchanged, whatever it is.
int ClampToRange(std::size_t byte, int value) {
  const ImageByteSpec& spec = ByteSpec(byte);
  return spec.ranged ? std::clamp(value, spec.minimum, spec.maximum) : value;
}

// Works on a copy, so `from` is untouched and bytes 21, 31 and 76 keep its values. The record half
// of LoadFactoryDefaults goes into a throwaway.
SettingsImage FactoryImage(const SettingsImage& from) {
  SettingsImage image = from;
  SettingsRecord ignored;
  LoadFactoryDefaults(image, ignored);
  return image;
}

SettingsImage StartImage() {
  SettingsImage image;
  // Only rows with toImage set are written, so bytes without such a row (the reserved and extra
  // bytes, receiver type, condition and the other keyless bytes) stay 0. The agility bytes take
  // the SpinSpeed1-4 default of 15, because the section1 agility rows are not copied.
  CopyRecordToImage(SettingsRecord{}, image);
  // Held to each byte's range, as the windows show them: the gains start
  // at the least the panel allows, not at 0.
  for (std::size_t i = 0; i < kImageSize; ++i) {
    // Example: PitchGain starts at 0 in the record and byte 44's range is 10-125, so the image
    // holds 10; AileronLimit's 20 already lies in 20-125 and stays. The cast back loses nothing,
    // because every range lies within -125..125 and unranged values came from int8 fields.
    image[i] = static_cast<std::int8_t>(ClampToRange(i, image[i]));
  }
  return image;
}

// The span includes the three keyless rows, whose section and key are nullptr, so a caller that
// uses keys must skip them.
std::span<const SettingsField> SettingsFields() { return kFields; }

// Keyless rows are skipped before the comparison, so a null key is never compared. The match is
// exact and case-sensitive, and "receiver type" keeps its space.
const SettingsField* FindSettingsField(std::string_view key) {
  for (const SettingsField& f : kFields) {
    if (f.key && key == f.key) return &f;
  }
  return nullptr;
}

// A null member returns nullptr without matching the image-only rows, whose member is also null.
// Each record member has its own row, so PitchAgility finds its section1 row even though
// SpinSpeed1 names the same byte 65.
const SettingsField* FieldOfMember(std::int8_t SettingsRecord::*member) {
  for (const SettingsField& f : kFields) {
    if (member && f.member == member) return &f;
  }
  return nullptr;
}

// A linear search by panelSlot. Only the seven section1 rows after DefaulParameters carry slots
// 0-6, so any other slot falls through to the DefaulParameters row.
const SettingsField& PanelField(std::size_t slot) {
  for (const SettingsField& f : kFields) {
    if (f.panelSlot == static_cast<int>(slot)) return f;
  }
  return kFields[0];  // not reached for slots 0-6
}

void CopyImageToRecordFields(const SettingsImage& image, SettingsRecord& record,
                             std::span<std::int8_t SettingsRecord::* const> members) {
  for (auto member : members) {
    const SettingsField* f = FieldOfMember(member);
    // Members with no row, or whose row has no image byte (DefaulParameters), keep their record
    // values.
    if (f && f->imageByte >= 0) record.*member = image[static_cast<std::size_t>(f->imageByte)];
  }
}

void LoadFactoryDefaults(SettingsImage& image, SettingsRecord& record) {
  for (std::size_t i = 0; i < kImageSize; ++i) {
    // Bytes marked kKept are left as the image held them. Apart from TotalCoefficient below, the
    // record keeps its values until an image-to-record copy.
    if (kFactory[i] != kKept) image[i] = static_cast<std::int8_t>(kFactory[i]);
  }
  record.TotalCoefficient = 70;
}

void CopyImageToRecord(const SettingsImage& image, SettingsRecord& record) {
  for (const SettingsField& f : kFields) {
    // A section1 agility row and its SpinSpeed row name the same byte, so byte 65, for example,
    // fills both PitchAgility and SpinSpeed1. Rows without a member (HardCoef, the RPM keys) or
    // without a byte (DefaulParameters) are skipped. ReceiverType and the keyless fields are read
    // here, although CopyRecordToImage never writes them back.
    if (f.member && f.imageByte >= 0) record.*f.member = image[static_cast<std::size_t>(f.imageByte)];
  }
}

void CopyImageToRecordExcept(const SettingsImage& image, SettingsRecord& record,
                             std::span<std::int8_t SettingsRecord::* const> kept) {
  for (const SettingsField& f : kFields) {
    if (!f.member || f.imageByte < 0) continue;
    // Each row's member is looked up linearly in `kept`. A listed member keeps its record value
    // even when another row sharing its byte is copied; SpinSpeed1 and PitchAgility are separate
    // rows.
    if (std::find(kept.begin(), kept.end(), f.member) != kept.end()) continue;
    record.*f.member = image[static_cast<std::size_t>(f.imageByte)];
  }
}

void CopyRecordToImage(const SettingsRecord& record, SettingsImage& image) {
  for (const SettingsField& f : kFields) {
    // Every row with toImage set has both a member and an image byte, which is why neither is
    // checked here; a new row marked toImage needs both. Of the rows that share a byte, only the
    // SpinSpeed rows write it, because the section1 agility rows have toImage false.
    if (f.toImage) image[static_cast<std::size_t>(f.imageByte)] = record.*f.member;
  }
}

}  // namespace velm
