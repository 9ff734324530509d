#include "settings_file/backup_store.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "link/crc16.h"
#include "settings_file/private_profile.h"
#include "settings_file/whole_file.h"

namespace velm {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefix = "velm-";
constexpr std::string_view kSuffix = ".ini";
constexpr const char* kSection = "backup";
constexpr const char* kMarkKey = "tool";
constexpr const char* kMark = "VELM4.0";
constexpr const char* kImageKey = "image";
constexpr const char* kCheckKey = "check";
constexpr const char* kWrittenKey = "written";
constexpr const char* kSequenceKey = "sequence";
constexpr const char* kUnitKey = "unit";
constexpr const char* kUnitNameKey = "name";
// Longer than any identity or name the tool writes.
constexpr std::size_t kUnitTextLimit = 512;
constexpr std::size_t kImageTextSize = 2 * kImageSize;
// A name taken by another writer at the same moment: the next sequence.
constexpr int kCreateTries = 64;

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

std::string CheckText(const SettingsImage& image) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(image.bytes.data());
  char text[8];
  std::snprintf(text, sizeof text, "%04X", Crc16Xmodem(bytes, kImageSize));
  return text;
}

constexpr BackupAction kActions[] = {BackupAction::kResetAll, BackupAction::kPreset,
                                     BackupAction::kUpload, BackupAction::kFirmware,
                                     BackupAction::kRestore, BackupAction::kManual};

std::optional<BackupAction> ActionNamed(std::string_view name) {
  for (BackupAction a : kActions) {
    if (name == BackupActionName(a)) return a;
  }
  return std::nullopt;
}

bool AllDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A calendar time that can be: months 1-12, days the month has, hours to 23.
bool ValidTime(const std::tm& t) {
  if (t.tm_year < 0 || t.tm_mon < 0 || t.tm_mon > 11 || t.tm_mday < 1 || t.tm_hour > 23 ||
      t.tm_min > 59 || t.tm_sec > 60) {
    return false;
  }
  static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return t.tm_mday <= kDays[t.tm_mon];
}

// "20261214" and "031500" into a calendar time.
bool ParseStamp(std::string_view date, std::string_view time, std::tm& t) {
  if (date.size() != 8 || time.size() != 6 || !AllDigits(date) || !AllDigits(time)) return false;
  auto num = [](std::string_view s) {
    int v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
  };
  t = {};
  t.tm_year = num(date.substr(0, 4)) - 1900;
  t.tm_mon = num(date.substr(4, 2)) - 1;
  t.tm_mday = num(date.substr(6, 2));
  t.tm_hour = num(time.substr(0, 2));
  t.tm_min = num(time.substr(2, 2));
  t.tm_sec = num(time.substr(4, 2));
  return ValidTime(t);
}

std::string ShowTime(const std::tm& t) {
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &t);
  return text;
}

// The name of one of the tool's backups:
// "velm-20261214T031500Z-000123-reset-all.ini", the time in UTC.
struct OwnName {
  std::tm utc{};
  std::uint64_t sequence = 0;
  std::string action;
};
bool ParseOwnName(std::string_view name, OwnName& out) {
  if (name.size() < kPrefix.size() + 16 + 1 + 6 + 1 + kSuffix.size()) return false;
  if (name.substr(0, kPrefix.size()) != kPrefix) return false;
  if (name.substr(name.size() - kSuffix.size()) != kSuffix) return false;
  std::string_view rest = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
  if (rest.size() < 17 || rest[8] != 'T' || rest[15] != 'Z' || rest[16] != '-') return false;
  if (!ParseStamp(rest.substr(0, 8), rest.substr(9, 6), out.utc)) return false;
  rest.remove_prefix(17);
  const std::size_t dash = rest.find('-');
  if (dash == std::string_view::npos || !AllDigits(rest.substr(0, dash)) || dash > 18) return false;
  std::from_chars(rest.data(), rest.data() + dash, out.sequence);
  out.action = std::string(rest.substr(dash + 1));
  return !out.action.empty();
}

// The name of a backup of an earlier version:
// "velm-20261214-031500-reset-all.ini" (or "...-reset-all-2.ini"), local time.
bool ParseEarlierName(std::string_view name, std::tm& local, std::string& action) {
  if (name.size() < kPrefix.size() + 16 + kSuffix.size()) return false;
  if (name.substr(0, kPrefix.size()) != kPrefix) return false;
  if (name.substr(name.size() - kSuffix.size()) != kSuffix) return false;
  const std::string_view rest =
      name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
  if (rest.size() < 16 || rest[8] != '-' || rest[15] != '-') return false;
  if (!ParseStamp(rest.substr(0, 8), rest.substr(9, 6), local)) return false;
  action = std::string(rest.substr(16));
  if (const std::size_t dash = action.rfind('-');
      dash != std::string::npos && AllDigits(std::string_view(action).substr(dash + 1))) {
    action.resize(dash);
  }
  return true;
}

std::time_t FromUtc(std::tm t) { return timegm(&t); }

std::string LocalText(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  return ShowTime(local);
}

// "2026-12-14T03:15:00Z" back into a time; none when it is not one.
std::optional<std::time_t> ParseWritten(const std::string& text) {
  if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
      text[13] != ':' || text[16] != ':' || text[19] != 'Z') {
    return std::nullopt;
  }
  std::tm t{};
  if (!ParseStamp(text.substr(0, 4) + text.substr(5, 2) + text.substr(8, 2),
                  text.substr(11, 2) + text.substr(14, 2) + text.substr(17, 2), t)) {
    return std::nullopt;
  }
  return FromUtc(t);
}

std::string WrittenText(std::time_t when) {
  std::tm utc{};
  gmtime_r(&when, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

// The whole image a backup carries, or why it has none.
BackupDamage ReadImage(const IniDocument& doc, SettingsImage& image) {
  if (!doc.Find(kSection, kImageKey)) return BackupDamage::kNoImage;
  const auto held = ImageFromText(doc.Get(kSection, kImageKey, "", kImageTextSize + 2));
  if (!held) return BackupDamage::kBrokenImage;
  if (doc.Find(kSection, kCheckKey) &&
      doc.Get(kSection, kCheckKey, "", 16) != CheckText(*held)) {
    return BackupDamage::kWrongCheck;
  }
  image = *held;
  return BackupDamage::kNone;
}

bool IsBackupName(std::string_view name) {
  OwnName own;
  std::tm local{};
  std::string action;
  return ParseOwnName(name, own) || ParseEarlierName(name, local, action);
}

// What the folder's files say of themselves.
struct Scanned {
  BackupEntry entry;
  std::time_t order = 0;  // earlier versions: the time in their name
};

Scanned Describe(const fs::path& file) {
  Scanned s;
  BackupEntry& e = s.entry;
  e.path = file.string();
  e.name = file.filename().string();
  IniDocument doc;
  const bool read = LoadIniDocument(e.path, doc).status == FileRead::Ok;
  if (read) {
    const std::string firmware = doc.Get(kSection, "firmware", "", 16);
    unsigned long v = 0;
    const auto [end, ec] = std::from_chars(firmware.data(), firmware.data() + firmware.size(), v);
    if (ec == std::errc() && end == firmware.data() + firmware.size() && v > 0 && v <= 0xFFFF) {
      e.firmwareVersion = static_cast<std::uint16_t>(v);
    }
    SettingsImage image;
    e.damage = ReadImage(doc, image);
    e.unit.identity = doc.Get(kSection, kUnitKey, "", kUnitTextLimit);
    e.unit.name = doc.Get(kSection, kUnitNameKey, "", kUnitTextLimit);
  } else {
    e.damage = BackupDamage::kNoImage;
  }
  OwnName own;
  std::tm local{};
  std::string action;
  if (ParseOwnName(e.name, own)) {
    // One of the tool's own only when its contents say so too: the mark,
    // the same sequence and the same time as its name.
    const std::string sequence = read ? doc.Get(kSection, kSequenceKey, "", 32) : "";
    const auto written = read ? ParseWritten(doc.Get(kSection, kWrittenKey, "", 32)) : std::nullopt;
    if (read && doc.Get(kSection, kMarkKey, "", 32) == kMark &&
        sequence == std::to_string(own.sequence) && written && *written == FromUtc(own.utc)) {
      e.origin = BackupOrigin::kOwn;
      e.sequence = own.sequence;
      e.when = LocalText(*written);
      e.action = ActionNamed(own.action);
      return s;
    }
  } else if (ParseEarlierName(e.name, local, action)) {
    e.origin = BackupOrigin::kEarlier;
    e.when = ShowTime(local);
    e.action = ActionNamed(action);
    local.tm_isdst = -1;
    s.order = std::mktime(&local);
    return s;
  }
  // A name or contents the tool cannot trust: shown by its name alone.
  e.origin = BackupOrigin::kUnknown;
  e.action = read ? ActionNamed(doc.Get(kSection, "action", "", 32)) : std::nullopt;
  return s;
}

std::vector<Scanned> ScanFolder(const std::string& folder) {
  std::vector<Scanned> found;
  std::error_code ec;
  if (folder.empty() || !fs::is_directory(folder, ec)) return found;
  for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
    const std::string name = e.path().filename().string();
    // The tool's names only: "velm-" and ".ini". Other files are the pilot's.
    if (name.size() < kPrefix.size() + kSuffix.size() ||
        std::string_view(name).substr(0, kPrefix.size()) != kPrefix ||
        std::string_view(name).substr(name.size() - kSuffix.size()) != kSuffix) {
      continue;
    }
    if (!e.is_regular_file(ec) || e.is_symlink(ec)) continue;
    found.push_back(Describe(e.path()));
  }
  return found;
}

void Prune(const std::vector<Scanned>& before) {
  // Only the tool's own that were there before the one just written, the
  // oldest by their sequence: the new one, the newest, takes one of the
  // kKept places. What the tool cannot vouch for, and what another writer
  // added meanwhile, stays.
  std::vector<const BackupEntry*> own;
  for (const Scanned& s : before) {
    if (s.entry.origin == BackupOrigin::kOwn) own.push_back(&s.entry);
  }
  std::sort(own.begin(), own.end(),
            [](const BackupEntry* a, const BackupEntry* b) { return *a->sequence > *b->sequence; });
  std::error_code ec;
  for (std::size_t i = BackupStore::kKept - 1; i < own.size(); ++i) fs::remove(own[i]->path, ec);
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
                               std::time_t now, const BackupUnit& unit) const {
  BackupResult result;
  std::error_code ec;
  fs::create_directories(folder_, ec);
  if (ec) {
    result.file = {SettingsFileStatus::WriteFailed, ec.value()};
    return result;
  }
  // The next number after every backup of the tool's own that is there:
  // it orders the backups whatever the clock or the time zone did.
  std::uint64_t sequence = 0;
  const std::vector<Scanned> found = ScanFolder(folder_);
  for (const Scanned& s : found) {
    if (s.entry.sequence) sequence = std::max(sequence, *s.entry.sequence);
  }
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
  for (int attempt = 0; attempt < kCreateTries; ++attempt) {
    ++sequence;
    char number[32];
    std::snprintf(number, sizeof number, "%06llu", static_cast<unsigned long long>(sequence));
    result.path = folder_ + "/" + std::string(kPrefix) + stamp + "-" + number + "-" +
                  BackupActionName(action) + std::string(kSuffix);
    result.file =
        WriteBackupFile(result.path, action, held, firmwareVersion, now, sequence, false, unit);
    // Another writer took the name a moment ago: the next number.
    if (result.file.status != SettingsFileStatus::WriteFailed || result.file.error != EEXIST) break;
  }
  if (result.ok()) Prune(found);
  return result;
}

SettingsFileResult WriteBackupFile(const std::string& path, BackupAction action,
                                   const SettingsImage& held,
                                   std::optional<std::uint16_t> firmwareVersion, std::time_t now,
                                   std::uint64_t sequence, bool replace,
                                   const BackupUnit& unit) {
  // The backup's own section first, so that a file cut short keeps its mark
  // (and is seen as damaged rather than read as a settings file of zeros);
  // then an ordinary settings file of what the unit holds, the record and
  // the panel values taken from the image as after a settings frame.
  IniDocument doc;
  doc.Set(kSection, kMarkKey, kMark);
  doc.Set(kSection, "action", BackupActionName(action));
  if (now != 0) doc.Set(kSection, kWrittenKey, WrittenText(now));
  if (sequence != 0) doc.Set(kSection, kSequenceKey, std::to_string(sequence));
  if (firmwareVersion) doc.Set(kSection, "firmware", std::to_string(*firmwareVersion));
  if (!unit.identity.empty()) doc.Set(kSection, kUnitKey, unit.identity);
  // In quotes, which reading takes off again: a name the pilot wrote in
  // quotes keeps them.
  if (!unit.name.empty()) doc.Set(kSection, kUnitNameKey, "\"" + unit.name + "\"");
  doc.Set(kSection, kImageKey, ImageText(held));
  doc.Set(kSection, kCheckKey, CheckText(held));
  SettingsRecord record;
  CopyImageToRecord(held, record);
  std::array<int, kPanelKeyCount> values{};
  for (std::size_t i = 0; i < kPanelKeyCount; ++i) values[i] = held[PanelField(i).imageByte];
  SetSettingsKeys(doc, record, held, values);
  int error = 0;
  const bool written = replace ? ReplaceWholeFile(path, doc.Text(), nullptr, &error)
                               : CreateWholeFile(path, doc.Text(), &error);
  if (!written) return {SettingsFileStatus::WriteFailed, error};
  return {};
}

bool IsBackupFile(const std::string& path) {
  if (IsBackupName(fs::path(path).filename().string())) return true;
  IniDocument doc;
  if (LoadIniDocument(path, doc).status != FileRead::Ok) return false;
  return doc.Find(kSection, kImageKey) || doc.Find(kSection, kMarkKey) ||
         doc.Find(kSection, "action");
}

SettingsFileResult ReadBackup(const std::string& path, SettingsRecord& record,
                              SettingsImage& image,
                              std::array<int, kPanelKeyCount>& panelValues) {
  if (!IsBackupFile(path)) return ReadSettingsFile(path, record, image, panelValues);
  IniDocument doc;
  const FileReadResult read = LoadIniDocument(path, doc);
  if (read.status != FileRead::Ok) {
    return ReadSettingsFile(path, record, image, panelValues);  // says why, as for any file
  }
  // A backup is the tool's own file: without its whole image it is damaged,
  // and nothing of it is taken (its keys alone would send zeros for
  // whatever was cut off).
  SettingsImage held;
  if (const BackupDamage damage = ReadImage(doc, held); damage != BackupDamage::kNone) {
    SettingsFileResult r{SettingsFileStatus::Damaged, 0};
    r.damage = damage;
    return r;
  }
  SettingsRecord r;
  CopyImageToRecord(held, r);
  std::array<int, kPanelKeyCount> values{};
  for (std::size_t i = 0; i < kPanelKeyCount; ++i) values[i] = held[PanelField(i).imageByte];
  // A key changed by hand wins over the copy of the image; a key that is
  // not there leaves the image's value.
  GetPresentSettingsKeys(doc, r, held, values);
  record = r;
  image = held;
  panelValues = values;
  return {};
}

std::vector<BackupEntry> BackupStore::List() const {
  std::vector<Scanned> found = ScanFolder(folder_);
  auto rank = [](BackupOrigin o) {
    return o == BackupOrigin::kOwn ? 0 : o == BackupOrigin::kEarlier ? 1 : 2;
  };
  std::sort(found.begin(), found.end(), [&](const Scanned& a, const Scanned& b) {
    const BackupEntry& x = a.entry;
    const BackupEntry& y = b.entry;
    if (rank(x.origin) != rank(y.origin)) return rank(x.origin) < rank(y.origin);
    if (x.origin == BackupOrigin::kOwn) return *x.sequence > *y.sequence;
    if (x.origin == BackupOrigin::kEarlier && a.order != b.order) return a.order > b.order;
    return x.name > y.name;
  });
  std::vector<BackupEntry> entries;
  entries.reserve(found.size());
  for (Scanned& s : found) entries.push_back(std::move(s.entry));
  return entries;
}

}  // namespace velm
