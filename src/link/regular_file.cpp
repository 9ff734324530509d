#include "link/regular_file.h"

#include <cerrno>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <sys/types.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace velm {
namespace {

#ifdef _WIN32
long PlainRead(int fd, void* into, std::size_t n) {
  return _read(fd, into, static_cast<unsigned>(n > 0x40000000 ? 0x40000000 : n));
}
#else
long PlainRead(int fd, void* into, std::size_t n) { return static_cast<long>(::read(fd, into, n)); }
#endif

FileReadResult Result(FileRead status, int error = 0) { return {status, error}; }

}  // namespace

FileReadResult ReadRegularFile(const std::string& path, std::size_t limit, std::string& bytes,
                               ReadStep read) {
  bytes.clear();
  if (path.empty()) return Result(FileRead::Missing);
  if (!read) read = &PlainRead;

#ifdef _WIN32
  const int fd = _open(path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
#else
  // Non-blocking, so that opening a FIFO returns at once instead of waiting
  // for a writer; the descriptor's own type is checked next, which also
  // settles any race with a file swapped in after the user chose it.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
#endif
  if (fd < 0) {
    const int error = errno;
    return Result(error == ENOENT || error == ENOTDIR ? FileRead::Missing : FileRead::Failed,
                  error);
  }
  auto finish = [&](FileRead status, int error = 0) {
#ifdef _WIN32
    _close(fd);
#else
    ::close(fd);
#endif
    if (status != FileRead::Ok) bytes.clear();
    return Result(status, error);
  };

#ifdef _WIN32
  struct _stat64 st {};
  if (_fstat64(fd, &st) != 0) return finish(FileRead::Failed, errno);
  if ((st.st_mode & _S_IFMT) != _S_IFREG) return finish(FileRead::NotRegular);
#else
  struct stat st {};
  if (::fstat(fd, &st) != 0) return finish(FileRead::Failed, errno);
  if (!S_ISREG(st.st_mode)) return finish(FileRead::NotRegular);
#endif
  if (st.st_size < 0) return finish(FileRead::Failed);
  const auto size = static_cast<unsigned long long>(st.st_size);
  if (size > limit) return finish(FileRead::TooLarge);

  // Read to the end, which may lie beyond the size fstat gave when the file
  // grows meanwhile, but never more than one byte past the limit.
  bytes.resize(static_cast<std::size_t>(size) + 1);
  std::size_t got = 0;
  for (;;) {
    if (got == bytes.size()) {
      if (got > limit) return finish(FileRead::TooLarge);
      bytes.resize(got + (limit + 1 - got < got ? limit + 1 - got : got));
    }
    const long k = read(fd, bytes.data() + got, bytes.size() - got);
    if (k < 0) {
      if (errno == EINTR) continue;
      return finish(FileRead::Failed, errno);
    }
    if (k == 0) break;
    got += static_cast<std::size_t>(k);
  }
  if (got > limit) return finish(FileRead::TooLarge);
  // Fewer bytes than the size said: the read was cut short, not whole.
  if (got < size) return finish(FileRead::Failed, EIO);
  bytes.resize(got);
  return finish(FileRead::Ok);
}

}  // namespace velm
