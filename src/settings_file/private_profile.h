// The two Windows profile calls the settings file is written against, over
// IniDocument and whole-file replacement. Paths are taken as they are given
// (a bare name is in the current folder, not in the Windows folder).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "settings_file/ini_document.h"
#include "settings_file/whole_file.h"

namespace velm {

// The buffer the settings file reads every value into.
inline constexpr std::size_t kProfileBufferSize = 80;

// The file as a document; a missing file gives an empty one (and Missing),
// a file that cannot be read an empty one and Failed.
FileRead LoadIniDocument(const std::string& path, IniDocument& doc);

// The document's whole text over the file, as ReplaceWholeFile does it.
bool SaveIniDocument(const std::string& path, const IniDocument& doc);

// The value of key in section, as IniDocument::Get gives it into a buffer of
// bufferSize bytes; defaultValue when the file, the section or the key is
// missing or the file cannot be read.
std::string ReadProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, const std::string& path,
                                    std::size_t bufferSize = kProfileBufferSize);

// Sets key=value in section and saves the file at once (creating it when
// missing). False when the file cannot be read or replaced or the names or
// value cannot be written (IniDocument::Set); the file is then unchanged.
bool WriteProfileString(std::string_view section, std::string_view key,
                               std::string_view value, const std::string& path);

}  // namespace velm
