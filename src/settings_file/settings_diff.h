// What sending a set of settings would change on the unit: every byte of
// the settings frame whose value differs from what the unit holds, named by
// its settings-file key (or, for the bytes no key names, by the image's own
// name for it).
#pragma once

#include <string>
#include <vector>

#include "link/settings_image.h"
#include "settings_file/settings_file.h"

namespace velm {

struct SettingChange {
  ImageByte byte;
  std::string key;  // "RollGainP"; for a byte no key names, "ExtraParam1" and the like
  int unitValue;
  int newValue;
};

// The image a settings frame carries for a record and an image: the record's
// fields written into a copy of the image, as uploading a settings file does.
SettingsImage ImageToSend(const SettingsRecord& record, const SettingsImage& image);

// The record and panel values that settings `image` make, as a settings
// file writes them.
SettingsRecord RecordOf(const SettingsImage& image);
std::array<int, kPanelKeyCount> PanelValuesOf(const SettingsImage& image);

// What a settings file would send, read over the settings `current` (what
// the tool holds): the file's keys where it has them, `current` for the
// rest; the condition stays `current`'s, as only control frames carry it.
// `whole`: a backup's own copy of the whole image counts too. A file that
// cannot be read or holds no settings leaves `target` alone and says why.
SettingsFileResult ReadSettingsTarget(const std::string& path, const SettingsImage& current,
                                      bool whole, SettingsImage& target);
// Writes the settings `values` as a settings file.
SettingsFileResult WriteSettingsValues(const std::string& path, const SettingsImage& values);

// The changes, in the order of the image's bytes, from a unit holding
// `unit` to one holding `sent`. The condition travels only in control
// frames, so it never differs here.
std::vector<SettingChange> CompareImages(const SettingsImage& unit, const SettingsImage& sent);

// The same for two sets of settings, each a record and an image.
std::vector<SettingChange> CompareSettings(const SettingsRecord& unitRecord,
                                           const SettingsImage& unitImage,
                                           const SettingsRecord& newRecord,
                                           const SettingsImage& newImage);

// The image's own name of byte `byte` ("ServoAdjustCH1").
const char* ImageByteName(std::size_t byte);

// The name a change of byte `byte` goes by: its settings-file key, else the
// image's own name.
const char* ImageByteKey(std::size_t byte);

}  // namespace velm
