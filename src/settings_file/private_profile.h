// The two Windows profile calls the settings file is written against, over
// IniDocument and whole-file replacement. Paths are taken as they are given
// (a bare name is in the current folder, not in the Windows folder).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "link/regular_file.h"
#include "settings_file/ini_document.h"
#include "settings_file/whole_file.h"

namespace velm {

// The buffer the settings file reads every value into.
inline constexpr std::size_t kProfileBufferSize = 80;

// No initialisation file of this tool comes near this size; a larger file is
// refused before it is read.
inline constexpr std::size_t kProfileFileLimit = 1 << 20;

// The file as a document; any file that cannot be read (missing, not a
// regular file, larger than kProfileFileLimit, unreadable) gives an empty one
// and says why.
FileReadResult LoadIniDocument(const std::string& path, IniDocument& doc);

// Text an edit can be written into: plain 8-bit text, as the profile calls
// write it. A UTF-16 or UTF-32 file (a byte-order mark, or NUL bytes in
// every few) is not: ASCII lines appended to it would garble it.
bool IsEightBitText(std::string_view bytes);

// The file loaded for an edit: Ok with its text, or Ok with an empty document
// when there is no file yet. NotText in `plain` when the bytes are there but
// no 8-bit text.
FileReadResult LoadIniForEdit(const std::string& path, IniDocument& doc, bool& plain);

// The document's whole text over the file, as ReplaceWholeFile does it.
bool SaveIniDocument(const std::string& path, const IniDocument& doc, int* error = nullptr);

// The value of key in section, as IniDocument::Get gives it into a buffer of
// bufferSize bytes; defaultValue when the file, the section or the key is
// missing or the file cannot be read.
std::string ReadProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, const std::string& path,
                                    std::size_t bufferSize = kProfileBufferSize);

// Sets key=value in section and saves the file at once (creating it when
// missing). False when the file cannot be read or replaced or the names or
// value cannot be written (IniDocument::Set), or the file is no 8-bit text;
// the file is then unchanged.
bool WriteProfileString(std::string_view section, std::string_view key,
                               std::string_view value, const std::string& path);

}  // namespace velm
