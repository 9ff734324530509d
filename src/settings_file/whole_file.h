// Replacements that never leave half a file behind: the new bytes go to a
// temporary file in the same folder, are flushed to the disk and only then
// renamed over the old file.
#pragma once

#include <string>
#include <string_view>

namespace velm {

// The last step of a replacement: the complete temporary file over the
// target. Tests put a failing one in its place to play a crash just before.
using RenameStep = bool (*)(const std::string& from, const std::string& to);

// Replaces the file at path (created if missing) with bytes. A symbolic link
// is written through to its target and stays a link; an existing file keeps
// its permission bits. Fails, leaving the old file as it was and no
// temporary file behind, when the folder cannot take a new file, the disk is
// full, the old file cannot be written or is no regular file, or the rename
// fails. rename: nullptr for the file system's own. On failure `error`, when
// given, gets the errno of the step that failed (0 when there is none).
//
// Temporary files that an earlier replacement in the same folder left behind
// (the process was killed before its rename) are removed first: only names
// of this function's own pattern, and only when they are older than a
// minute, so that a save running in another process keeps its file.
bool ReplaceWholeFile(const std::string& path, std::string_view bytes, RenameStep rename = nullptr,
                      int* error = nullptr);

// Creates a new file at `path` with `bytes`, whole or not at all, and only
// if nothing is there: two writers that pick the same name at once get one
// file and one EEXIST, never one file over the other. The bytes go to a
// temporary file first, which is then linked to the name exclusively.
// On failure `error`, when given, gets the errno of the step that failed.
bool CreateWholeFile(const std::string& path, std::string_view bytes, int* error = nullptr);

// Whether a name is one of the temporary files ReplaceWholeFile makes.
bool IsReplacementTemporary(std::string_view name);

}  // namespace velm
