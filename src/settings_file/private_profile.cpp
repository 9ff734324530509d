#include "settings_file/private_profile.h"

namespace velm {

FileRead LoadIniDocument(const std::string& path, IniDocument& doc) {
  std::string bytes;
  const FileRead result = ReadWholeFile(path, bytes);
  doc = IniDocument::Parse(bytes);
  return result;
}

bool SaveIniDocument(const std::string& path, const IniDocument& doc) {
  return ReplaceWholeFile(path, doc.Text());
}

std::string ReadProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, const std::string& path,
                                    std::size_t bufferSize) {
  IniDocument doc;
  LoadIniDocument(path, doc);
  return doc.Get(section, key, defaultValue, bufferSize);
}

bool WriteProfileString(std::string_view section, std::string_view key,
                               std::string_view value, const std::string& path) {
  IniDocument doc;
  if (LoadIniDocument(path, doc) == FileRead::Failed) return false;
  return doc.Set(section, key, value) && SaveIniDocument(path, doc);
}

}  // namespace velm
