#include "settings_file/whole_file.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace velm {
namespace {

namespace fs = std::filesystem;

// Links are followed by hand so that a link whose target does not exist yet
// still names the file to create; 40 hops is where the kernel gives up too.
bool FollowLinks(fs::path path, fs::path& target) {
  for (int hop = 0; hop < 40; ++hop) {
    std::error_code ec;
    if (fs::symlink_status(path, ec).type() != fs::file_type::symlink) {
      target = path;
      return true;
    }
    const fs::path next = fs::read_symlink(path, ec);
    if (ec) return false;
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return false;
}

bool FlushToDisk(std::FILE* f) {
  if (std::fflush(f) != 0) return false;
#ifdef _WIN32
  return _commit(_fileno(f)) == 0;
#else
  return fsync(fileno(f)) == 0;
#endif
}

// Makes the rename itself durable; a crash before this still leaves one
// whole file, old or new.
void FlushFolder([[maybe_unused]] const fs::path& folder) {
#ifndef _WIN32
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd >= 0) {
    fsync(fd);
    close(fd);
  }
#endif
}

// A new file beside the target, created exclusively so that no other file is
// ever truncated; hidden, and named after the target.
std::FILE* CreateTemporary(const fs::path& folder, const fs::path& name, std::string& tmp) {
  std::uint64_t seed =
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  for (int attempt = 0; attempt < 16; ++attempt) {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, ".%08x.tmp", static_cast<unsigned>(seed >> 32));
    tmp = (folder / ("." + name.string() + suffix)).string();
    errno = 0;
    if (std::FILE* f = std::fopen(tmp.c_str(), "wbx")) return f;
    if (errno != EEXIST) return nullptr;
  }
  return nullptr;
}

// A leftover of a replacement killed before its rename; a younger one may
// belong to a save still running in another process.
constexpr auto kLeftoverAge = std::chrono::minutes(1);

void RemoveLeftovers(const fs::path& folder) {
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return;
  const auto now = fs::file_time_type::clock::now();
  for (const fs::directory_entry& entry : it) {
    if (!IsReplacementTemporary(entry.path().filename().string())) continue;
    // Never through a link, and never anything but a plain file.
    if (!entry.is_regular_file(ec) || entry.is_symlink(ec)) continue;
    const auto written = entry.last_write_time(ec);
    if (ec || now - written < kLeftoverAge) continue;
    fs::remove(entry.path(), ec);
  }
}

bool FileSystemRename(const std::string& from, const std::string& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  if (ec) errno = ec.value();
  return !ec;
}

}  // namespace

bool IsReplacementTemporary(std::string_view name) {
  // "." + the target's name + "." + eight hex digits + ".tmp"
  constexpr std::string_view kEnd = ".tmp";
  constexpr std::size_t kDigits = 8;
  if (name.size() < 1 + 1 + 1 + kDigits + kEnd.size() || name.front() != '.') return false;
  if (name.substr(name.size() - kEnd.size()) != kEnd) return false;
  const std::string_view digits = name.substr(name.size() - kEnd.size() - kDigits, kDigits);
  for (char c : digits) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return name[name.size() - kEnd.size() - kDigits - 1] == '.';
}

bool ReplaceWholeFile(const std::string& path, std::string_view bytes, RenameStep rename,
                      int* error) {
  if (error) *error = 0;
  auto fail = [error](int code) {
    if (error) *error = code;
    return false;
  };
  fs::path target;
  if (path.empty() || !FollowLinks(path, target)) return fail(ELOOP);

  std::error_code ec;
  const fs::file_status old = fs::status(target, ec);
  const bool exists = old.type() != fs::file_type::not_found;
  if (exists) {
    if (old.type() != fs::file_type::regular) return fail(EISDIR);
    // A file the user may not write is not replaced behind his back, even
    // though the folder would allow the rename. Opening to append changes
    // nothing.
    std::FILE* probe = std::fopen(target.string().c_str(), "ab");
    if (!probe) return fail(errno);
    std::fclose(probe);
  }

  fs::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  RemoveLeftovers(folder);
  std::string tmp;
  std::FILE* f = CreateTemporary(folder, target.filename(), tmp);
  if (!f) return fail(errno);

  // errno of the first step that fails; a short write counts as a full disk.
  int code = 0;
  auto failed = [&code](int failure) {
    if (code == 0) code = failure ? failure : EIO;
    return false;
  };
  bool ok = true;
  if (exists) {
    // Before any byte is written, so the new text is never more exposed
    // than the old.
    fs::permissions(tmp, old.permissions() & fs::perms::all, fs::perm_options::replace, ec);
    if (ec) ok = failed(ec.value());
  }
  errno = 0;
  if (ok && !bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) {
    ok = failed(errno ? errno : ENOSPC);
  }
  if (ok && !FlushToDisk(f)) ok = failed(errno);
  if (std::fclose(f) != 0 && ok) ok = failed(errno);
  if (ok && !(rename ? rename : FileSystemRename)(tmp, target.string())) ok = failed(errno);
  if (!ok) {
    fs::remove(tmp, ec);
    return fail(code);
  }
  FlushFolder(folder);
  return true;
}

bool CreateWholeFile(const std::string& path, std::string_view bytes, int* error) {
  if (error) *error = 0;
  auto fail = [error](int code) {
    if (error) *error = code ? code : EIO;
    return false;
  };
  if (path.empty()) return fail(ENOENT);
  const fs::path target(path);
  fs::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  std::string tmp;
  std::FILE* f = CreateTemporary(folder, target.filename(), tmp);
  if (!f) return fail(errno);
  int code = 0;
  errno = 0;
  bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  if (!ok) code = errno ? errno : ENOSPC;
  if (ok && !FlushToDisk(f)) {
    ok = false;
    code = errno;
  }
  if (std::fclose(f) != 0 && ok) {
    ok = false;
    code = errno;
  }
  std::error_code ec;
  if (ok) {
#ifdef _WIN32
    // MoveFile never replaces: a name taken meanwhile fails the move.
    if (!MoveFileA(tmp.c_str(), target.string().c_str())) {
      ok = false;
      code = GetLastError() == ERROR_ALREADY_EXISTS ? EEXIST : EIO;
    }
#else
    // A hard link is made only where no name is: the exclusive step.
    if (::link(tmp.c_str(), target.c_str()) != 0) {
      ok = false;
      code = errno;
    }
#endif
  }
  fs::remove(tmp, ec);
  if (!ok) return fail(code);
  FlushFolder(folder);
  return true;
}

}  // namespace velm
