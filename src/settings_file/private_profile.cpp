#include "settings_file/private_profile.h"

#include <algorithm>

namespace velm {

FileReadResult LoadIniDocument(const std::string& path, IniDocument& doc) {
  std::string bytes;
  const FileReadResult result = ReadRegularFile(path, kProfileFileLimit, bytes);
  doc = IniDocument::Parse(bytes);
  return result;
}

bool IsEightBitText(std::string_view bytes) {
  // Byte-order marks of UTF-16 (either order); UTF-32's begin with the same
  // bytes. UTF-8's is 8-bit text and is kept.
  if (bytes.size() >= 2 && ((bytes[0] == '\xFF' && bytes[1] == '\xFE') ||
                            (bytes[0] == '\xFE' && bytes[1] == '\xFF'))) {
    return false;
  }
  // Wide text without a mark: its ASCII characters come with NUL bytes, a
  // quarter of the file at the least. A stray NUL in 8-bit text is kept.
  const auto nuls = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\0'));
  return nuls * 4 < bytes.size() || nuls == 0;
}

FileReadResult LoadIniForEdit(const std::string& path, IniDocument& doc, bool& plain) {
  std::string bytes;
  FileReadResult result = ReadRegularFile(path, kProfileFileLimit, bytes);
  plain = IsEightBitText(bytes);
  doc = IniDocument::Parse(plain ? bytes : std::string());
  // No file yet: the edit creates one.
  if (result.status == FileRead::Missing) result = {FileRead::Ok, 0};
  return result;
}

bool SaveIniDocument(const std::string& path, const IniDocument& doc, int* error) {
  return ReplaceWholeFile(path, doc.Text(), nullptr, error);
}

std::string ReadProfileString(std::string_view section, std::string_view key,
                              std::string_view defaultValue, const std::string& path,
                              std::size_t bufferSize) {
  IniDocument doc;
  LoadIniDocument(path, doc);
  return doc.Get(section, key, defaultValue, bufferSize);
}

bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value,
                        const std::string& path) {
  IniDocument doc;
  bool plain = true;
  if (!LoadIniForEdit(path, doc, plain).ok() || !plain) return false;
  return doc.Set(section, key, value) && SaveIniDocument(path, doc);
}

}  // namespace velm
