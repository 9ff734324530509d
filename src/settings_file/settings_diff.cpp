/*
 * Converts between the tool's record-plus-image form and the single image a settings frame sends,
 * and lists, byte by byte, what sending would change. Reading goes through the settings-file or
 * backup readers, seeded with the current values so that keys a file lacks keep them. The result
 * is merged into a frame image by `ImageToSend`. Writing derives the record and panel values from
 * the image first. Each difference found is named by the settings-file key that writes its byte,
 * or else by this file's own byte name.
 */
#include "settings_file/settings_diff.h"

#include "settings_file/backup_store.h"

namespace velm {
namespace {

// Entry i names byte i of the image, because `ImageByteName` indexes by position. Inserting or
// removing one entry shifts every later name.
constexpr const char* kByteNames[kImageSize] = {
    "ServoAdjustCH1", "ServoAdjustCH2", "ServoAdjustCH3", "TailPoint",       "Reserved4",
    "Reserved5",      "ServoDirCH1",    "ServoDirCH2",    "ServoDirCH3",     "ServoDirCH4",
    "Reserved10",     "Reserved11",     "TailLimitA",     "TailLimitB",      "AileronLimit",
    "ElevatorLimit",  "YawDir",         "RollDir",        "PitchDir",        "ServoType",
    "Reserved20",     "ExtraParam1",    "ExtraParam2",    "ExtraParam3",     "ExtraParam4",
    "ReceiverType",   "GovernorMode",   "SwashPlateType", "AuxFunction",     "FixMode",
    "OptimizationDir", "Condition",     "YawGain",        "TailGainP",       "TailGainI",
    "TailGainD",      "YawExtra1",      "YawExtra2",      "RollGain",        "RollGainP",
    "RollGainI",      "RollGainD",      "RollExtra1",     "RollExtra2",      "PitchGain",
    "PitchGainP",     "PitchGainI",     "PitchGainD",     "PitchExtra1",     "PitchExtra2",
    "Acc3",           "Acc4",           "Acc5",           "Acc6",            "Acc1",
    "Acc2",           "RPMGainP",       "RPMGainI",       "RPMGainD",        "DeadBand3",
    "DeadBand4",      "DeadBand1",      "DeadBand2",      "YawAgility",      "YawRight",
    "PitchAgility",   "RollAgility",    "ExtraParam5",    "HardCoef",        "ExtraParam6",
    "TotalCoefficient", "CollectiveCompZero", "TailCompsate1", "TailCompsate2",
    "RPMCompensate1", "RPMCompensate2", "RPMCompensate3", "RPMTotalGain",
};

// The settings-file key of a byte: the first the table gives it (the panel
// value before the SpinSpeed key that writes it), or none.
const char* KeyOf(std::size_t byte) {
  // Only fields marked `written` count, and the first match in `SettingsFields` order wins. A byte
  // that is only read under some key falls back to its image name.
  for (const SettingsField& f : SettingsFields()) {
    if (f.imageByte == static_cast<int>(byte) && f.written) return f.key;
  }
  return nullptr;
}

}  // namespace

// An out-of-range byte gives "" rather than null, so callers can build a `std::string` from the
// result directly.
const char* ImageByteName(std::size_t byte) {
  return byte < kImageSize ? kByteNames[byte] : "";
}

const char* ImageByteKey(std::size_t byte) {
  if (byte >= kImageSize) return "";
  const char* key = KeyOf(byte);
  return key ? key : kByteNames[byte];
}

// Copies the image and then writes the record's fields over it, so bytes the record does not cover
// keep the image's values.
SettingsImage ImageToSend(const SettingsRecord& record, const SettingsImage& image) {
  SettingsImage sent = image;
  CopyRecordToImage(record, sent);
  return sent;
}

SettingsRecord RecordOf(const SettingsImage& image) {
  SettingsRecord record;
  CopyImageToRecord(image, record);
  return record;
}

// Slot i reads the image byte that `PanelField(i)` maps to, widened to `int`.
std::array<int, kPanelKeyCount> PanelValuesOf(const SettingsImage& image) {
  std::array<int, kPanelKeyCount> values{};
  for (std::size_t i = 0; i < kPanelKeyCount; ++i) {
    values[i] = image[static_cast<std::size_t>(PanelField(i).imageByte)];
  }
  return values;
}

SettingsFileResult ReadSettingsTarget(const std::string& path, const SettingsImage& current,
                                      bool whole, SettingsImage& target) {
  // Seeding the record, image and panel values from `current` means any key the file lacks keeps
  // the value the tool already holds.
  SettingsRecord record = RecordOf(current);
  SettingsImage image = current;
  std::array<int, kPanelKeyCount> values = PanelValuesOf(current);
  const SettingsFileResult read = whole ? ReadBackup(path, record, image, values)
                                        : ReadSettingsFile(path, record, image, values);
  // `target` is assigned only after a successful read, so a failure leaves it untouched.
  if (!read.ok()) return read;
  target = ImageToSend(record, image);
  // A backup's own image may carry another condition byte, so `current`'s condition is put back
  // before anyone compares.
  target[Condition] = current[Condition];
  return read;
}

SettingsFileResult WriteSettingsValues(const std::string& path, const SettingsImage& values) {
  // The record is built from the same image it is written with, so the two sources
  // `WriteSettingsFile` reads can never disagree.
  SettingsRecord record = RecordOf(values);
  return WriteSettingsFile(path, record, values, PanelValuesOf(values));
}

std::vector<SettingChange> CompareImages(const SettingsImage& unit, const SettingsImage& sent) {
  std::vector<SettingChange> changes;
  for (std::size_t i = 0; i < kImageSize; ++i) {
    // For example, with `unit[RollGain]` = 10 and `sent[RollGain]` = 12, this yields one change of
    // {`RollGain`, its key, 10, 12}. `Condition` is skipped even when it differs.
    if (i == Condition || unit[i] == sent[i]) continue;
    changes.push_back({static_cast<ImageByte>(i), ImageByteKey(i), unit[i], sent[i]});
  }
  return changes;
}

std::vector<SettingChange> CompareSettings(const SettingsRecord& unitRecord,
                                           const SettingsImage& unitImage,
                                           const SettingsRecord& newRecord,
                                           const SettingsImage& newImage) {
  // Each side first goes through `ImageToSend`, so each record's fields override its own image
  // before the comparison.
  return CompareImages(ImageToSend(unitRecord, unitImage), ImageToSend(newRecord, newImage));
}

}  // namespace velm
