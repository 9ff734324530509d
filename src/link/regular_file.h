// Reading a whole file the user picked: only a regular file, only up to a
// limit, and without ever blocking on something that is not a file (a FIFO
// with no writer, a terminal, /dev/zero behind a link).
#pragma once

#include <cstddef>
#include <string>

namespace velm {

enum class FileRead {
  Ok,
  Missing,     // nothing at the path (or at the end of its symbolic links)
  NotRegular,  // a folder, FIFO, device or socket
  TooLarge,    // more bytes than the caller's limit
  Failed,      // there, but it cannot be opened or read whole (see the error)
};

struct FileReadResult {
  FileRead status = FileRead::Failed;
  int error = 0;  // errno of the failing call; 0 when there is none
  bool ok() const { return status == FileRead::Ok; }
};

// One read from the open file, as read(2) does it. Tests put a failing one in
// its place to play an I/O error part-way.
using ReadStep = long (*)(int fd, void* into, std::size_t n);

// The file's bytes, read whole; empty unless Ok. A file that is larger than
// `limit` is refused before any byte is read, one that grows past it or
// shrinks while being read is refused as well.
FileReadResult ReadRegularFile(const std::string& path, std::size_t limit, std::string& bytes,
                               ReadStep read = nullptr);

}  // namespace velm
