// Whole-file reads, and replacements that never leave half a file behind:
// the new bytes go to a temporary file in the same folder, are flushed to
// the disk and only then renamed over the old file.
#pragma once

#include <string>
#include <string_view>

namespace velm {

enum class FileRead {
  Ok,
  Missing,  // nothing at the path (or at the end of its symbolic links)
  Failed,   // something there that cannot be read as a regular file
};

// The file's bytes; empty unless Ok.
FileRead ReadWholeFile(const std::string& path, std::string& bytes);

// The last step of a replacement: the complete temporary file over the
// target. Tests put a failing one in its place to play a crash just before.
using RenameStep = bool (*)(const std::string& from, const std::string& to);

// Replaces the file at path (created if missing) with bytes. A symbolic link
// is written through to its target and stays a link; an existing file keeps
// its permission bits. Fails, leaving the old file as it was and no
// temporary file behind, when the folder cannot take a new file, the disk is
// full, the old file cannot be written or is no regular file, or the rename
// fails. rename: nullptr for the file system's own.
bool ReplaceWholeFile(const std::string& path, std::string_view bytes, RenameStep rename = nullptr);

}  // namespace velm
