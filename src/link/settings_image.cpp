#include "link/settings_image.h"

#include <cstring>

namespace velm {
namespace {

using R = SettingsRecord;

// Order within each section is the order the record lists its keys.
constexpr RecordField kFields[] = {
    {"section1", "DefaulParameters", &R::DefaulParameters, -1, false},
    {"section1", "PitchAgility", &R::PitchAgility, PitchAgility, false},
    {"section1", "PitchGain", &R::PitchGain, PitchGain, true},
    {"section1", "RollAgility", &R::RollAgility, RollAgility, false},
    {"section1", "RollGain", &R::RollGain, RollGain, true},
    {"section1", "YawAgility", &R::YawAgility, YawAgility, false},
    {"section1", "YawRight", &R::YawRight, YawRight, false},
    {"section1", "YawGain", &R::YawGain, YawGain, true},

    {"section2", "FixMode", &R::FixMode, FixMode, true},
    {"section2", "ServoType", &R::ServoType, ServoType, true},
    {"section2", "SwashPlateType", &R::SwashPlateType, SwashPlateType, true},
    {"section2", "ServoDirCH1", &R::ServoDirCH1, ServoDirCH1, true},
    {"section2", "ServoDirCH2", &R::ServoDirCH2, ServoDirCH2, true},
    {"section2", "ServoDirCH3", &R::ServoDirCH3, ServoDirCH3, true},
    {"section2", "ServoDirCH4", &R::ServoDirCH4, ServoDirCH4, true},
    {"section2", "ServoAdjustCH1", &R::ServoAdjustCH1, ServoAdjustCH1, true},
    {"section2", "ServoAdjustCH2", &R::ServoAdjustCH2, ServoAdjustCH2, true},
    {"section2", "ServoAdjustCH3", &R::ServoAdjustCH3, ServoAdjustCH3, true},
    {"section2", "AileronLimit", &R::AileronLimit, AileronLimit, true},
    {"section2", "ElevatorLimit", &R::ElevatorLimit, ElevatorLimit, true},
    {"section2", "TotalCoefficient", &R::TotalCoefficient, TotalCoefficient, true},
    {"section2", "PitchDir", &R::PitchDir, PitchDir, true},
    {"section2", "RollDir", &R::RollDir, RollDir, true},
    {"section2", "YawDir", &R::YawDir, YawDir, true},
    {"section2", "TailPoint", &R::TailPoint, TailPoint, true},
    {"section2", "TailLimitA", &R::TailLimitA, TailLimitA, true},
    {"section2", "TailLimitB", &R::TailLimitB, TailLimitB, true},
    {"section2", "OptimizationDir", &R::OptimizationDir, OptimizationDir, true},

    {"section3", "Acc1", &R::Acc1, Acc1, true},
    {"section3", "Acc2", &R::Acc2, Acc2, true},
    {"section3", "Acc3", &R::Acc3, Acc3, true},
    {"section3", "Acc4", &R::Acc4, Acc4, true},
    {"section3", "Acc5", &R::Acc5, Acc5, true},
    {"section3", "Acc6", &R::Acc6, Acc6, true},
    {"section3", "DeadBand1", &R::DeadBand1, DeadBand1, true},
    {"section3", "DeadBand2", &R::DeadBand2, DeadBand2, true},
    {"section3", "DeadBand3", &R::DeadBand3, DeadBand3, true},
    {"section3", "DeadBand4", &R::DeadBand4, DeadBand4, true},
    {"section3", "PitchGainD", &R::PitchGainD, PitchGainD, true},
    {"section3", "PitchGainI", &R::PitchGainI, PitchGainI, true},
    {"section3", "PitchGainP", &R::PitchGainP, PitchGainP, true},
    {"section3", "RollGainD", &R::RollGainD, RollGainD, true},
    {"section3", "RollGainI", &R::RollGainI, RollGainI, true},
    {"section3", "RollGainP", &R::RollGainP, RollGainP, true},
    {"section3", "SpinSpeed1", &R::SpinSpeed1, PitchAgility, true},
    {"section3", "SpinSpeed2", &R::SpinSpeed2, RollAgility, true},
    {"section3", "SpinSpeed3", &R::SpinSpeed3, YawAgility, true},
    {"section3", "SpinSpeed4", &R::SpinSpeed4, YawRight, true},
    {"section3", "TailCompsate1", &R::TailCompsate1, TailCompsate1, true},
    {"section3", "TailCompsate2", &R::TailCompsate2, TailCompsate2, true},
    {"section3", "TailGainD", &R::TailGainD, TailGainD, true},
    {"section3", "TailGainI", &R::TailGainI, TailGainI, true},
    {"section3", "TailGainP", &R::TailGainP, TailGainP, true},
    {"section3", "receiver type", &R::ReceiverType, ReceiverType, false},

    {nullptr, nullptr, &R::AuxFunction, AuxFunction, false},
    {nullptr, nullptr, &R::Condition, Condition, false},
    {nullptr, nullptr, &R::CollectiveCompZero, CollectiveCompZero, false},
};

// kKept marks the bytes the factory reset leaves alone.
constexpr int kKept = -1000;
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

}  // namespace

const RecordField* RecordFields(std::size_t* count) {
  if (count) *count = sizeof(kFields) / sizeof(kFields[0]);
  return kFields;
}

const RecordField* FindRecordField(const char* key) {
  if (!key) return nullptr;
  for (const RecordField& f : kFields) {
    if (f.key && std::strcmp(f.key, key) == 0) return &f;
  }
  return nullptr;
}

void LoadFactoryDefaults(SettingsImage& image, SettingsRecord& record) {
  for (std::size_t i = 0; i < kImageSize; ++i) {
    if (kFactory[i] != kKept) image[i] = static_cast<std::int8_t>(kFactory[i]);
  }
  record.TotalCoefficient = 70;
}

void CopyImageToRecord(const SettingsImage& image, SettingsRecord& record) {
  for (const RecordField& f : kFields) {
    if (f.imageByte >= 0) record.*f.member = image[static_cast<std::size_t>(f.imageByte)];
  }
}

void CopyRecordToImage(const SettingsRecord& record, SettingsImage& image) {
  for (const RecordField& f : kFields) {
    if (f.toImage) image[static_cast<std::size_t>(f.imageByte)] = record.*f.member;
  }
}

}  // namespace velm
