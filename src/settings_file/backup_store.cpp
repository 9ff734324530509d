#include "settings_file/backup_store.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "settings_file/private_profile.h"

namespace velm {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPrefix = "velm-";
constexpr const char* kSuffix = ".ini";
constexpr const char* kSection = "backup";
constexpr const char* kImageKey = "image";
constexpr std::size_t kImageTextSize = 2 * kImageSize;

// The image as two hex digits a byte.
std::string ImageText(const SettingsImage& image) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  text.reserve(kImageTextSize);
  for (std::int8_t b : image.bytes) {
    const auto u = static_cast<std::uint8_t>(b);
    text += kDigits[u >> 4];
    text += kDigits[u & 0x0F];
  }
  return text;
}

std::optional<SettingsImage> ImageFromText(const std::string& text) {
  if (text.size() != kImageTextSize) return std::nullopt;
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  SettingsImage image;
  for (std::size_t i = 0; i < kImageSize; ++i) {
    const int hi = digit(text[2 * i]);
    const int lo = digit(text[2 * i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    image[i] = static_cast<std::int8_t>(static_cast<std::uint8_t>(hi << 4 | lo));
  }
  return image;
}

constexpr BackupAction kActions[] = {BackupAction::kResetAll, BackupAction::kPreset,
                                     BackupAction::kUpload, BackupAction::kFirmware,
                                     BackupAction::kRestore, BackupAction::kManual};

std::optional<BackupAction> ActionNamed(const std::string& name) {
  for (BackupAction a : kActions) {
    if (name == BackupActionName(a)) return a;
  }
  return std::nullopt;
}

// "velm-20261214-031500-reset-all.ini" (a second backup in the same second
// gets "-2" before the suffix): the time sorts by name.
bool ParseName(const std::string& name, std::string& when, std::string& action) {
  const std::size_t prefix = std::char_traits<char>::length(kPrefix);
  if (name.size() < prefix + 16 + 4 || name.compare(0, prefix, kPrefix) != 0) return false;
  if (name.compare(name.size() - 4, 4, kSuffix) != 0) return false;
  const std::string d = name.substr(prefix, 8);
  const std::string t = name.substr(prefix + 9, 6);
  if (name[prefix + 8] != '-' || name[prefix + 15] != '-') return false;
  for (char c : d + t) {
    if (c < '0' || c > '9') return false;
  }
  when = d.substr(0, 4) + "-" + d.substr(4, 2) + "-" + d.substr(6, 2) + " " + t.substr(0, 2) +
         ":" + t.substr(2, 2) + ":" + t.substr(4, 2);
  action = name.substr(prefix + 16, name.size() - 4 - (prefix + 16));
  if (const std::size_t dash = action.rfind('-');
      dash != std::string::npos && dash + 1 < action.size() &&
      std::all_of(action.begin() + static_cast<std::ptrdiff_t>(dash) + 1, action.end(),
                  [](char c) { return c >= '0' && c <= '9'; })) {
    action.resize(dash);
  }
  return true;
}

}  // namespace

const char* BackupActionName(BackupAction action) {
  switch (action) {
    case BackupAction::kResetAll:
      return "reset-all";
    case BackupAction::kPreset:
      return "preset";
    case BackupAction::kUpload:
      return "upload";
    case BackupAction::kFirmware:
      return "firmware";
    case BackupAction::kRestore:
      return "restore";
    case BackupAction::kManual:
      return "manual";
  }
  return "";
}

BackupResult BackupStore::Save(BackupAction action, const SettingsImage& held,
                               std::optional<std::uint16_t> firmwareVersion,
                               std::time_t now) const {
  BackupResult result;
  std::error_code ec;
  fs::create_directories(folder_, ec);
  if (ec) {
    result.file = {SettingsFileStatus::WriteFailed, ec.value()};
    return result;
  }
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = folder_ + "/" + kPrefix + stamp + "-" + BackupActionName(action);
  std::string path = base + kSuffix;
  for (int n = 2; fs::exists(path, ec) && n < 1000; ++n) {
    path = base + "-" + std::to_string(n) + kSuffix;
  }
  result.path = path;
  result.file = WriteBackupFile(path, action, held, firmwareVersion);
  if (result.ok()) Prune();
  return result;
}

SettingsFileResult WriteBackupFile(const std::string& path, BackupAction action,
                                   const SettingsImage& held,
                                   std::optional<std::uint16_t> firmwareVersion) {
  // An ordinary settings file of what the unit holds, the record and the
  // panel values taken from the image as after a settings frame; then what
  // made it, and the whole image for the bytes no settings key carries.
  SettingsRecord record;
  CopyImageToRecord(held, record);
  std::array<int, kPanelKeyCount> values{};
  for (std::size_t i = 0; i < kPanelKeyCount; ++i) values[i] = held[PanelField(i).imageByte];
  IniDocument doc;
  SetSettingsKeys(doc, record, held, values);
  doc.Set(kSection, "action", BackupActionName(action));
  if (firmwareVersion) doc.Set(kSection, "firmware", std::to_string(*firmwareVersion));
  doc.Set(kSection, kImageKey, ImageText(held));
  int error = 0;
  if (!SaveIniDocument(path, doc, &error)) return {SettingsFileStatus::WriteFailed, error};
  return {};
}

SettingsFileResult ReadBackup(const std::string& path, SettingsRecord& record,
                              SettingsImage& image,
                              std::array<int, kPanelKeyCount>& panelValues) {
  IniDocument doc;
  const FileReadResult read = LoadIniDocument(path, doc);
  if (read.status != FileRead::Ok) {
    return ReadSettingsFile(path, record, image, panelValues);  // says why, as for any file
  }
  SettingsRecord r = record;
  SettingsImage i = image;
  if (const auto held = ImageFromText(doc.Get(kSection, kImageKey, "", kImageTextSize + 2))) {
    i = *held;
    CopyImageToRecord(i, r);
  }
  std::array<int, kPanelKeyCount> values = panelValues;
  const SettingsFileResult keys = GetSettingsKeys(doc, r, i, values);
  if (!keys.ok()) return keys;
  record = r;
  image = i;
  panelValues = values;
  return keys;
}

std::vector<BackupEntry> BackupStore::List() const {
  std::vector<BackupEntry> entries = Scan();
  for (BackupEntry& entry : entries) {
    const std::string firmware = ReadProfileString(kSection, "firmware", "", entry.path);
    if (firmware.empty()) continue;
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(firmware.c_str(), &end, 10);
    if (errno == 0 && end && *end == '\0' && v > 0 && v <= 0xFFFF) {
      entry.firmwareVersion = static_cast<std::uint16_t>(v);
    }
  }
  return entries;
}

std::vector<BackupEntry> BackupStore::Scan() const {
  struct Found {
    BackupEntry entry;
    fs::file_time_type written;
  };
  std::vector<Found> found;
  std::error_code ec;
  if (!Enabled() || !fs::is_directory(folder_, ec)) return {};
  for (const fs::directory_entry& e : fs::directory_iterator(folder_, ec)) {
    if (!e.is_regular_file(ec)) continue;
    Found f;
    std::string action;
    if (!ParseName(e.path().filename().string(), f.entry.when, action)) continue;
    f.entry.path = e.path().string();
    f.entry.action = ActionNamed(action);
    f.written = e.last_write_time(ec);
    found.push_back(std::move(f));
  }
  // Newest first: the names sort by the second, and the file's own time
  // orders two backups of the same second.
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
    if (a.entry.when != b.entry.when) return a.entry.when > b.entry.when;
    if (a.written != b.written) return a.written > b.written;
    return a.entry.path > b.entry.path;
  });
  std::vector<BackupEntry> entries;
  entries.reserve(found.size());
  for (Found& f : found) entries.push_back(std::move(f.entry));
  return entries;
}

void BackupStore::Prune() const {
  const std::vector<BackupEntry> entries = Scan();
  std::error_code ec;
  for (std::size_t i = kKept; i < entries.size(); ++i) fs::remove(entries[i].path, ec);
}

}  // namespace velm
