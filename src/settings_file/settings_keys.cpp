/*
 * Holds one constant table describing every settings-file key: its section, its key text, where
 * its value lives in the tool, and whether the writer emits it. SettingsKeys hands out that table
 * as a span, so the reader and the writer walk the same rows in the same order.
 */
#include "settings_file/settings_keys.h"

namespace velm {
namespace {

using R = SettingsRecord;
// Section names as they appear between brackets in the file; each row of the table below uses one
// of these three.
constexpr const char* kS1 = "section1";
constexpr const char* kS2 = "section2";
constexpr const char* kS3 = "section3";
// Short aliases for the KeyHome values so that each table row fits on one line.
constexpr KeyHome kPanel = KeyHome::Panel;
constexpr KeyHome kRecord = KeyHome::Record;
constexpr KeyHome kImage = KeyHome::Image;

// Row order is the order in which keys are written. Panel rows carry slots 0 to 6 in panel order,
// matching kPanelKeyCount of 7. Record rows use slot -1 and a record member. Image rows carry an
// image byte index and a null member. DefaulParameters and receiver type are marked not written,
// so they are only ever read. Key text is matched exactly as spelled here, including the space in
// receiver type.
constexpr SettingsKey kKeys[] = {
    {kS1, "DefaulParameters", kRecord, -1, &R::DefaulParameters, false},
    {kS1, "PitchAgility", kPanel, 0, &R::PitchAgility, true},
    {kS1, "PitchGain", kPanel, 1, &R::PitchGain, true},
    {kS1, "RollAgility", kPanel, 2, &R::RollAgility, true},
    {kS1, "RollGain", kPanel, 3, &R::RollGain, true},
    {kS1, "YawAgility", kPanel, 4, &R::YawAgility, true},
    {kS1, "YawRight", kPanel, 5, &R::YawRight, true},
    {kS1, "YawGain", kPanel, 6, &R::YawGain, true},

    {kS2, "FixMode", kRecord, -1, &R::FixMode, true},
    {kS2, "ServoType", kRecord, -1, &R::ServoType, true},
    {kS2, "SwashPlateType", kRecord, -1, &R::SwashPlateType, true},
    {kS2, "ServoDirCH1", kRecord, -1, &R::ServoDirCH1, true},
    {kS2, "ServoDirCH2", kRecord, -1, &R::ServoDirCH2, true},
    {kS2, "ServoDirCH3", kRecord, -1, &R::ServoDirCH3, true},
    {kS2, "ServoDirCH4", kRecord, -1, &R::ServoDirCH4, true},
    {kS2, "ServoAdjustCH1", kRecord, -1, &R::ServoAdjustCH1, true},
    {kS2, "ServoAdjustCH2", kRecord, -1, &R::ServoAdjustCH2, true},
    {kS2, "ServoAdjustCH3", kRecord, -1, &R::ServoAdjustCH3, true},
    {kS2, "AileronLimit", kRecord, -1, &R::AileronLimit, true},
    {kS2, "ElevatorLimit", kRecord, -1, &R::ElevatorLimit, true},
    {kS2, "TotalCoefficient", kRecord, -1, &R::TotalCoefficient, true},
    {kS2, "PitchDir", kRecord, -1, &R::PitchDir, true},
    {kS2, "RollDir", kRecord, -1, &R::RollDir, true},
    {kS2, "YawDir", kRecord, -1, &R::YawDir, true},
    {kS2, "TailPoint", kRecord, -1, &R::TailPoint, true},
    {kS2, "TailLimitA", kRecord, -1, &R::TailLimitA, true},
    {kS2, "TailLimitB", kRecord, -1, &R::TailLimitB, true},
    {kS2, "OptimizationDir", kRecord, -1, &R::OptimizationDir, true},

    {kS3, "Acc1", kRecord, -1, &R::Acc1, true},
    {kS3, "Acc2", kRecord, -1, &R::Acc2, true},
    {kS3, "Acc3", kRecord, -1, &R::Acc3, true},
    {kS3, "Acc4", kRecord, -1, &R::Acc4, true},
    {kS3, "Acc5", kRecord, -1, &R::Acc5, true},
    {kS3, "Acc6", kRecord, -1, &R::Acc6, true},
    {kS3, "DeadBand1", kRecord, -1, &R::DeadBand1, true},
    {kS3, "DeadBand2", kRecord, -1, &R::DeadBand2, true},
    {kS3, "DeadBand3", kRecord, -1, &R::DeadBand3, true},
    {kS3, "DeadBand4", kRecord, -1, &R::DeadBand4, true},
    {kS3, "PitchGainD", kRecord, -1, &R::PitchGainD, true},
    {kS3, "PitchGainI", kRecord, -1, &R::PitchGainI, true},
    {kS3, "PitchGainP", kRecord, -1, &R::PitchGainP, true},
    {kS3, "RollGainD", kRecord, -1, &R::RollGainD, true},
    {kS3, "RollGainI", kRecord, -1, &R::RollGainI, true},
    {kS3, "RollGainP", kRecord, -1, &R::RollGainP, true},
    {kS3, "SpinSpeed1", kRecord, -1, &R::SpinSpeed1, true},
    {kS3, "SpinSpeed2", kRecord, -1, &R::SpinSpeed2, true},
    {kS3, "SpinSpeed3", kRecord, -1, &R::SpinSpeed3, true},
    {kS3, "SpinSpeed4", kRecord, -1, &R::SpinSpeed4, true},
    {kS3, "TailCompsate1", kRecord, -1, &R::TailCompsate1, true},
    {kS3, "TailCompsate2", kRecord, -1, &R::TailCompsate2, true},
    {kS3, "TailGainD", kRecord, -1, &R::TailGainD, true},
    {kS3, "TailGainI", kRecord, -1, &R::TailGainI, true},
    {kS3, "TailGainP", kRecord, -1, &R::TailGainP, true},
    {kS3, "receiver type", kRecord, -1, &R::ReceiverType, false},
    {kS3, "HardCoef", kImage, HardCoef, nullptr, true},
    {kS3, "RPMTotalGain", kImage, RPMTotalGain, nullptr, true},
    {kS3, "RPMGainP", kImage, RPMGainP, nullptr, true},
    {kS3, "RPMGainI", kImage, RPMGainI, nullptr, true},
    {kS3, "RPMGainD", kImage, RPMGainD, nullptr, true},
    {kS3, "RPMCompensate1", kImage, RPMCompensate1, nullptr, true},
    {kS3, "RPMCompensate2", kImage, RPMCompensate2, nullptr, true},
};

}  // namespace

// Returns a view over the static table, so it stays valid for the whole run and nothing is copied;
// adding a row needs no change here.
std::span<const SettingsKey> SettingsKeys() {
  return kKeys;
}

}  // namespace velm
