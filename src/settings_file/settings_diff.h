// What sending a set of settings would change on the unit: every byte of
// the settings frame whose value differs from what the unit holds, named by
// its settings-file key (or, for the bytes no key names, by the image's own
// name for it).
#pragma once

#include <string>
#include <vector>

#include "link/settings_image.h"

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
