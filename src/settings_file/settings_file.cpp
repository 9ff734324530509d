/*
 * Maps the `SettingsFields` table onto an `IniDocument`, reading each field's key into a record
 * member, an image byte and, where it has one, a panel slot. A full read loads the file and turns
 * the load status into a `SettingsFileStatus`. It requires at least one known key, then reads
 * every key. A present-only read overlays just the keys the document has. A write loads the file
 * for editing and refuses non-8-bit text. It then sets every written key and replaces the whole
 * file.
 */
#include "settings_file/settings_file.h"

#include <cstddef>

#include "settings_file/private_profile.h"
#include "settings_file/setting_value.h"

namespace velm {
namespace {

// `Missing` keeps the read's error number, `NotRegular` and `TooLarge` drop it to 0, and `Failed`
// or any unlisted status becomes `Unreadable` with the error.
SettingsFileResult FromRead(const FileReadResult& read) {
  switch (read.status) {
    case FileRead::Ok: return {SettingsFileStatus::Ok, 0};
    case FileRead::Missing: return {SettingsFileStatus::Missing, read.error};
    case FileRead::NotRegular: return {SettingsFileStatus::NotRegular, 0};
    case FileRead::TooLarge: return {SettingsFileStatus::TooLarge, 0};
    case FileRead::Failed: break;
  }
  return {SettingsFileStatus::Unreadable, read.error};
}

bool HoldsAnySetting(const IniDocument& doc) {
  for (const SettingsField& f : SettingsFields()) {
    // Stops at the first key found in its section. Fields without a key are skipped.
    if (f.key && doc.Find(f.section, f.key)) return true;
  }
  return false;
}

}  // namespace

SettingsFileResult ReadSettingsFile(const std::string& path, SettingsRecord& record,
                                    SettingsImage& image,
                                    std::array<int, kPanelKeyCount>& panelValues) {
  IniDocument doc;
  const SettingsFileResult read = FromRead(LoadIniDocument(path, doc));
  if (!read.ok()) return read;
  return GetSettingsKeys(doc, record, image, panelValues);
}

SettingsFileResult GetSettingsKeys(const IniDocument& doc, SettingsRecord& record,
                                   SettingsImage& image,
                                   std::array<int, kPanelKeyCount>& panelValues) {
  // Once any one key is present, the absent ones read as "" and so store 0. A file with a single
  // key therefore zeroes every other field.
  if (!HoldsAnySetting(doc)) return {SettingsFileStatus::NoSettings, 0};
  for (const SettingsField& f : SettingsFields()) {
    if (!f.key) continue;
    const std::int8_t value = SettingFromText(doc.Get(f.section, f.key, "", kProfileBufferSize));
    // A field with a panel slot also lands in its record member or image byte, so both stay in
    // step.
    if (f.panelSlot >= 0) panelValues[static_cast<std::size_t>(f.panelSlot)] = value;
    if (f.member) {
      record.*f.member = value;
    } else {
      image[static_cast<std::size_t>(f.imageByte)] = value;
    }
  }
  return {};
}

void GetPresentSettingsKeys(const IniDocument& doc, SettingsRecord& record, SettingsImage& image,
                            std::array<int, kPanelKeyCount>& panelValues) {
  for (const SettingsField& f : SettingsFields()) {
    // Skips absent keys, so the caller's values for them stay as they were, unlike
    // `GetSettingsKeys`.
    if (!f.key || !doc.Find(f.section, f.key)) continue;
    const std::int8_t value = SettingFromText(doc.Get(f.section, f.key, "", kProfileBufferSize));
    if (f.panelSlot >= 0) panelValues[static_cast<std::size_t>(f.panelSlot)] = value;
    if (f.member) {
      record.*f.member = value;
    } else {
      image[static_cast<std::size_t>(f.imageByte)] = value;
    }
  }
}

SettingsFileResult WriteSettingsFile(const std::string& path, SettingsRecord& record,
                                     const SettingsImage& image,
                                     const std::array<int, kPanelKeyCount>& panelValues) {
  IniDocument doc;
  bool plain = true;
  // `LoadIniForEdit` reports a missing file as `Ok` with an empty document, so a first save
  // creates the file.
  const SettingsFileResult loaded = FromRead(LoadIniForEdit(path, doc, plain));
  if (!loaded.ok()) return loaded;
  if (!plain) return {SettingsFileStatus::NotText, 0};
  SetSettingsKeys(doc, record, image, panelValues);
  int error = 0;
  if (!SaveIniDocument(path, doc, &error)) return {SettingsFileStatus::WriteFailed, error};
  return {};
}

void SetSettingsKeys(IniDocument& doc, SettingsRecord& record, const SettingsImage& image,
                     const std::array<int, kPanelKeyCount>& panelValues) {
  for (const SettingsField& f : SettingsFields()) {
    if (!f.key || !f.written) continue;
    std::int8_t value = 0;
    // The panel value is copied into the record first, so for paneled fields the panel's value is
    // the one written, and `record` is left changed.
    if (f.panelSlot >= 0) {
      record.*f.member = static_cast<std::int8_t>(panelValues[static_cast<std::size_t>(f.panelSlot)]);
    }
    if (f.member) {
      value = record.*f.member;
    } else {
      value = image[static_cast<std::size_t>(f.imageByte)];
    }
    // Names and values of the table always make a line.
    doc.Set(f.section, f.key, SettingToText(value));
  }
}

}  // namespace velm
